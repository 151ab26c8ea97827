#pragma once

#include "games/backgammon/screens/BackgammonInGamePath.hpp"

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/menus/InGamePageHost.hpp"

#include <memory>

namespace backgammon {

struct Backgammon;

// Backgammon's page host on the in-game overlay: a doubling dialog, the win screen or the
// statistics. It adds no frame and does not close the overlay when the last page goes: each
// page brings its own look and its own way out.
struct BackgammonInGameUI : ui::InGamePageHost<Backgammon, BackgammonInGamePath> {
    host::ui::View body(std::shared_ptr<Dependencies> dependencies) const;
};

// Backgammon's icon where a panel or page shows the game's picture.
host::ui::View BackgammonIcon();

} // namespace backgammon
