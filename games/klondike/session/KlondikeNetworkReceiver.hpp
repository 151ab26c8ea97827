#pragma once

#include "games/klondike/session/KlondikeGameInstance.hpp"

#include "platform/contract/ForwardingReceiver.hpp"

#include <memory>
#include <optional>
#include <string>

namespace klondike {

// Hands what the network delivers to the controller, on the main loop, in arrival order. Every
// execution is checked before it is applied (known cards, lifted as a player lifts them, legal
// on that pile now): a bad one is logged and refused, and the match goes on. The one seat acts
// for every update, so the arbitrator carries a request out only for the participant holding
// seat 0, and only when `refusalOfRequest` finds it legal.
class KlondikeNetworkReceiver : public platform::ForwardingReceiver<Klondike, KlondikeGame> {
public:
    explicit KlondikeNetworkReceiver(std::shared_ptr<KlondikeGameInstance> instance)
        : ForwardingReceiver(instance->game), instance(instance) {}

    void receiveStateUpdate(const KlondikeStateUpdateMessageData& update) { game->perform(update); }
    // One player, so no seating to follow.
    void playerSlotsChanged(const platform::GamePlayerSlots<Klondike>&) {}
    void restart(const KlondikeCreateSessionMessageData& data, const platform::GamePlayerSlots<Klondike>&) {
        game->start(data);
    }

    std::optional<std::int64_t> requestingSeat(const KlondikeStateUpdateMessageData&) const { return 0; }
    // A peer's restart with a running state that is not a table of this game, or with a seed
    // that has no shuffle, is refused before the arbitrator hands it to everyone.
    std::optional<std::string> refusalOfRestart(const KlondikeCreateSessionMessageData& data) const;

    const std::shared_ptr<KlondikeGameInstance> instance;
};

} // namespace klondike
