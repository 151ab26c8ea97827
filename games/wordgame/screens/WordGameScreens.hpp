#pragma once

// The view records the word game binds for its 2D screens; their bodies are built by the
// screens of this folder.

#include "games/wordgame/screens/WordGameButtonLayout.hpp"
#include "games/wordgame/screens/WordGameInGameUI.hpp"

#include "host/ui/View.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>
#include <vector>

namespace wordgame {

struct WordGame;

// The game's own main menu (its view is `WordGameMainMenuView`, games/wordgame/screens/WordGameMainMenu.hpp).
struct WordGameMainMenu {
    using Game = WordGame;
};

// The options menu: a button that opens the hint panel, and the how-to-play articles.
struct WordGameInGameOptionsUI {
    using Game = WordGame;
    static constexpr const char* rulesBundle = "wordgame";

    // The bundle's "Icon", in the menu's title bar.
    static host::ui::View titleImage();

    static host::ui::View buttons(std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies);
};

// The word game has nothing to configure outside its own menu: this view has no body, so the
// lobby shows neither a configuration nor an options button for it.
struct WordGameConfigUI {
    using Game = WordGame;
};

} // namespace wordgame
