#pragma once

namespace reversi {

struct Reversi;

// The view records the game type binds for its 2D screens. Their bodies are built on the 2D
// view framework by the screens of this folder.

// The game's main menu: resume, new game, statistics.
struct ReversiMainMenu {
    using Game = Reversi;
};
// The in-game page host: pass, win and statistics pages over the table.
struct ReversiInGameUI {
    using Game = Reversi;
};
// The in-game options menu: restart, rules, quit.
struct ReversiInGameOptionsUI {
    using Game = Reversi;
    static constexpr const char* rulesBundle = "reversi"; // its how-to-play articles
};
// The configuration in the game list's short form, and the full configuration screen.
struct ReversiShortConfigUI {
    using Game = Reversi;
};
struct ReversiConfigUI {
    using Game = Reversi;
};

} // namespace reversi
