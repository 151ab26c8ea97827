/*
 * Converts between directions, quaternions, matrices and Euler angles, and computes the inset of a
 * shadowed image. lookRotation() builds an orthonormal basis and reads a quaternion from it.
 * eulerAngles() goes the other way through makeTransformMatrix(), so its angles follow that
 * function's column layout and signs.
 */
#include "platform/foundation/TransformMath.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    // Local +Z points backwards, hence the minus sign. Forward (0, 0, -1) with up (0, 1, 0) gives
    // the three unit axes and so the identity rotation.
    const glm::vec3 z = -glm::normalize(forward);
    const glm::vec3 x = glm::normalize(glm::cross(up, z));
    // Already unit length, since z and x are perpendicular unit vectors.
    const glm::vec3 y = glm::cross(z, x);
    // mRC: row R of column C; the columns are x, y and z.
    const float m00 = x.x, m10 = x.y, m20 = x.z;
    const float m01 = y.x, m11 = y.y, m21 = y.z;
    const float m02 = z.x, m12 = z.y, m22 = z.z;
    float qx, qy, qz, qw;
    // For a rotation the trace is 4w² - 1, so s below is 4|w|. When it is negative, the branches
    // start from the largest diagonal element, which keeps the divisor well away from zero. Facing
    // +Z with +Y up gives the diagonal -1, 1, -1: trace + 1 is 0, but the m11 branch has s = 4 and
    // qy = 1.
    const float trace = m00 + m11 + m22;
    if (trace >= 0) {
        const float s = 2.0f * std::sqrt(trace + 1.0f);
        qw = s / 4.0f;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 >= m22 && m00 >= m11) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        qx = s / 4.0f;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
        qw = (m21 - m12) / s;
    } else if (m11 >= m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        qy = s / 4.0f;
        qx = (m01 + m10) / s;
        qz = (m12 + m21) / s;
        qw = (m02 - m20) / s;
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        qz = s / 4.0f;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qw = (m10 - m01) / s;
    }
    // The constructor takes the real part first, unlike the x, y, z, w storage order.
    return glm::quat(qw, qx, qy, qz);
}

glm::mat4 makeTransformMatrix(const glm::vec3& translation, const glm::quat& rotation,
                              const glm::vec3& scale) {
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    glm::mat4 matrix(1.0f);
    // Diagonals use all four squares rather than 1 - 2(y² + z²), so a quaternion that is not unit
    // length scales the columns by its squared length: w = 2 alone gives 4 on the diagonal.
    matrix[0] = glm::vec4(w * w + x * x - y * y - z * z, 2 * (x * y + z * w), 2 * (x * z - y * w), 0);
    matrix[1] = glm::vec4(2 * (x * y - z * w), w * w - x * x + y * y - z * z, 2 * (y * z + x * w), 0);
    matrix[2] = glm::vec4(2 * (x * z + y * w), 2 * (y * z - x * w), w * w - x * x - y * y + z * z, 0);
    matrix[3] = glm::vec4(0, 0, 0, 1);
    // Scale each axis, as the engine's scale operation does for the unit and uniform scales in use.
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] += glm::vec4(translation, 0);
    return matrix;
}

glm::vec3 eulerAngles(const glm::vec3& scale, const glm::quat& rotation, const glm::vec3& translation) {
    const glm::mat4 matrix = makeTransformMatrix(translation, rotation, scale);
    const glm::vec4 c0 = matrix[0], c1 = matrix[1], c2 = matrix[2];
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float pitch = std::asin(std::clamp(-c2.y, -1.0f, 1.0f));
    // The angles belong to yaw about Y, then pitch about X, then roll about Z, multiplied in that
    // order. A quarter turn about Y makes c2 (1, 0, 0), so yaw is π/2.
    const float yaw = std::atan2(c2.x, c2.z);
    const float roll = std::atan2(c0.y, c1.y);
    return {pitch, yaw, roll};
}

namespace {

std::int64_t truncatedInteger(double value) {
    // Converting NaN or an out-of-range double to an integer is undefined, so both are dealt with
    // before the cast.
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double limit = 9007199254740992.0; // 2^53
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -limit, limit)));
}

} // namespace

std::pair<std::int64_t, std::int64_t> shadowInset(double dx, double dy, double blurRadius) {
    const std::int64_t x = truncatedInteger(dx);
    const std::int64_t y = truncatedInteger(dy);
    const std::int64_t blur = truncatedInteger(blurRadius);
    // Only a negative offset moves the image, making room on the left or top. For (-4.7, 3, 9) the
    // truncated values are -4, 3 and 9, giving (4 + 4, 0 + 4) = (8, 4).
    return {std::max<std::int64_t>(-x, 0) + blur / 2, std::max<std::int64_t>(-y, 0) + blur / 2};
}

} // namespace platform
