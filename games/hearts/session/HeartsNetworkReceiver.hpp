#pragma once

#include "games/hearts/session/HeartsGameInstance.hpp"

#include "platform/contract/ForwardingReceiver.hpp"

#include <memory>
#include <optional>
#include <string>

namespace hearts {

// Hands what the network delivers to the controller, on the main loop, in arrival order. Every
// execution is checked before it is applied (known cards, from one hand, legal on that pile
// now): a bad one is logged and refused, and the match goes on. At the arbitrator, the receive
// loop asks `requestingSeat` (the seat holding the cards) to check the sender holds that seat,
// and `refusalOfRequest` before it carries a request out at all.
class HeartsNetworkReceiver : public platform::ForwardingReceiver<Hearts, HeartsGame> {
public:
    explicit HeartsNetworkReceiver(std::shared_ptr<HeartsGameInstance> instance)
        : ForwardingReceiver(instance->game), instance(instance) {}

    void receiveStateUpdate(const HeartsStateUpdateMessageData& update);
    void restart(const HeartsCreateSessionMessageData& data, const platform::GamePlayerSlots<Hearts>& slots);
    // A peer's restart with a running state that is not a table of this game is refused
    // before the arbitrator hands it to everyone.
    std::optional<std::string> refusalOfRestart(const HeartsCreateSessionMessageData& data) const;

    const std::shared_ptr<HeartsGameInstance> instance;
};

} // namespace hearts
