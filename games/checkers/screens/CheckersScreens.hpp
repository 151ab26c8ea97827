#pragma once

#include "games/checkers/screens/CheckersAssets.hpp"
#include "games/checkers/screens/CheckersButtonLayout.hpp"
#include "games/checkers/screens/CheckersConfigUI.hpp"
#include "games/checkers/screens/CheckersInGameUI.hpp"

#include "platform/ingame/GameButtonController.hpp"

#include <memory>
#include <vector>

namespace checkers {

struct Checkers;

// The view records the game type binds for its 2D screens.

// The game's main menu: resume, new game, statistics, with checkers' icon by the title, the
// cover, and the play and play-together pages' heads.
struct CheckersMainMenu : ui::MainMenuPictures<CheckersAssets::menu> {
    using Game = Checkers;
};
// The in-game options menu: restart, forfeit (confirmed), rules, quit.
struct CheckersInGameOptionsUI {
    using Game = Checkers;
    static constexpr const char* rulesBundle = "checkers"; // its how-to-play articles
    // The menu around restart and forfeit, or the forfeit panel in its place once forfeit asked.
    static host::ui::View body(std::shared_ptr<platform::InGameUIDependencies<Checkers>> dependencies,
                               std::function<host::ui::View(host::ui::View)> menu);
};

} // namespace checkers
