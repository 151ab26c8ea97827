#pragma once

#include <algorithm>
#include <cstddef>

namespace host {

// A rectangle in pixels, from the top-left corner of the frame (rows run downwards).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Its pixels (none when empty).
    std::size_t area() const {
        return isEmpty() ? 0 : static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    // The part of this rectangle inside a frame of the given size.
    PixelRect clipped(int frameWidth, int frameHeight) const {
        const int left = std::max(x, 0), top = std::max(y, 0);
        const int right = std::min(x + width, frameWidth), bottom = std::min(y + height, frameHeight);
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle holding both (an empty one holds nothing).
PixelRect unite(const PixelRect& a, const PixelRect& b);
bool intersects(const PixelRect& a, const PixelRect& b);
PixelRect intersection(const PixelRect& a, const PixelRect& b);

} // namespace host
