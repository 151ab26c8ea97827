#pragma once

#include "games/backgammon/screens/BackgammonButtonLayout.hpp"
#include "games/backgammon/screens/BackgammonConfigViews.hpp"
#include "games/backgammon/screens/BackgammonInGameUI.hpp"

namespace backgammon {

struct Backgammon;

// The view records the game type binds for its 2D screens.

// The game's main menu: resume, new game, statistics.
struct BackgammonMainMenu {
    using Game = Backgammon;
};
// The in-game options menu: restart, the how-to-play articles, quit.
struct BackgammonInGameOptionsUI {
    using Game = Backgammon;
    static constexpr const char* rulesBundle = "backgammon";
};

} // namespace backgammon
