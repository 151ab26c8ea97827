/*
 * Rectangle arithmetic on half-open edges: x + width and y + height lie one past the last pixel.
 */
#include "host/render/PixelRect.hpp"

namespace host {

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle must not stretch the result towards its position.
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width),
              bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width),
              bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only touch share no pixel: columns 0 to 10 and 10 to 20 give left = right =
    // 10.
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

bool intersects(const PixelRect& a, const PixelRect& b) {
    return !intersection(a, b).isEmpty();
}

} // namespace host
