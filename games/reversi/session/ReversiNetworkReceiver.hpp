#pragma once

#include "games/reversi/session/ReversiGameInstance.hpp"

#include "platform/contract/ForwardingReceiver.hpp"

namespace reversi {

// Hands what the network delivers to the game instance, on the main loop, in arrival order.
// Every execution is checked before it is applied (seat and tile in range, the seat to move,
// a legal placement or a due pass): a bad one is logged and refused, and the match goes on.
// The arbitrator asks `refusalOfRequest` before it executes a request at all.
class ReversiNetworkReceiver : public platform::ForwardingReceiver<Reversi, ReversiGameInstance> {
public:
    using ForwardingReceiver::ForwardingReceiver;

    void restart(const ReversiGameCreationData& data, const platform::GamePlayerSlots<Reversi>& slots);
    void receiveStateUpdate(const ReversiStateUpdateMessageData& update);
};

} // namespace reversi
