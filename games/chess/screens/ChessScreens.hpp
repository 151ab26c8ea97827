#pragma once

#include "games/chess/screens/ChessInGameUI.hpp"

namespace chess {

struct Chess;

// The view records the game type binds for its 2D screens.

// The game's main menu: resume, new game, statistics.
struct ChessMainMenu {
    using Game = Chess;
};
// The in-game options menu: restart, forfeit (confirmed), rules, quit.
struct ChessInGameOptionsUI {
    using Game = Chess;
    static constexpr const char* rulesBundle = "chess"; // its how-to-play articles
    static host::ui::View buttons(std::shared_ptr<platform::InGameUIDependencies<Chess>> dependencies);
};
// The configuration in the game list's short form (the skin), and the full configuration screen.
struct ChessShortConfigUI {
    using Game = Chess;
};
struct ChessConfigUI {
    using Game = Chess;
};

} // namespace chess
