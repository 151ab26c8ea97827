#pragma once

#include "platform/contract/EmberwickGameNetworkSender.hpp"

#include <memory>
#include <utility>

namespace platform {

// How a game hands this device's changes to the network: as requests, which take effect on
// every device, this one included, only when the arbitrator's execution comes back. It never
// applies anything itself. Without a network (a bare instance in a test) nothing is sent. A
// game's sender derives from it and names its requests; `Update` is the game's update.
template <typename Game, typename Update> struct RequestSender {
    std::shared_ptr<EmberwickGameNetworkSender<Game>> networkSender;

    void send(Update update) const {
        if (networkSender)
            networkSender->send(std::move(update));
    }
};

} // namespace platform
