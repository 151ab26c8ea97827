#pragma once

namespace wordgame {

struct WordGame;

// The view records the game type binds for its 2D screens.

// The in-game bar: the options button, statistics, the daily leaderboard and the hint.
struct WordGameButtonLayout {
    using Game = WordGame;
    enum class CustomButtonType {};
};
// The main menu with its language choice.
struct WordGameMainMenu {
    using Game = WordGame;
};
// The in-game page host: the hint panel, the day summary and statistics over the table.
struct WordGameInGameUI {
    using Game = WordGame;
};
struct WordGameInGameOptionsUI {
    using Game = WordGame;
};
// The language choice, in the game list's short form and in full (the same view).
struct WordGameConfigUI {
    using Game = WordGame;
};

} // namespace wordgame
