#pragma once

#include "host/render/PixelRect.hpp"
#include "host/render/RedrawTracker.hpp"

#include <cstdint>
#include <vector>

namespace host {

// The horizontal bands of a view that still show the picture drawn smaller while the view
// moved. Once it is still, each frame draws a band or more of it sharp (first those the
// frame's changes reach, whose smaller picture is out of date, then the next from the top),
// so that no single frame pays for the whole view on a software rasteriser.
class SharpeningBands {
public:
    static constexpr int maxBands = 32;

    // Every band of `view` (frame pixels), `count` of them, shows the smaller picture.
    void blurAll(const PixelRect& view, int count);
    void clear() { blurred_ = 0; }
    bool any() const { return blurred_ != 0; }
    const PixelRect& view() const { return view_; }

    // The bands the next frame draws sharp, given the pixels it draws again for its own
    // changes; they count as sharp from then on.
    std::vector<PixelRect> takeNext(const Damage& changes);
    // The same bands, still counted as showing the smaller picture.
    std::vector<PixelRect> next(const Damage& changes) const;
    // The parts of `clip` that still show the smaller picture.
    std::vector<PixelRect> blurredWithin(const PixelRect& clip) const;

private:
    PixelRect band(int index) const;
    std::uint32_t nextBands(const Damage& changes) const;
    bool isBlurred(int index) const { return (blurred_ & (1u << index)) != 0; }

    PixelRect view_;
    int count_ = 0;
    std::uint32_t blurred_ = 0;
};

} // namespace host
