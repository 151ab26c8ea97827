#pragma once

#include "games/checkers/session/CheckersGame.hpp"

#include "platform/contract/ForwardingReceiver.hpp"

#include <optional>
#include <string>

namespace checkers {

// Hands what the network delivers to the controller, on the main loop, in arrival order.
// Every execution is checked before it is applied (squares on the board, a legal move now,
// nothing after the end): a bad one is logged and refused, and the match goes on. The
// arbitrator asks `requestingSeat` and `refusalOfRequest` before it executes a request: a move
// acts for the seat to move and a forfeit for its colour's seat, and only the participant holding
// that seat may ask for it.
class CheckersNetworkReceiver : public platform::ForwardingReceiver<Checkers, CheckersGame> {
public:
    using ForwardingReceiver::ForwardingReceiver;

    void receiveStateUpdate(const CheckersStateUpdateMessageData& update);
    void restart(const CheckersCreateSessionMessageData& data, const platform::GamePlayerSlots<Checkers>&) {
        game->start(data);
    }
    // A running record that does not replay legally may not restart the match.
    std::optional<std::string> refusalOfRestart(const CheckersCreateSessionMessageData& data) const;
};

} // namespace checkers
