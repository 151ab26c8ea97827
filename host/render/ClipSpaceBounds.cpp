/*
 * Projects a box's corners one by one and grows a rectangle around them, giving up at the first
 * whose w is too small to divide by.
 */
#include "host/render/ClipSpaceBounds.hpp"

#include <limits>

namespace host {

std::optional<NdcBounds> ndcBounds(const BoundingBox& box, const Mat4& clip) {
    NdcBounds bounds{Vec2(std::numeric_limits<float>::infinity()),
                     Vec2(-std::numeric_limits<float>::infinity())};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                          (i & 4) ? box.max.z : box.min.z);
        const Vec4 p = clip * Vec4(corner, 1.0f);
        // Negated so that a NaN w is refused too.
        if (!(p.w > 1e-6f))
            return std::nullopt;
        const Vec2 ndc = Vec2(p) / p.w;
        bounds.low = glm::min(bounds.low, ndc);
        bounds.high = glm::max(bounds.high, ndc);
    }
    return bounds;
}

} // namespace host
