/*
 * Decodes synchronised ship ids and passes relayed transforms on to a hull. Both setters drop
 * their input unless relaying is on, and setRelays turns it on only when there is a hull, so they
 * can use the hull without a further test.
 */
#include "games/seabattle/visuals/SeaBattleRelayedShip.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"
#include "platform/foundation/Logging.hpp"

#include <cmath>
#include <string>

namespace seabattle {

std::optional<SeaBattleSynchronizedShip> synchronizedShip(std::int64_t id) {
    if (id < 0)
        return std::nullopt;
    // The last two decimal digits are the ship's code, the rest the seat: 203 means seat 2, code
    // 3.
    const std::int64_t seat = id / 100, code = id % 100;
    for (SeaBattleShipType type : allShipTypes) {
        if (synchronizedCode(type) == code)
            return SeaBattleSynchronizedShip{seat, type};
    }
    // Ids arrive from other devices: one that names no ship is told and refused.
    logGameError("Invalid ship type in the synchronized id " + std::to_string(id));
    return std::nullopt;
}

void SeaBattleRelayedShip::setPosition(const glm::vec3& position) {
    if (!relays_)
        return;
    if (const auto checked = check_.position(position, hull_->name()))
        hull_->setPosition(*checked);
}

void SeaBattleRelayedShip::setOrientation(const glm::quat& orientation) {
    if (!relays_)
        return;
    if (const auto checked = check_.orientation(orientation, hull_->name()))
        hull_->setOrientation(*checked);
}

} // namespace seabattle
