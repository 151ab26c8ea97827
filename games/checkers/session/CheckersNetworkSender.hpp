#pragma once

#include "games/checkers/rules/CheckersMessages.hpp"

#include "platform/contract/EmberwickGameNetworkSender.hpp"

#include <memory>

namespace checkers {

// Sends checkers' two state updates as requests to every participant. Nothing changes on any
// device until the arbitrator's execution comes back.
template <typename Game> struct CheckersNetworkSender {
    std::shared_ptr<platform::EmberwickGameNetworkSender<Game>> networkSender;

    void move(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY) const {
        send({CheckersStateUpdateMessageData::move{fromX, fromY, toX, toY}});
    }
    void forfeit(CheckersColor colorWhoForfeited) const {
        send({CheckersStateUpdateMessageData::forfeit{colorWhoForfeited}});
    }

private:
    void send(CheckersStateUpdateMessageData update) const {
        if (networkSender)
            networkSender->send(std::move(update));
    }
};

} // namespace checkers
