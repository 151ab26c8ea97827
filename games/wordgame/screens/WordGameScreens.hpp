#pragma once

// The view records the word game binds for its 2D screens; their bodies are built by the
// screens of this folder.

#include "games/wordgamecore/State.hpp"

#include "host/ui/View.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>
#include <vector>

namespace wordgame {

struct WordGame;

// The in-game bar: statistics, the daily leaderboard and the hint, before the options button.
struct WordGameButtonLayout {
    using Game = WordGame;
    enum class CustomButtonType {};

    static std::vector<host::ui::View> buttons(std::shared_ptr<platform::GameButtonController<WordGame>> controller,
                                               std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies);
};

// The game's own main menu (its view is `WordGameMainMenuView`, games/wordgame/screens/WordGameMainMenu.hpp).
struct WordGameMainMenu {
    using Game = WordGame;
};

// What covers the typewriter for one state of the puzzle: the hint panel, the week's
// statistics, the end-of-day screen, or nothing. A new one is made for every state shown.
struct WordGameInGameUI {
    using Game = WordGame;

    wordgamecore::AllLanguageState state;

    host::ui::View body(std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies) const;
};

// The options menu: a button that opens the hint panel, and the how-to-play articles.
struct WordGameInGameOptionsUI {
    using Game = WordGame;
    static constexpr const char* rulesBundle = "wordgame";

    static host::ui::View buttons(std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies);
};

// The word game has nothing to configure outside its own menu: this view has no body, so the
// lobby shows neither a configuration nor an options button for it.
struct WordGameConfigUI {
    using Game = WordGame;
};

} // namespace wordgame
