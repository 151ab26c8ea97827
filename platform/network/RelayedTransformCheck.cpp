/*
 * Passes a relayed position, orientation or scale on only when it is finite and within range, and
 * returns nothing otherwise. Each method makes its own test and leaves the verdict to accepts,
 * whose single flag is shared by all three.
 */
#include "platform/network/RelayedTransformCheck.hpp"

#include "platform/foundation/Logging.hpp"

#include <cmath>

namespace platform {

namespace {

bool isFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

bool RelayedTableBounds::contains(const glm::vec3& p) const {
    // The limits themselves are still inside.
    return isFinite(p) && std::abs(p.x) <= halfWidth && std::abs(p.z) <= halfDepth && p.y >= lowest &&
           p.y <= highest;
}

bool RelayedTransformCheck::accepts(bool wellFormed, const char* what, const std::string& entityName) {
    if (wellFormed) {
        refusing_ = false;
        return true;
    }
    // A bad position, another bad position, a good scale and a third bad position give two log
    // lines, for the first and the last, since the scale ended the run.
    if (!refusing_) {
        loggerFor(LogCategory::pickupSynchronizer)
            .error("refused a relayed " + std::string(what) + " for " + entityName +
                   ": not a transform over the table");
        refusing_ = true;
    }
    return false;
}

std::optional<glm::vec3> RelayedTransformCheck::position(const glm::vec3& position,
                                                         const std::string& entityName) {
    if (!accepts(bounds_.contains(position), "position", entityName))
        return std::nullopt;
    return position;
}

std::optional<glm::quat> RelayedTransformCheck::orientation(const glm::quat& orientation,
                                                            const std::string& entityName) {
    const bool finite = std::isfinite(orientation.x) && std::isfinite(orientation.y) &&
                        std::isfinite(orientation.z) && std::isfinite(orientation.w);
    const float length = finite ? glm::length(orientation) : 0.0f;
    // The lower limit also keeps the division below away from zero. A length of 1.25 passes and is
    // scaled to 1.
    if (!accepts(finite && length > 0.5f && length < 2.0f, "orientation", entityName))
        return std::nullopt;
    return orientation / length;
}

std::optional<glm::vec3> RelayedTransformCheck::scale(const glm::vec3& scale, const std::string& entityName) {
    // Limits are exclusive, and zero or negative (mirroring) factors fail on any axis.
    const bool sane = isFinite(scale) && scale.x > 0.1f && scale.y > 0.1f && scale.z > 0.1f &&
                      scale.x < 10.0f && scale.y < 10.0f && scale.z < 10.0f;
    if (!accepts(sane, "scale", entityName))
        return std::nullopt;
    return scale;
}

} // namespace platform
