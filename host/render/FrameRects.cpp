/*
 * Both answers come from walking the whole list, so an empty list meets nothing and has area 0.
 */
#include "host/render/FrameRects.hpp"

#include <algorithm>

namespace host {

bool FrameRects::intersects(const PixelRect& rect) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const PixelRect& r) { return host::intersects(r, rect); });
}

std::size_t FrameRects::area() const {
    std::size_t total = 0;
    for (const PixelRect& r : rects_)
        total += r.area();
    return total;
}

} // namespace host
