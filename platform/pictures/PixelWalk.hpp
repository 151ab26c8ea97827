#pragma once

#include "host/scene/TextureResource.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace platform {

// A pixel of a picture as a test judges its colour: 0 to 255 a channel.
struct PixelColor {
    int r = 0, g = 0, b = 0;
};

// The rows and columns of a picture a test looks at, from the top left, the ends excluded; the
// whole picture by default, and never beyond its edges.
struct PixelRegion {
    int top = 0, bottom = std::numeric_limits<int>::max();
    int left = 0, right = std::numeric_limits<int>::max();

    // The upper `share` of a picture this many rows high (where a board lies, above its players).
    static PixelRegion upper(double share, int height) { return {0, static_cast<int>(height * share)}; }
};

// Hands `look` the colour of every pixel of the region, row by row: a test's tally of the
// colours it expects (a piece's red, a glow's cyan) counts them in one walk.
template <typename Look>
void forEachPixel(const host::RgbaBitmap& image, Look&& look, PixelRegion region = {}) {
    if (!image.isValid())
        return;
    const int bottom = std::min(region.bottom, image.height), right = std::min(region.right, image.width);
    for (int y = std::max(region.top, 0); y < bottom; ++y) {
        for (int x = std::max(region.left, 0); x < right; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            look(PixelColor{image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]});
        }
    }
}

} // namespace platform
