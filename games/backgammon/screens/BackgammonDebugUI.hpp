#pragma once

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>

namespace backgammon {

struct Backgammon;

// A developer's screen that fills the statistics tables with invented, completed matches: one a
// day over the last 30, 10 or 5 days or 1, 2 or 3 years, or at a list of custom dates (empty, so
// that button adds nothing). No screen of the game presents it; it belongs inside a running
// match, whose in-game menu it closes when a button acts.
host::ui::View BackgammonDebugUI(std::shared_ptr<platform::InGameUIDependencies<Backgammon>> dependencies);

} // namespace backgammon
