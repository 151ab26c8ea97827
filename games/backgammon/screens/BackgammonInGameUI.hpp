#pragma once

#include "games/backgammon/screens/BackgammonInGamePath.hpp"

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>

namespace backgammon {

struct Backgammon;

// The in-game page host the overlay draws over the table: the top page of the match's one page
// stack (a doubling dialog, the win screen or the statistics), or nothing. It owns no stack of
// its own and adds no frame: each page brings its own look and its own way out.
struct BackgammonInGameUI {
    using Game = Backgammon;
    using Path = BackgammonInGamePath;

    std::shared_ptr<BackgammonPageStack> navigation;

    host::ui::View body(std::shared_ptr<platform::InGameUIDependencies<Backgammon>> dependencies) const;
};

// Backgammon's icon where a panel or page shows the game's picture.
host::ui::View BackgammonIcon();

} // namespace backgammon
