#pragma once

#include "games/klondike/rules/KlondikeMessages.hpp"

#include "platform/contract/EmberwickGameNetworkSender.hpp"

#include <memory>

namespace klondike {

struct Klondike;

// How the controller hands this device's changes of the table to the network: as requests,
// which take effect on every device, this one included, only when the arbitrator's execution
// comes back. It never applies anything itself.
template <typename Game = Klondike> struct KlondikeNetworkSender {
    std::shared_ptr<platform::EmberwickGameNetworkSender<Game>> networkSender;

    void send(KlondikeStateUpdateMessageData update) const { networkSender->send(std::move(update)); }
};

} // namespace klondike
