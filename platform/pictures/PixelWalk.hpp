#pragma once

#include "host/scene/TextureResource.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>

namespace platform {

// A pixel of a picture as a test judges its colour: 0 to 255 a channel, alpha last.
struct PixelColor {
    int r = 0, g = 0, b = 0, a = 255;
};

// The rows and columns of a picture a test looks at, from the top left, the ends excluded; the
// whole picture by default, and never beyond its edges.
struct PixelRegion {
    int top = 0, bottom = std::numeric_limits<int>::max();
    int left = 0, right = std::numeric_limits<int>::max();

    // The upper `share` of a picture this many rows high (where a board lies, above its players).
    static PixelRegion upper(double share, int height) { return {0, static_cast<int>(height * share)}; }
};

// The colour of the pixel in column x of row y (from the top left) of a valid picture, both
// within its edges.
inline PixelColor pixelAt(const host::RgbaBitmap& image, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
        4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

// Hands `look` the colour of every pixel of the region, row by row: a test's tally of the
// colours it expects (a piece's red, a glow's cyan) counts them in one walk. A `look` taking
// (x, y, colour) is told where each pixel stands as well.
template <typename Look>
void forEachPixel(const host::RgbaBitmap& image, Look&& look, PixelRegion region = {}) {
    if (!image.isValid())
        return;
    const int bottom = std::min(region.bottom, image.height), right = std::min(region.right, image.width);
    for (int y = std::max(region.top, 0); y < bottom; ++y) {
        for (int x = std::max(region.left, 0); x < right; ++x) {
            if constexpr (std::is_invocable_v<Look&, int, int, PixelColor>)
                look(x, y, pixelAt(image, x, y));
            else
                look(pixelAt(image, x, y));
        }
    }
}

} // namespace platform
