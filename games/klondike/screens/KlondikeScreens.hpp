#pragma once

namespace klondike {

struct Klondike;

// The view records the game type binds for its 2D screens. Their bodies are built on the 2D
// view framework and the interface kit by the screens of this folder.

// The game's main menu: resume, new game, the daily challenge, statistics, rules.
struct KlondikeMainMenu {
    using Game = Klondike;
};
// The in-game page host: the win and statistics pages over the table.
struct KlondikeInGameUI {
    using Game = Klondike;
};
// The in-game options menu: restart, new game, rules, quit.
struct KlondikeInGameOptionsUI {
    using Game = Klondike;
};
// The configuration in the game list's short form, and the full screen.
struct KlondikeShortConfigUI {
    using Game = Klondike;
};
struct KlondikeConfigUI {
    using Game = Klondike;
};

} // namespace klondike
