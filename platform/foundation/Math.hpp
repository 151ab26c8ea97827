#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <iterator>
#include <vector>

namespace platform {

// Interpolation and easing.
struct Math {
    // a(1 - t) + b t per component; t outside [0, 1] extrapolates.
    static glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a * (1.0f - t) + b * t; }
    static float lerp(float a, float b, float t) { return (1.0f - t) * a + t * b; }
    // t^2 / (2(t^2 - t) + 1): 0, 0.5 and 1 stay put, symmetric about 0.5.
    static float easeInOut(float t) { return t * t / (2.0f * (t * t - t) + 1.0f); }
};

template <class T, glm::qualifier Q> glm::vec<3, T, Q> withX(glm::vec<3, T, Q> vector, T x) {
    vector.x = x;
    return vector;
}

template <class T, glm::qualifier Q> glm::vec<3, T, Q> withY(glm::vec<3, T, Q> vector, T y) {
    vector.y = y;
    return vector;
}

template <class T, glm::qualifier Q> glm::vec<3, T, Q> withZ(glm::vec<3, T, Q> vector, T z) {
    vector.z = z;
    return vector;
}

// Scalars of other types scale a float vector after conversion to float.
inline glm::vec3 operator*(double scalar, const glm::vec3& vector) {
    return static_cast<float>(scalar) * vector;
}
inline glm::vec3 operator*(std::int64_t scalar, const glm::vec3& vector) {
    return static_cast<float>(scalar) * vector;
}

// The elements of any finite sequence, in order.
template <class Sequence> auto arrayFrom(const Sequence& sequence) {
    using Element = std::decay_t<decltype(*std::begin(sequence))>;
    return std::vector<Element>(std::begin(sequence), std::end(sequence));
}

} // namespace platform
