#include "host/render/TextureNeed.hpp"

#include "host/render/ClipSpaceBounds.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

namespace {

// Texels that a level left out would have had per pixel, along a side, at least: a margin for
// the perspective within a part (its nearer end shows its texture larger than its average)
// and for samplers that blend two levels.
constexpr double texelsPerPixelKept = 1.5;

// Spans below this are taken as no span (a part whose coordinates are all equal).
constexpr float smallestSpan = 1e-4f;

// A part covering fewer pixels than this is taken as one whose size is not known: one scaled
// down to nothing until it comes (a label growing in) would otherwise keep a texel of its picture.
constexpr double smallestArea = 64.0;

} // namespace

UvSpan uvSpanOf(const MeshResource::Data& mesh, const MeshResource::Part& part) {
    if (mesh.uvs.empty())
        return {};
    Vec2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    const std::size_t end =
        std::min<std::size_t>(mesh.indices.size(), std::size_t{part.firstIndex} + part.indexCount);
    for (std::size_t i = part.firstIndex; i < end; ++i) {
        const std::uint32_t index = mesh.indices[i];
        if (index >= mesh.uvs.size())
            return {};
        low = glm::min(low, mesh.uvs[index]);
        high = glm::max(high, mesh.uvs[index]);
    }
    if (!(high.x >= low.x) || !(high.y >= low.y))
        return {};
    return {high.x - low.x, high.y - low.y};
}

std::optional<double> screenArea(const BoundingBox& box, const Mat4& clip, double widthPx, double heightPx) {
    if (box.isEmpty())
        return std::nullopt;
    const auto bounds = ndcBounds(box, clip);
    if (!bounds)
        return std::nullopt;
    const Vec2 size = bounds->high - bounds->low;
    const double area =
        static_cast<double>(size.x) * 0.5 * widthPx * static_cast<double>(size.y) * 0.5 * heightPx;
    if (!std::isfinite(area))
        return std::nullopt;
    return area;
}

int levelsBeyondShownSize(int width, int height, UvSpan span, std::optional<double> areaPx) {
    if (!areaPx || !(*areaPx >= smallestArea) || !(span.u > smallestSpan) || !(span.v > smallestSpan) ||
        width <= 0 || height <= 0)
        return 0;
    const double texels = static_cast<double>(width) * static_cast<double>(span.u) *
                          static_cast<double>(height) * static_cast<double>(span.v);
    // Each level left out quarters the texels; the pixels must keep texelsPerPixelKept² of them.
    double perPixel = texels / *areaPx / (texelsPerPixelKept * texelsPerPixelKept);
    int levels = 0;
    while (perPixel >= 4.0 && std::max(width >> (levels + 1), height >> (levels + 1)) >= 1) {
        perPixel /= 4.0;
        ++levels;
    }
    return levels;
}

} // namespace host
