#pragma once

#include "host/scene/Entity.hpp"

#include <optional>

namespace runner {

// Where the ray through a view point (in points, from the top-left corner of a view of the
// given size) meets the world's horizontal plane through the origin, in front of the camera;
// nothing when the ray runs parallel to it or away from it.
std::optional<host::Vec3> unprojectOntoTablePlane(const host::Entity& camera, const host::Vec2& viewPoint,
                                                  const host::Vec2& viewSize);

} // namespace runner
