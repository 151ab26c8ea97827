/*
 * Works out where a panel's smaller copies lie and carries spans of rows from one picture to
 * another by proportion. `of` fixes the rectangles, and the row functions go through `mapped`,
 * which widens a span and cuts it to the target picture. None of them applies `reach`, so a caller
 * that needs those rows grows the span itself.
 */
#include "host/render/GlassBlurLayout.hpp"

#include <cmath>

namespace host {

namespace {

// A linearly filtered read lands within a texel of where the mapping puts it, and the copies'
// sizes are rounded: two rows on each side, in both pictures, cover both.
constexpr int slackRows = 2;

// The rows of the picture `to` that lie over `rows` of the picture `from`, where both cover
// the same part of the frame.
RowSpan mapped(const RowSpan& rows, int fromStart, int fromSize, int toStart, int toSize) {
    // An empty span has to stay empty; the slack below would otherwise turn it into a few rows.
    if (rows.isEmpty() || fromSize <= 0 || toSize <= 0)
        return {};
    const double scale = static_cast<double>(toSize) / static_cast<double>(fromSize);
    // Rounds outwards, with slack before and after scaling: rows 10 to 20 of 100, mapped to 50,
    // begin at floor(8 * 0.5) - 2 = 2 and end at ceil(22 * 0.5) + 2 = 13.
    const auto begin = static_cast<int>(std::floor((rows.begin - slackRows - fromStart) * scale)) - slackRows;
    const auto end = static_cast<int>(std::ceil((rows.end + slackRows - fromStart) * scale)) + slackRows;
    return RowSpan{toStart + begin, toStart + end}.within({toStart, toStart + toSize});
}

} // namespace

RowSpan joined(const RowSpan& a, const RowSpan& b) {
    // Without this, the empty span {0, 0} joined with {10, 20} would give {0, 20}.
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return {std::min(a.begin, b.begin), std::max(a.end, b.end)};
}

GlassBlurLayout GlassBlurLayout::of(const PixelRect& panelGl, int margin, int frameWidth, int frameHeight,
                                    bool quartered, int reach) {
    GlassBlurLayout layout;
    layout.panel = panelGl;
    layout.padded = PixelRect{panelGl.x - margin, panelGl.y - margin, panelGl.width + 2 * margin,
                              panelGl.height + 2 * margin}
                        .clipped(frameWidth, frameHeight);
    const PixelRect& p = layout.padded;
    // The start rounds down and the size up, to at least 1: x 5 and width 7 become x 2 and width
    // 4.
    layout.half = {p.x / 2, p.y / 2, std::max(1, (p.width + 1) / 2), std::max(1, (p.height + 1) / 2)};
    const PixelRect& h = layout.half;
    layout.quarter = {h.x / 2, h.y / 2, std::max(1, (h.width + 1) / 2), std::max(1, (h.height + 1) / 2)};
    layout.quartered = quartered;
    layout.reach = reach;
    return layout;
}

RowSpan GlassBlurLayout::blurredFrom(const RowSpan& frameRows) const {
    // Cut to the padded area first, so a change wholly outside it gives an empty span. When
    // quartered, the second mapping adds its own slack.
    const RowSpan halfRows = mapped(frameRows.within({padded.y, padded.y + padded.height}), padded.y,
                                    padded.height, half.y, half.height);
    return quartered ? mapped(halfRows, half.y, half.height, quarter.y, quarter.height) : halfRows;
}

// Unless quartered, the half copy is itself the blurred one, so the rows are only cut to it,
// without slack.
RowSpan GlassBlurLayout::halfUnder(const RowSpan& blurredRows) const {
    return quartered ? mapped(blurredRows, quarter.y, quarter.height, half.y, half.height)
                     : blurredRows.within({half.y, half.y + half.height});
}

RowSpan GlassBlurLayout::frameUnder(const RowSpan& halfRows) const {
    return mapped(halfRows, half.y, half.height, padded.y, padded.height);
}

// The blurred copy covers the padded area, so rows are mapped to that and then cut to the panel;
// rows deep in the margin come out empty.
RowSpan GlassBlurLayout::panelShowing(const RowSpan& blurredRows) const {
    const PixelRect& b = blurred();
    return mapped(blurredRows, b.y, b.height, padded.y, padded.height)
        .within({panel.y, panel.y + panel.height});
}

RowSpan GlassBlurLayout::blurredShownAt(const RowSpan& panelRows) const {
    const PixelRect& b = blurred();
    // Cut to the panel before mapping, so that the slack may still take in rows of the margin.
    return mapped(panelRows.within({panel.y, panel.y + panel.height}), padded.y, padded.height, b.y,
                  b.height);
}

} // namespace host
