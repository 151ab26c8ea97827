#include "games/seabattle/visuals/SeaBattleMissileFlight.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

namespace {

// The shortest turn that takes the unit vector a onto the unit vector b.
glm::quat turnBetween(const glm::vec3& a, const glm::vec3& b) {
    const float d = glm::dot(a, b);
    if (d < -0.9999f)
        return glm::angleAxis(3.14159265f, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1.0f + d, axis.x, axis.y, axis.z));
}

} // namespace

SeaBattleMissilePose missilePose(const glm::vec3& from, const glm::vec3& to, float peak, double t,
                                 const glm::quat& previous) {
    const float s = std::isfinite(t) ? static_cast<float>(std::clamp(t, 0.0, 1.0)) : 0.0f;
    // The rise above the straight line: 4 h s (1 - s) tops out at h halfway.
    const float h = std::max(peak, 0.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 position = from + (to - from) * s + up * (4.0f * h * s * (1.0f - s));
    const glm::vec3 course = (to - from) + up * (4.0f * h * (1.0f - 2.0f * s));
    const float length = glm::length(course);
    if (!(length > 1e-5f) || !std::isfinite(length))
        return {position, previous};
    return {position, turnBetween(up, course / length)};
}

} // namespace seabattle
