#pragma once

#include <cstdint>

namespace yacht {

struct Yacht;

// The view records the game type binds for its 2D screens; their bodies come with the 2D kit.

// The game's main menu: resume, new game, statistics.
struct YachtMainMenu {
    using Game = Yacht;
};
// The in-game page host: statistics and win pages over the table.
struct YachtInGameUI {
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

// Yacht's own buttons in the in-game bar: the statistics page.
struct YachtButtonLayout {
    using Game = Yacht;
    enum class CustomButtonType { statistics };
};

// What the in-game interface tells the game: the throw button of the bar (or the keyboard).
enum class YachtInGameEvent { throwDice, showStatistics };

} // namespace yacht
