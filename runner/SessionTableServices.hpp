#pragma once

#include "runner/GameInstanceServices.hpp"
#include "runner/tableservices/TableServices.hpp"

namespace runner {

// Hands a game's table what every session gives it as it is: the input coordinator, the
// camera's points of interest and the pick-up synchroniser. The game adds its own services.
template <typename Game>
void handOverSessionParts(TableServices& table, const GameInstanceServices<Game>& services) {
    table.inputCoordinator = services.inputCoordinator;
    table.pointOfInterest = services.pointsOfInterest;
    table.pickupSynchronizer = services.pickupSynchronizer;
}

} // namespace runner
