#pragma once

#include "games/hearts/rules/HeartsStateUpdateMessageData.hpp"

#include "platform/contract/EmberwickGameNetworkSender.hpp"

#include <memory>

namespace hearts {

struct Hearts;

// How the controller hands this device's changes of the table to the network: as requests,
// which take effect on every device, this one included, only when the arbitrator's execution
// comes back. It never applies anything itself.
template <typename Game = Hearts> struct HeartsNetworkSender {
    std::shared_ptr<platform::EmberwickGameNetworkSender<Game>> networkSender;

    void send(HeartsStateUpdateMessageData update) const { networkSender->send(std::move(update)); }
};

} // namespace hearts
