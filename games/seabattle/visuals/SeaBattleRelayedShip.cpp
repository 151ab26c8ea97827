#include "games/seabattle/visuals/SeaBattleRelayedShip.hpp"

#include "platform/foundation/Logging.hpp"

#include <cmath>
#include <string>

namespace seabattle {

std::optional<SeaBattleSynchronizedShip> synchronizedShip(std::int64_t id) {
    if (id < 0)
        return std::nullopt;
    const std::int64_t seat = id / 100, code = id % 100;
    for (SeaBattleShipType type : allShipTypes) {
        if (synchronizedCode(type) == code)
            return SeaBattleSynchronizedShip{seat, type};
    }
    return std::nullopt;
}

bool SeaBattleRelayedShip::isOverTable(const glm::vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::abs(p.x) <= tableHalfExtent &&
           std::abs(p.z) <= tableHalfExtent && p.y >= lowest && p.y <= highest;
}

bool SeaBattleRelayedShip::accepts(bool wellFormed, const char* what) {
    if (!relays_)
        return false;
    if (wellFormed) {
        refusing_ = false;
        return true;
    }
    if (!refusing_) {
        platform::loggerFor(platform::LogCategory::pickupSynchronizer)
            .error("refused a relayed " + std::string(what) + " for " + hull_->name() + ": not a transform over the table");
        refusing_ = true;
    }
    return false;
}

void SeaBattleRelayedShip::setPosition(const glm::vec3& position) {
    if (accepts(isOverTable(position), "position"))
        hull_->setPosition(position);
}

void SeaBattleRelayedShip::setOrientation(const glm::quat& orientation) {
    const float length = glm::length(orientation);
    const bool finite = std::isfinite(orientation.x) && std::isfinite(orientation.y) && std::isfinite(orientation.z) &&
                        std::isfinite(orientation.w);
    if (accepts(finite && length > 0.5f && length < 2.0f, "orientation"))
        hull_->setOrientation(orientation / length);
}

} // namespace seabattle
