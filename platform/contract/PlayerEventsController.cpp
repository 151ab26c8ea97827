/*
 * Compares each new set of occupants with the stored one and reports the differences to the
 * listener. A changed name or photo makes a different occupant, so it is reported as a connection
 * followed by a disconnection.
 */
#include "platform/contract/PlayerEventsController.hpp"

#include <vector>

namespace platform {

void PlayerEventsController::update(const std::unordered_set<PlayerSlotOccupant>& occupants) {
    std::vector<PlayerSlotOccupant> appeared, gone;
    for (const auto& o : occupants) {
        if (!players_.count(o))
            appeared.push_back(o);
    }
    for (const auto& o : players_) {
        if (!occupants.count(o))
            gone.push_back(o);
    }
    // Replaced only after both lists are complete, since departures are found by walking the old
    // set.
    players_ = occupants;
    for (const auto& o : appeared)
        playerEventsListener_->handlePlayerEvent({PlayerEvent::PlayerConnected{o}});
    for (const auto& o : gone)
        playerEventsListener_->handlePlayerEvent({PlayerEvent::PlayerDisconnected{o}});
}

} // namespace platform
