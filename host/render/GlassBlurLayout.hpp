#pragma once

#include "host/render/PixelRect.hpp"

namespace host {

// Rows [begin, end) of a picture.
struct RowSpan {
    int begin = 0;
    int end = 0;

    bool isEmpty() const { return end <= begin; }
    RowSpan grown(int rows) const { return isEmpty() ? *this : RowSpan{begin - rows, end + rows}; }
    RowSpan within(const RowSpan& bounds) const {
        return {std::max(begin, bounds.begin), std::min(end, bounds.end)};
    }
    bool operator==(const RowSpan&) const = default;
};

// The smallest span holding both; an empty one adds nothing.
RowSpan joined(const RowSpan& a, const RowSpan& b);

// Where a glass panel's blur lies, with rows counted upwards as GL counts them: the panel's
// surroundings in the frame (`padded`) are copied at half the frame's size (`half`, in the
// half-size buffers) and, when `quartered`, halved again (`quarter`); that copy is blurred
// across, then down, and drawn back over the panel.
//
// A row of each smaller copy is made from the rows of the larger one around it, and a row
// blurred down takes in `reach` rows above and below it. The functions below say which rows
// depend on which, a row or two generously: a change behind part of a panel is then blurred
// again from the rows it reaches alone, with the same pixels as blurring the whole panel.
struct GlassBlurLayout {
    PixelRect panel;  // frame pixels
    PixelRect padded; // frame pixels
    PixelRect half;
    PixelRect quarter;
    bool quartered = false;
    int reach = 0; // rows of the blurred copy, on each side

    // `panelGl` in frame pixels, rows upwards; `margin` the frame pixels around it taken in.
    static GlassBlurLayout of(const PixelRect& panelGl, int margin, int frameWidth, int frameHeight,
                              bool quartered, int reach);
    const PixelRect& blurred() const { return quartered ? quarter : half; }

    // Rows of the blurred copy made from the frame's rows `frameRows`.
    RowSpan blurredFrom(const RowSpan& frameRows) const;
    // Rows of the half copy that the blurred rows are made from (the same rows unless quartered).
    RowSpan halfUnder(const RowSpan& blurredRows) const;
    // Frame rows that the half copy's rows are made from.
    RowSpan frameUnder(const RowSpan& halfRows) const;
    // Rows of the panel that show the blurred rows, once blurred down.
    RowSpan panelShowing(const RowSpan& blurredRows) const;
    // Rows of the blurred copy that the panel's rows show.
    RowSpan blurredShownAt(const RowSpan& panelRows) const;
};

} // namespace host
