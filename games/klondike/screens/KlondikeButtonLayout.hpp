#pragma once

#include "games/klondike/session/KlondikeCustomButton.hpp"

#include "host/ui/View.hpp"

#include <memory>
#include <vector>

namespace platform {
template <typename Game> class InGameUIDependencies;
template <typename Game> class GameButtonController;
} // namespace platform

namespace klondike {

struct Klondike;

// Klondike's buttons in the in-game bar: statistics, the day's ranking (daily challenges only)
// and undo. The controller's `undo` entry follows the ledger; `newDeal` marked off disables the
// ranking. An entry never written counts as enabled.
struct KlondikeButtonLayout {
    using Game = Klondike;
    using CustomButtonType = KlondikeCustomButton;

    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<Klondike>> controller,
            std::shared_ptr<platform::InGameUIDependencies<Klondike>> dependencies);
};

} // namespace klondike
