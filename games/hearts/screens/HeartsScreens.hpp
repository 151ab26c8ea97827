#pragma once

#include "games/hearts/screens/HeartsInGameUI.hpp"

namespace hearts {

struct Hearts;

// The view records the game type binds for its 2D screens. Their bodies are built on the 2D
// view framework and the interface kit by the screens of this folder.

// The game's main menu: resume, new game, statistics, rules.
struct HeartsMainMenu {
    using Game = Hearts;
};
// The in-game options menu: restart, rules, quit.
struct HeartsInGameOptionsUI {
    using Game = Hearts;
    static constexpr const char* rulesBundle = "hearts"; // its how-to-play articles
};
// The configuration in the game list's short form (the deck theme), and the full screen.
struct HeartsShortConfigUI {
    using Game = Hearts;
};
struct HeartsConfigUI {
    using Game = Hearts;
};

} // namespace hearts
