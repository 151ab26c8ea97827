#pragma once

#include "games/checkers/rules/CheckersMessages.hpp"

#include "platform/contract/RequestSender.hpp"

#include <memory>

namespace checkers {

// Sends checkers' two state updates as requests to every participant. Nothing changes on any
// device until the arbitrator's execution comes back.
template <typename Game>
struct CheckersNetworkSender : platform::RequestSender<Game, CheckersStateUpdateMessageData> {
    void move(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY) const {
        this->send({CheckersStateUpdateMessageData::move{fromX, fromY, toX, toY}});
    }
    void forfeit(CheckersColor colorWhoForfeited) const {
        this->send({CheckersStateUpdateMessageData::forfeit{colorWhoForfeited}});
    }
};

} // namespace checkers
