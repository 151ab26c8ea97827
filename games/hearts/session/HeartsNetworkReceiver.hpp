#pragma once

#include "games/hearts/session/HeartsGameInstance.hpp"

#include <memory>
#include <optional>
#include <string>

namespace hearts {

// Hands what the network delivers to the controller, on the main loop, in arrival order. Every
// execution is checked before it is applied (known cards, from one hand, legal on that pile
// now): a bad one is logged and refused, and the match goes on. At the arbitrator, the receive
// loop asks `requestingSeat` (the seat holding the cards) to check the sender holds that seat,
// and `refusalOfRequest` before it carries a request out at all.
class HeartsNetworkReceiver {
public:
    using Game = Hearts;

    explicit HeartsNetworkReceiver(std::shared_ptr<HeartsGameInstance> instance)
        : instance(instance), game(instance->game) {}

    void receiveStateUpdate(const HeartsStateUpdateMessageData& update);
    HeartsCreateSessionMessageData currentCreationData() const { return game->currentCreationData(); }
    void playerSlotsChanged(const platform::GamePlayerSlots<Hearts>& slots) { game->playerSlotsChanged(slots); }
    void restart(const HeartsCreateSessionMessageData& data, const platform::GamePlayerSlots<Hearts>& slots);

    std::optional<std::int64_t> requestingSeat(const HeartsStateUpdateMessageData& update) const {
        return game->requestingSeat(update);
    }
    std::optional<std::string> refusalOfRequest(const HeartsStateUpdateMessageData& update) const {
        return game->refusalOf(update);
    }
    // A peer's restart with a running state that is not a table of this game is refused
    // before the arbitrator hands it to everyone.
    std::optional<std::string> refusalOfRestart(const HeartsCreateSessionMessageData& data) const;

    const std::shared_ptr<HeartsGameInstance> instance;
    const std::shared_ptr<HeartsGame> game;
};

} // namespace hearts
