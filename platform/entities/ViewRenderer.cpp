/*
 * Turns a size in points into whole pixels, lets the view draw itself at that size, and returns
 * the bitmap only when it is valid and has exactly those dimensions.
 */
#include "platform/entities/ViewRenderer.hpp"

#include "platform/foundation/FatalError.hpp"

#include <cmath>

namespace platform {

host::RgbaBitmap ViewRenderer::render(const RenderableView& view, double width, double height) {
    constexpr double maxPixels = 16384.0;
    // Rounded to the nearest pixel: 33.5 points give 100.5, which becomes 101.
    const double w = std::round(width * renderScale);
    const double h = std::round(height * renderScale);
    // The test is negated so that NaN, for which every comparison is false, also ends here and
    // never reaches the casts.
    if (!(w >= 1.0 && h >= 1.0 && w <= maxPixels && h <= maxPixels))
        fatalError("Unable to generate CGImage");
    const int pixelWidth = static_cast<int>(w);
    const int pixelHeight = static_cast<int>(h);
    auto image = view.draw(pixelWidth, pixelHeight, renderScale);
    if (!image || !image->isValid() || image->width != pixelWidth || image->height != pixelHeight) {
        fatalError("Unable to generate CGImage");
    }
    return std::move(*image);
}

} // namespace platform
