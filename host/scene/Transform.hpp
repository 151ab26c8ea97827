#pragma once

#include "host/scene/SceneMath.hpp"

namespace host {

// Scale, then rotation, then translation, relative to some parent space.
struct Transform {
    Vec3 scale{1.0f, 1.0f, 1.0f};
    Quat rotation = identityQuat();
    Vec3 translation{0.0f, 0.0f, 0.0f};

    // The rotation counts at unit length (zero or not finite: none), so it never scales.
    Mat4 matrix() const;
    // Decomposes an affine matrix without shear; negative scale folds into x.
    static Transform fromMatrix(const Mat4& matrix);

    bool operator==(const Transform&) const = default;
};

} // namespace host
