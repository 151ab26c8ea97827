#pragma once

#include "host/scene/SceneMath.hpp"

#include <limits>

namespace host {

// An axis-aligned box. An empty box (nothing added yet) has min above max.
struct BoundingBox {
    Vec3 min{std::numeric_limits<float>::infinity()};
    Vec3 max{-std::numeric_limits<float>::infinity()};

    bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return isEmpty() ? Vec3(0.0f) : max - min; }

    void add(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void add(const BoundingBox& other) {
        if (other.isEmpty())
            return;
        add(other.min);
        add(other.max);
    }
    // The box around this box's eight corners after the transform.
    BoundingBox transformed(const Mat4& m) const {
        BoundingBox out;
        if (isEmpty())
            return out;
        for (int i = 0; i < 8; ++i) {
            Vec3 c((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
            out.add(Vec3(m * Vec4(c, 1.0f)));
        }
        return out;
    }
    bool operator==(const BoundingBox&) const = default;
};

} // namespace host
