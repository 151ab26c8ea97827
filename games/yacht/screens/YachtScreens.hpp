#pragma once

namespace yacht {

struct Yacht;

// The view records the game type binds for its 2D screens. The page host (YachtInGameUI.hpp)
// and the bar's buttons (YachtButtonLayout.hpp) have bodies of their own; the game type
// (games/yacht/game/YachtGameType.hpp) completes them.
struct YachtInGameUI;
struct YachtButtonLayout;

// The game's main menu: resume, new game, statistics.
struct YachtMainMenu {
    using Game = Yacht;
};
// The in-game options menu: restart, rules, quit.
struct YachtInGameOptionsUI {
    using Game = Yacht;
    static constexpr const char* rulesBundle = "yacht"; // its how-to-play articles
};
// The configuration in the game list's short form (seats, dice) and the full screen.
struct YachtShortConfigUI {
    using Game = Yacht;
};
struct YachtConfigUI {
    using Game = Yacht;
};

// What the in-game interface tells the game: the throw button of the bar (or the keyboard), and
// the statistics button.
enum class YachtInGameEvent { throwDice, showStatistics };

} // namespace yacht
