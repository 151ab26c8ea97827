/*
 * Solves origin.y + t * direction.y = 0 for the ray through a view point.
 */
#include "runner/camera/TablePlane.hpp"

#include "host/scene/PerspectiveCamera.hpp"

#include <cmath>

namespace runner {

std::optional<host::Vec3> unprojectOntoTablePlane(const host::Entity& camera, const host::Vec2& viewPoint,
                                                  const host::Vec2& viewSize) {
    const host::Ray ray = host::PerspectiveCamera::ray(camera, viewPoint, viewSize);
    // Written as a negated comparison so that NaN is also turned away, before the division below.
    if (!(std::abs(ray.direction.y) > 1e-6f))
        return std::nullopt;
    const float t = -ray.origin.y / ray.direction.y;
    // Negative t lies behind the ray's origin.
    if (!(t >= 0.0f) || !std::isfinite(t))
        return std::nullopt;
    return ray.origin + ray.direction * t;
}

} // namespace runner
