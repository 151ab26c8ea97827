#include "host/scene/Transform.hpp"

#include <cmath>

namespace host {

Mat4 Transform::matrix() const {
    // A rotation is taken at unit length: a sum of two rotations or a drifted one would
    // otherwise scale and shear the entity. A zero quaternion turns nothing.
    const float length = glm::length(rotation);
    const Quat unit = length > 1e-12f && std::isfinite(length) ? rotation / length : identityQuat();
    Mat4 m = glm::mat4_cast(unit);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(translation, 1.0f);
    return m;
}

Transform Transform::fromMatrix(const Mat4& m) {
    Transform t;
    t.translation = Vec3(m[3]);
    Vec3 c0(m[0]), c1(m[1]), c2(m[2]);
    t.scale = Vec3(glm::length(c0), glm::length(c1), glm::length(c2));
    if (glm::dot(glm::cross(c0, c1), c2) < 0.0f)
        t.scale.x = -t.scale.x;
    glm::mat3 r(t.scale.x != 0.0f ? c0 / t.scale.x : Vec3(1, 0, 0),
                t.scale.y != 0.0f ? c1 / t.scale.y : Vec3(0, 1, 0),
                t.scale.z != 0.0f ? c2 / t.scale.z : Vec3(0, 0, 1));
    t.rotation = glm::normalize(glm::quat_cast(r));
    return t;
}

} // namespace host
