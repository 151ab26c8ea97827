#pragma once

#include "games/reversi/rules/ReversiMessages.hpp"

#include "platform/contract/RequestSender.hpp"

#include <cstdint>
#include <memory>

namespace reversi {

struct Reversi;

// How the game instance hands this device's moves to the network: as requests, which take
// effect only when the arbitrator's execution comes back. It never applies a move itself.
template <typename Game = Reversi>
struct ReversiNetworkSender : platform::RequestSender<Game, ReversiStateUpdateMessageData> {
    void placeDisk(std::int64_t seat, std::int64_t tileIndex) const {
        this->send({ReversiStateUpdateMessageData::placeDisk{seat, tileIndex}});
    }
    void pass(std::int64_t seat) const { this->send({ReversiStateUpdateMessageData::pass{seat}}); }
};

} // namespace reversi
