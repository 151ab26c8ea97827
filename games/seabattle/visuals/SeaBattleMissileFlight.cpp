#include "games/seabattle/visuals/SeaBattleMissileFlight.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

namespace {

constexpr float pi = 3.1415925f;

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
    // A top at either end (or beyond) leaves one half of the arc: the one the flight runs on.
    const float phase = t <= peak ? (peak > 0.0f ? t / peak * 0.5f : 0.5f)
                                  : (peak < 1.0f ? (t - peak) / (1.0f - peak) * 0.5f + 0.5f : 1.0f);
    p.y += std::sin(phase * pi) * height;
    return p;
}

} // namespace

float missileArcPeak(const glm::vec3& from, const glm::vec3& to, const glm::vec3& midpoint) {
    const float m = (midpoint.z - from.z) / (to.z - from.z);
    if (!std::isfinite(m))
        return 0.5f;
    return std::sin(pi * m) * 0.53f < 0.24f ? m - 0.8504144f + 0.5f : 0.5f;
}

SeaBattleMissilePose missilePose(const glm::vec3& from, const glm::vec3& to, float height, double t,
                                 const glm::quat& previous, float arcPeak) {
    const float s = std::isfinite(t) ? static_cast<float>(std::clamp(t, 0.0, 1.0)) : 0.0f;
    const float peak = std::isfinite(arcPeak) ? arcPeak : 0.5f;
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

SeaBattleMissilePose missilePoseAfter(const glm::vec3& from, const glm::vec3& to, float height, double t,
                                      const glm::quat& previous, float arcPeak, const glm::vec3& lastPosition) {
    SeaBattleMissilePose pose = missilePose(from, to, height, t, previous, arcPeak);
    const glm::vec3 step = pose.position - lastPosition;
    const float length = glm::length(step);
    if (length > 1e-6f && std::isfinite(length))
        pose.orientation = turnBetween(glm::vec3(0.0f, 1.0f, 0.0f), step / length);
    return pose;
}

} // namespace seabattle
