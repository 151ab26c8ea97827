#pragma once

#include "games/chess/screens/ChessAssets.hpp"
#include "games/chess/screens/ChessConfigUI.hpp"
#include "games/chess/screens/ChessInGameUI.hpp"

namespace chess {

struct Chess;

// The view records the game type binds for its 2D screens.

// The game's main menu: the standard menu with chess's subtitle and colour, its icon by the
// title, the cover, and the play and play-together pages' heads.
struct ChessMainMenu : ui::MainMenuPictures<ChessAssets::menu> {
    using Game = Chess;
};
// The in-game options menu: restart, forfeit (confirmed), rules, quit. Its one page beyond the
// menu is the forfeit's confirmation, which takes the menu's place.
struct ChessInGameOptionsUI {
    using Game = Chess;
    enum class Path { forfeit };
    static constexpr const char* rulesBundle = "chess"; // its how-to-play articles
    // The menu around restart and forfeit, or the forfeit panel in its place once forfeit asked.
    static host::ui::View body(std::shared_ptr<platform::InGameUIDependencies<Chess>> dependencies,
                               std::function<host::ui::View(host::ui::View)> menu);
};

} // namespace chess
