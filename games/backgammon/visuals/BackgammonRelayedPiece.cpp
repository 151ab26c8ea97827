#include "games/backgammon/visuals/BackgammonRelayedPiece.hpp"

#include "platform/foundation/Logging.hpp"

#include <cmath>
#include <string>

namespace backgammon {

namespace {

bool isFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

bool BackgammonRelayedPiece::isOverTable(const glm::vec3& p)
{
    return isFinite(p) && std::abs(p.x) <= tableHalfWidth && std::abs(p.z) <= tableHalfDepth && p.y >= lowest &&
           p.y <= highest;
}

bool BackgammonRelayedPiece::accepts(bool wellFormed, const char* what)
{
    if (!relays_) {
        // Only while another device's move is awaited; a drag at any other time is not shown.
        return false;
    }
    if (wellFormed) {
        refusing_ = false;
        return true;
    }
    if (!refusing_) {
        platform::loggerFor(platform::LogCategory::pickupSynchronizer)
            .error("refused a relayed " + std::string(what) + " for " + entity_->name() +
                   ": not a transform over the table");
        refusing_ = true;
    }
    return false;
}

void BackgammonRelayedPiece::setPosition(const glm::vec3& position)
{
    if (accepts(isOverTable(position), "position")) {
        entity_->setPosition(position);
    }
}

void BackgammonRelayedPiece::setOrientation(const glm::quat& orientation)
{
    const float length = glm::length(orientation);
    const bool finite = std::isfinite(orientation.x) && std::isfinite(orientation.y) &&
                        std::isfinite(orientation.z) && std::isfinite(orientation.w);
    if (accepts(finite && length > 0.5f && length < 2.0f, "orientation")) {
        entity_->setOrientation(orientation / length);
    }
}

void BackgammonRelayedPiece::setScale(const glm::vec3& scale)
{
    const bool sane = isFinite(scale) && scale.x > 0.1f && scale.y > 0.1f && scale.z > 0.1f && scale.x < 10.0f &&
                      scale.y < 10.0f && scale.z < 10.0f;
    if (accepts(sane, "scale")) {
        entity_->setScale(scale);
    }
}

} // namespace backgammon
