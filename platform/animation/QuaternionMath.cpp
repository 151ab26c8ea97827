/*
 * Interpolates two quaternions as 4-vectors, weighting each by sinc terms and normalising the sum.
 */
#include "platform/animation/QuaternionMath.hpp"

#include <cmath>

namespace platform::quatmath {

namespace {
// The value at 0 is the limit of sin(x)/x; equal inputs give angle 0 and would otherwise divide 0
// by 0.
float sinc(float x) {
    return x == 0.0f ? 1.0f : std::sin(x) / x;
}
} // namespace

// No sign is flipped here, so passing b or -b takes a different path; the caller chooses.
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) {
    const glm::vec4 va = asVec4(a), vb = asVec4(b);
    const float angle = 2.0f * std::atan2(glm::length(va - vb), glm::length(va + vb));
    const float r = 1.0f / sinc(angle);
    const float s = 1.0f - t;
    const glm::vec4 v = sinc(s * angle) * r * s * va + sinc(t * angle) * r * t * vb;
    const float lengthSquared = glm::dot(v, v);
    if (lengthSquared == 0.0f)
        return identity();
    return fromVec4(v / std::sqrt(lengthSquared));
}

} // namespace platform::quatmath
