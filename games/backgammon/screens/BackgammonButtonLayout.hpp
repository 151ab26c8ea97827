#pragma once

#include "games/backgammon/session/BackgammonInGameEvent.hpp"

#include "host/ui/View.hpp"

#include <memory>
#include <vector>

namespace platform {
template <typename Game> class GameButtonController;
template <typename Game> class InGameUIDependencies;
} // namespace platform

namespace backgammon {

struct Backgammon;

// Backgammon's buttons in the in-game bar, after the options button: automatic bear-off,
// statistics and undo, sharing the bar equally. Bear-off and undo are drawn disabled while the
// match has switched them off; statistics is always pressable. Each press sends its one event.
struct BackgammonButtonLayout {
    using Game = Backgammon;
    using CustomButtonType = BackgammonCustomButton;

    static std::vector<host::ui::View>
    buttons(std::shared_ptr<platform::GameButtonController<Backgammon>> controller,
            std::shared_ptr<platform::InGameUIDependencies<Backgammon>> dependencies);
};

} // namespace backgammon
