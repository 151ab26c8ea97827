#include "games/seabattle/visuals/SeaBattleMissileFlight.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

namespace {

constexpr float pi = 3.14159265f;

// The shortest turn that takes the unit vector a onto the unit vector b.
glm::quat turnBetween(const glm::vec3& a, const glm::vec3& b) {
    const float d = glm::dot(a, b);
    if (d < -0.9999f)
        return glm::angleAxis(pi, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1.0f + d, axis.x, axis.y, axis.z));
}

float easeInOutQuadratic(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

glm::vec3 positionAt(const glm::vec3& from, const glm::vec3& to, float height, float peak, float t) {
    glm::vec3 p = from + (to - from) * easeInOutQuadratic(t);
    const float phase = t <= peak ? t / peak * 0.5f : (t - peak) / (1.0f - peak) * 0.5f + 0.5f;
    p.y += std::sin(phase * pi) * height;
    return p;
}

} // namespace

float missileArcPeak(const glm::vec3& from, const glm::vec3& to, const glm::vec3& midpoint) {
    const float m = (midpoint.z - from.z) / (to.z - from.z);
    if (!std::isfinite(m))
        return 0.5f;
    const float peak = std::sin(pi * m) * 0.53f < 0.24f ? m - 0.8504144f + 0.5f : 0.5f;
    // A top at the very end (or before the start) would land the missile high above its target
    // (or start it high above its silo).
    return std::clamp(peak, 0.05f, 0.95f);
}

SeaBattleMissilePose missilePose(const glm::vec3& from, const glm::vec3& to, float height, double t,
                                 const glm::quat& previous, float arcPeak) {
    const float s = std::isfinite(t) ? static_cast<float>(std::clamp(t, 0.0, 1.0)) : 0.0f;
    const float peak = std::isfinite(arcPeak) ? std::clamp(arcPeak, 0.05f, 0.95f) : 0.5f;
    const float h = std::isfinite(height) ? std::max(height, 0.0f) : 0.0f;
    SeaBattleMissilePose pose{positionAt(from, to, h, peak, s), previous,
                              std::clamp((1.0f - s) * 7.0f + 0.5f, 0.0f, 1.0f)};
    // The course: the way from a moment before to a moment after.
    constexpr float step = 1e-3f;
    const glm::vec3 course = positionAt(from, to, h, peak, std::min(1.0f, s + step)) -
                             positionAt(from, to, h, peak, std::max(0.0f, s - step));
    const float length = glm::length(course);
    if (length > 1e-6f && std::isfinite(length))
        pose.orientation = turnBetween(glm::vec3(0.0f, 1.0f, 0.0f), course / length);
    return pose;
}

} // namespace seabattle
