#pragma once

#include "host/render/PixelRect.hpp"
#include "host/render/RedrawTracker.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace host {

// The horizontal bands of a view that still show the picture drawn smaller while the view
// moved. Once it is still, each frame draws one band of it sharp (first one that the frame's
// changes reach, else the next from the top), so that no single frame pays for the whole view
// on a software rasteriser. Changes within the other bands are drawn into the smaller picture
// meanwhile, at its scale: a piece crossing the view costs its own pixels there, not every
// band it reaches drawn sharp.
class SharpeningBands {
public:
    static constexpr int maxBands = 32;

    // Every band of `view` (frame pixels), `count` of them, shows the smaller picture.
    void blurAll(const PixelRect& view, int count);
    void clear() { blurred_ = 0; }
    bool any() const { return blurred_ != 0; }
    // Every band still shows the smaller picture.
    bool all() const { return blurred_ != 0 && blurred_ == everyBand(); }
    const PixelRect& view() const { return view_; }

    // The band the next frame draws sharp, given the pixels it draws again for its own
    // changes (none once all are sharp); it counts as sharp from then on.
    std::optional<PixelRect> takeNext(const Damage& changes);
    // The same band, still counted as showing the smaller picture.
    std::optional<PixelRect> next(const Damage& changes) const;
    // The parts of `clip` that still show the smaller picture, top to bottom.
    std::vector<PixelRect> blurredWithin(const PixelRect& clip) const;
    // The parts of `clip` that show the sharp picture, top to bottom.
    std::vector<PixelRect> sharpWithin(const PixelRect& clip) const;

private:
    PixelRect band(int index) const;
    std::uint32_t everyBand() const { return count_ == maxBands ? ~0u : (1u << count_) - 1u; }
    std::optional<int> nextBand(const Damage& changes) const;
    bool isBlurred(int index) const { return (blurred_ & (1u << index)) != 0; }

    PixelRect view_;
    int count_ = 0;
    std::uint32_t blurred_ = 0;
};

} // namespace host
