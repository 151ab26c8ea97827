#include "games/seabattle/visuals/SeaBattleMissileFlight.hpp"

#include "platform/foundation/TransformMath.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

namespace {

constexpr float pi = 3.1415925f;

// The missile's model stands with its nose along +y and its top along +z: this turn lays it along
// an entity's forward (-z), its top up.
const glm::quat noseForward = glm::angleAxis(-pi / 2, glm::vec3(1.0f, 0.0f, 0.0f));

// Looking along `course` with the world's up kept up (lookRotation), the model laid along it;
// `previous` where the course has no direction or runs straight up or down.
glm::quat noseAlong(const glm::vec3& course, const glm::quat& previous) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const float length = glm::length(course);
    if (!(length > 1e-6f) || !std::isfinite(length) || glm::length(glm::cross(course / length, up)) < 1e-4f)
        return previous;
    return glm::normalize(platform::lookRotation(course / length, up) * noseForward);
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
    pose.orientation = noseAlong(course, previous);
    return pose;
}

SeaBattleMissilePose missilePoseAfter(const glm::vec3& from, const glm::vec3& to, float height, double t,
                                      const glm::quat& previous, float arcPeak,
                                      const glm::vec3& lastPosition) {
    SeaBattleMissilePose pose = missilePose(from, to, height, t, previous, arcPeak);
    pose.orientation = noseAlong(pose.position - lastPosition, pose.orientation);
    return pose;
}

} // namespace seabattle
