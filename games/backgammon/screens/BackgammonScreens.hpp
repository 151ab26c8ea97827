#pragma once

namespace backgammon {

struct Backgammon;

// The view records the game type binds for its 2D screens.

// The game's main menu: resume, new game, statistics.
struct BackgammonMainMenu {
    using Game = Backgammon;
};
// The in-game page host: round end, win, doubling and statistics pages over the table.
struct BackgammonInGameUI {
    using Game = Backgammon;
};
// The in-game options menu: restart, rules, quit.
struct BackgammonInGameOptionsUI {
    using Game = Backgammon;
};
// The configuration in the game list's short form, and the full configuration screen.
struct BackgammonShortConfigUI {
    using Game = Backgammon;
};
struct BackgammonConfigUI {
    using Game = Backgammon;
};

// Backgammon's own buttons in the in-game bar.
struct BackgammonButtonLayout {
    using Game = Backgammon;
    enum class CustomButtonType { undo, autoBearOff };
};

} // namespace backgammon
