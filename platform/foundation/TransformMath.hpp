#pragma once

// Small 3D maths shared by the games and the scene. Vectors are glm::vec3, rotations unit
// glm::quat (stored x, y, z, w; w the real part), matrices glm::mat4 in columns. An entity
// looks along its local -Z axis with +Y up.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <utility>

namespace platform {

// The rotation that turns an entity's forward (-Z) towards `forward`, keeping `up` as close to
// its +Y as possible. Undefined for a zero forward or an up parallel to it.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up);

// Translation, rotation (not assumed unit length) and per-axis scale as one matrix.
glm::mat4 makeTransformMatrix(const glm::vec3& translation, const glm::quat& rotation,
                              const glm::vec3& scale);

// (pitch, yaw, roll) in radians of a transform.
glm::vec3 eulerAngles(const glm::vec3& scale, const glm::quat& rotation, const glm::vec3& translation);

// Any transform value with scale, rotation and translation members.
template <class T>
requires requires(const T& transform) {
    transform.scale;
    transform.rotation;
    transform.translation;
}
glm::vec3 eulerAngles(const T& transform) {
    return eulerAngles(transform.scale, transform.rotation, transform.translation);
}

// Where an image lies inside a canvas enlarged by |dx| + blur horizontally and |dy| + blur
// vertically to make room for its shadow. Values are truncated toward zero; non-finite values
// count as 0 and values beyond +-2^53 are clamped, so nothing overflows.
std::pair<std::int64_t, std::int64_t> shadowInset(double dx, double dy, double blurRadius);

} // namespace platform
