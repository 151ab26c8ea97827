#pragma once

#include "games/yacht/rules/DiceGameStateData.hpp"
#include "host/scene/SceneMath.hpp"

#include <cmath>

namespace yacht {

// The quaternion normalised; the identity when it has no length.
inline host::Quat normalisedOrIdentity(host::Quat q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 0.0f) || !std::isfinite(length))
        return host::identityQuat();
    return host::quatXYZW(q.x / length, q.y / length, q.z / length, q.w / length);
}

// The shortest-arc rotation taking one unit vector onto another (a half turn about an axis
// orthogonal to `from` when they are opposite).
inline host::Quat shortestArc(host::Vec3 from, host::Vec3 to) {
    const float d = glm::dot(from, to);
    if (d < -0.999999f) {
        host::Vec3 axis = glm::cross(from, host::Vec3(1.0f, 0.0f, 0.0f));
        if (glm::length(axis) < 1e-4f)
            axis = glm::cross(from, host::Vec3(0.0f, 1.0f, 0.0f));
        axis = glm::normalize(axis);
        return host::quatXYZW(axis.x, axis.y, axis.z, 0.0f);
    }
    const host::Vec3 c = glm::cross(from, to);
    return normalisedOrIdentity(host::quatXYZW(c.x, c.y, c.z, 1.0f + d));
}

// The rotation by `angle` radians about the axis (identity for a zero axis).
inline host::Quat axisAngle(host::Vec3 axis, float angle) {
    const float s = std::sin(angle / 2.0f);
    return normalisedOrIdentity(host::quatXYZW(axis.x * s, axis.y * s, axis.z * s, std::cos(angle / 2.0f)));
}

inline TablePosition toTablePosition(host::Vec3 v) {
    return {v.x, v.y, v.z};
}

} // namespace yacht
