#pragma once

// Quaternion arithmetic of the animation rigs, written out so that every rig computes
// exactly the same single-precision values. Quaternions are glm::quat (x, y, z real w).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform::quatmath {

inline glm::quat identity() {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// The Hamilton product a·b: as a rotation, b first, then a.
inline glm::quat product(const glm::quat& a, const glm::quat& b) {
    glm::quat r;
    r.x = a.w * b.x + b.w * a.x + a.y * b.z - a.z * b.y;
    r.y = a.w * b.y + b.w * a.y + a.z * b.x - a.x * b.z;
    r.z = a.w * b.z + b.w * a.z + a.x * b.y - a.y * b.x;
    r.w = a.w * b.w - (a.x * b.x + a.y * b.y + a.z * b.z);
    return r;
}

// The conjugate divided by the squared length (the length is not assumed to be 1).
inline glm::quat inverse(const glm::quat& q) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    glm::quat r;
    r.x = -q.x / n;
    r.y = -q.y / n;
    r.z = -q.z / n;
    r.w = q.w / n;
    return r;
}

// Rotation by `angle` about an axis that is not normalised here.
inline glm::quat aboutAxis(float angle, const glm::vec3& axis) {
    const float s = std::sin(angle * 0.5f);
    glm::quat r;
    r.x = axis.x * s;
    r.y = axis.y * s;
    r.z = axis.z * s;
    r.w = std::cos(angle * 0.5f);
    return r;
}

inline glm::vec4 asVec4(const glm::quat& q) {
    return glm::vec4(q.x, q.y, q.z, q.w);
}
inline glm::quat fromVec4(const glm::vec4& v) {
    glm::quat r;
    r.x = v.x;
    r.y = v.y;
    r.z = v.z;
    r.w = v.w;
    return r;
}

// Spherical interpolation in the form the rigs use: angle from the chord lengths, sinc
// weights, then a normalisation in which a zero quaternion becomes the identity.
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);

} // namespace platform::quatmath
