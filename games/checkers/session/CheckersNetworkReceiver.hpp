#pragma once

#include "games/checkers/session/CheckersGame.hpp"

#include <memory>
#include <optional>
#include <string>

namespace checkers {

// Hands what the network delivers to the controller, on the main loop, in arrival order.
// Every execution is checked before it is applied (squares on the board, a legal move now,
// nothing after the end): a bad one is logged and refused, and the match goes on. The
// arbitrator asks `requestingSeat` and `refusalOfRequest` before it executes a request.
class CheckersNetworkReceiver {
public:
    using Game = Checkers;

    explicit CheckersNetworkReceiver(std::shared_ptr<CheckersGame> game) : game(std::move(game)) {}

    void receiveStateUpdate(const CheckersStateUpdateMessageData& update);
    CheckersCreateSessionMessageData currentCreationData() const { return game->currentCreationData(); }
    void playerSlotsChanged(const platform::GamePlayerSlots<Checkers>& slots) { game->playerSlotsChanged(slots); }
    void restart(const CheckersCreateSessionMessageData& data, const platform::GamePlayerSlots<Checkers>&) {
        game->start(data);
    }

    // A move acts for the seat to move and a forfeit for its colour's seat: only the
    // participant holding that seat may ask for it.
    std::optional<std::int64_t> requestingSeat(const CheckersStateUpdateMessageData& update) const {
        return game->requestingSeat(update);
    }
    std::optional<std::string> refusalOfRequest(const CheckersStateUpdateMessageData& update) const {
        return game->refusalOf(update);
    }
    // A running record that does not replay legally may not restart the match.
    std::optional<std::string> refusalOfRestart(const CheckersCreateSessionMessageData& data) const;

    const std::shared_ptr<CheckersGame> game;
};

} // namespace checkers
