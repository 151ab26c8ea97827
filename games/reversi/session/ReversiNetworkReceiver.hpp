#pragma once

#include "games/reversi/session/ReversiEntryPoint.hpp"

#include <memory>
#include <optional>
#include <string>

namespace reversi {

// Hands what the network delivers to the game instance, on the main loop, in arrival order.
// Every execution is checked before it is applied (seat and tile in range, the seat to move,
// a legal placement or a due pass): a bad one is logged and refused, and the match goes on.
// The arbitrator asks `refusalOfRequest` before it executes a request at all.
class ReversiNetworkReceiver {
public:
    using Game = Reversi;

    explicit ReversiNetworkReceiver(std::shared_ptr<ReversiEntryPoint> game) : game(std::move(game)) {}

    void restart(const ReversiGameCreationData& data, const platform::GamePlayerSlots<Reversi>& slots);
    ReversiGameCreationData currentCreationData() const { return game->currentCreationData(); }
    void receiveStateUpdate(const ReversiStateUpdateMessageData& update);
    void playerSlotsChanged(const platform::GamePlayerSlots<Reversi>& slots) { game->playerSlotsChanged(slots); }

    std::optional<std::string> refusalOfRequest(const ReversiStateUpdateMessageData& update) const {
        return game->refusalOf(update);
    }

    const std::shared_ptr<ReversiEntryPoint> game;
};

} // namespace reversi
