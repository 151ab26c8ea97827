#pragma once

#include "games/wordgamecore/State.hpp"

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>

namespace wordgame {

struct WordGame;

// What covers the typewriter for one state of the puzzle: the hint panel, the week's
// statistics, the end-of-day screen, or nothing. A new one is made for every state shown.
struct WordGameInGameUI {
    using Game = WordGame;

    wordgamecore::AllLanguageState state;

    host::ui::View body(std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies) const;
};

} // namespace wordgame
