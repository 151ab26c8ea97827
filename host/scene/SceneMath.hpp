#pragma once

// The math vocabulary of the scene: GLM vectors, single-precision quaternions stored
// (x, y, z, w) with w the real part, and 4x4 column-major matrices.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// GLM's quaternion constructor takes the real part first; this one reads in storage order.
inline Quat quatXYZW(float x, float y, float z, float w) {
    return Quat(w, x, y, z);
}

inline Quat identityQuat() {
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

} // namespace host
