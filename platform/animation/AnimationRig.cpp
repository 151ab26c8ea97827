/*
 * Implements the still result, access to the delta whether or not the motion has finished, and the
 * text forms used in descriptions.
 */
#include "platform/animation/AnimationRig.hpp"

#include <charconv>
#include <cmath>

namespace platform {

AnimationResult AnimationResult::still(bool finished, double atTime) {
    const glm::vec3 zero(0.0f);
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    return finished ? AnimationResult::finished(zero, identity, atTime)
                    : AnimationResult::running(zero, identity);
}

const glm::vec3& AnimationResult::translation() const {
    return std::visit([](const auto& v) -> const glm::vec3& { return v.translation; }, value);
}

const glm::quat& AnimationResult::orientation() const {
    return std::visit([](const auto& v) -> const glm::quat& { return v.orientation; }, value);
}

std::string LocatedRig::located(const char* name) const {
    return std::string(name) + "(at: " + where_.file + ":" + std::to_string(where_.line) + ")";
}

std::string formatSeconds(double value) {
    // Handled first because the ending added below would turn these into "nan.0" and "inf.0".
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // The shortest form of 3.0 is "3", which becomes "3.0"; "0.25" and "1e+20" already read as
    // floating point and stay unchanged.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

} // namespace platform
