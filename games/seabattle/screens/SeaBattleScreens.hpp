#pragma once

namespace seabattle {

struct SeaBattle;

// The view records the game type binds for its 2D screens: the main menu, the in-game page
// host (win and statistics pages), the in-game options, and the short and full configuration.
struct SeaBattleMainMenu {
    using Game = SeaBattle;
};
struct SeaBattleInGameUI {
    using Game = SeaBattle;
};
struct SeaBattleInGameOptionsUI {
    using Game = SeaBattle;
    static constexpr const char* rulesBundle = "seabattle"; // its how-to-play articles
};
struct SeaBattleShortConfigUI {
    using Game = SeaBattle;
};
struct SeaBattleConfigUI {
    using Game = SeaBattle;
};

// The in-game bar holds the options and statistics buttons; the game has none of its own.
struct SeaBattleButtonLayout {
    using Game = SeaBattle;
    enum class CustomButtonType {};
};

} // namespace seabattle
