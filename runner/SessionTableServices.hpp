#pragma once

#include "runner/GameInstanceServices.hpp"
#include "runner/tableservices/TableServices.hpp"

#include <memory>
#include <utility>

namespace runner {

// Hands a game's table what every session gives it as it is: the input coordinator, the
// camera's points of interest and the pick-up synchroniser. The game adds its own services.
template <typename Game>
void handOverSessionParts(TableServices& table, const GameInstanceServices<Game>& services) {
    table.inputCoordinator = services.inputCoordinator;
    table.pointOfInterest = services.pointsOfInterest;
    table.pickupSynchronizer = services.pickupSynchronizer;
}

// A board game's listener at the input coordinator and the services of its board: the
// listener's services (`Input::services`), the session's parts handed over, and soft shadows
// under the pieces on the game root. The caller gives the listener its board once it exists.
template <typename Input, typename Game>
auto listeningShadedBoard(const GameInstanceServices<Game>& services) {
    auto input = std::make_shared<Input>();
    auto board = Input::services(services.inputCoordinator, input);
    handOverSessionParts(board, services);
    board.shadows = SimpleAmbientOcclusionHandler::make(true, services.gameRoot, 1.0f);
    return std::pair{input, board};
}

} // namespace runner
