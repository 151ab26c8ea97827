#pragma once

#include "games/backgammon/screens/BackgammonAssets.hpp"
#include "games/backgammon/screens/BackgammonButtonLayout.hpp"
#include "games/backgammon/screens/BackgammonConfigViews.hpp"
#include "games/backgammon/screens/BackgammonInGameUI.hpp"

namespace backgammon {

struct Backgammon;

// The view records the game type binds for its 2D screens.

// The game's main menu: the standard menu (its subtitle and colour are the game list's) with
// backgammon's pictures: its icon by the title, the cover, the play and play-together pages' heads.
struct BackgammonMainMenu : ui::MainMenuPictures<BackgammonAssets::menu> {
    using Game = Backgammon;
    // The whole configuration only: no short one above the play button.
    static constexpr bool showShortConfig = false;
    static constexpr bool showConfig = true;
};
// The in-game options menu: restart, the how-to-play articles, quit.
struct BackgammonInGameOptionsUI {
    using Game = Backgammon;
    static constexpr const char* rulesBundle = "backgammon";
};

} // namespace backgammon
