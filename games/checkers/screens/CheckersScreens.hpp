#pragma once

namespace checkers {

struct Checkers;

// The view records the game type binds for its 2D screens. Their bodies are built on the 2D
// view framework by the screens of this folder.

// The game's main menu: resume, new game, statistics.
struct CheckersMainMenu {
    using Game = Checkers;
};
// The in-game page host: win and statistics pages over the table.
struct CheckersIngameUI {
    using Game = Checkers;
};
// The in-game options menu: restart, forfeit, rules, quit.
struct CheckersInGameOptionsUI {
    using Game = Checkers;
    static constexpr const char* rulesBundle = "checkers"; // its how-to-play articles
};
// The configuration in the game list's short form, and the full configuration screen.
struct CheckersShortConfigUI {
    using Game = Checkers;
};
struct CheckersConfigUI {
    using Game = Checkers;
};

// Checkers' buttons in the in-game bar: the options button and the statistics button. It has
// no buttons of its own kind that could be enabled or disabled.
struct CheckersButtonLayout {
    using Game = Checkers;
    enum class CustomButtonType {};
};

} // namespace checkers
