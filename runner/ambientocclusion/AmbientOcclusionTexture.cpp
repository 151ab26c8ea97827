#include "runner/ambientocclusion/AmbientOcclusionTexture.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace runner {

namespace {

// 1 / 1.7 in single precision: where the circle's gradient starts to fade.
constexpr double fadeStart = 0.5882352590560913;

int cappedSide(double side) {
    if (!std::isfinite(side) || side < 2.0)
        return 2;
    return static_cast<int>(std::min(side, static_cast<double>(AmbientOcclusionTexture::maximumSide)));
}

// Black everywhere; the alpha of each pixel centre from `alphaAt`.
host::RgbaBitmap drawAlpha(int side, const std::function<double(double x, double y)>& alphaAt) {
    host::RgbaBitmap bitmap{side, side,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 0)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double a = std::clamp(alphaAt(x + 0.5, y + 0.5), 0.0, 1.0);
            bitmap.pixels[(static_cast<std::size_t>(y) * side + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(a * 255.0));
        }
    }
    return bitmap;
}

bool insideRoundedRectangle(double x, double y, double left, double top, double w, double h, double r) {
    if (x < left || x > left + w || y < top || y > top + h)
        return false;
    r = std::clamp(r, 0.0, std::min(w, h) / 2.0);
    const double cx = std::clamp(x, left + r, left + w - r);
    const double cy = std::clamp(y, top + r, top + h - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

} // namespace

host::RgbaBitmap AmbientOcclusionTexture::circular(float radius) {
    const float uncapped = radius * 1.7f * 2.0f * 4000.0f;
    const int side = cappedSide(std::floor(static_cast<double>(uncapped)));
    const double c = side / 2;
    return drawAlpha(side, [c](double x, double y) {
        const double g = std::hypot(x - c, y - c) / c;
        if (g <= fadeStart)
            return 1.0;
        return 1.0 - (g - fadeStart) / (1.0 - fadeStart);
    });
}

host::RgbaBitmap AmbientOcclusionTexture::roundedRectangle(float width, float height, float cornerRadius) {
    double w = width * pixelsPerMetre, h = height * pixelsPerMetre, r = cornerRadius * pixelsPerMetre;
    const double uncapped = std::floor(std::max(w, h) * 1.7);
    const int side = cappedSide(uncapped);
    if (std::isfinite(uncapped) && uncapped > side) {
        const double scale = side / uncapped;
        w *= scale;
        h *= scale;
        r *= scale;
    }
    const double c = side / 2;
    const double half = side / 2.0;
    // Each side's fade runs from W/2 - R off the centre (opaque) out to the image's edge. All
    // four sides take that distance from the width, so a wide footprint's shadow reaches as far
    // above and below it as beside it.
    const double fadeFrom = c - w / 2.0 + r;
    return drawAlpha(side, [=](double x, double y) {
        double clear = insideRoundedRectangle(x, y, c - w / 2.0, c - h / 2.0, w, h, r) ? 0.0 : 1.0;
        // In the quarter of the image facing a side (a triangle from the centre to that edge),
        // alpha grows from the edge towards the rectangle.
        const double dx = x - half, dy = y - half;
        const double toEdge = half - std::max(std::abs(dx), std::abs(dy));
        if (fadeFrom > 0.0)
            clear *= 1.0 - std::clamp(toEdge / fadeFrom, 0.0, 1.0);
        const double radial = 1.0 - std::hypot(dx, dy) / half;
        clear *= 1.0 - std::clamp(radial, 0.0, 1.0);
        return 1.0 - clear;
    });
}

} // namespace runner
