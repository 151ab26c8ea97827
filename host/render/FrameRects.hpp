#pragma once

#include "host/render/PixelRect.hpp"

#include <cstddef>
#include <vector>

namespace host {

// Pixels of a frame as a list of rectangles, and what can be asked of them. The kinds derived
// from it add rectangles each in their own way (`Damage` merges, `DisjointRects` cuts).
class FrameRects {
public:
    bool isEmpty() const { return rects_.empty(); }
    // Whether any of the rectangles meets `rect`.
    bool intersects(const PixelRect& rect) const;
    // The rectangles' areas summed.
    std::size_t area() const;
    const std::vector<PixelRect>& rects() const { return rects_; }

protected:
    std::vector<PixelRect> rects_;
};

} // namespace host
