#pragma once

#include "platform/contract/PlayerSlots.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The network receiver of a game whose controller answers for itself: the running match as
// one message, a seating change and the arbitrator's questions go straight to `game`. A game's
// receiver derives from it and writes only what it does on its own (applying an update,
// restarting, judging a restart), or declares a member again where it answers otherwise.
// The arbitrator's questions exist only where the controller answers them (`requestingSeat`,
// and `refusalOf` as `refusalOfRequest`), so a receiver never claims a check it cannot make.
template <typename G, typename Controller> class ForwardingReceiver {
public:
    using Game = G;
    using Update = typename G::UpdateGameDataType;

    explicit ForwardingReceiver(std::shared_ptr<Controller> game) : game(std::move(game)) {}

    typename G::GameCreationDataType currentCreationData() const { return game->currentCreationData(); }
    void playerSlotsChanged(const GamePlayerSlots<G>& slots) { game->playerSlotsChanged(slots); }

    std::optional<std::int64_t> requestingSeat(const Update& update) const requires
        requires(Controller& controller, const Update& asked) {
        controller.requestingSeat(asked);
    }
    { return game->requestingSeat(update); }
    std::optional<std::string> refusalOfRequest(const Update& update) const requires
        requires(Controller& controller, const Update& asked) {
        controller.refusalOf(asked);
    }
    { return game->refusalOf(update); }

    const std::shared_ptr<Controller> game;
};

} // namespace platform
