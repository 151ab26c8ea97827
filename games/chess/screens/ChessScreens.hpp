#pragma once

namespace chess {

struct Chess;

// The view records the game type binds for its 2D screens.

// The game's main menu: resume, new game, statistics.
struct ChessMainMenu {
    using Game = Chess;
};
// The in-game page host: promotion, win and statistics pages over the table.
struct ChessIngameUI {
    using Game = Chess;
};
// The in-game options menu: restart, rules, forfeit, quit.
struct ChessInGameOptionsUI {
    using Game = Chess;
    static constexpr const char* rulesBundle = "chess"; // its how-to-play articles
};
// The configuration in the game list's short form (the skin), and the full configuration screen.
struct ChessShortConfigUI {
    using Game = Chess;
};
struct ChessConfigUI {
    using Game = Chess;
};

} // namespace chess
