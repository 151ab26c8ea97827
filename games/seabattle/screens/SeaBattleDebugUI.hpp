#pragma once

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>

namespace seabattle {

struct SeaBattle;

// A developer's screen that fills the sea battle's statistics with made-up finished matches,
// dated today and in the past, so that the statistics page has a history to show. No screen of
// the game opens it. Each button closes the in-game sheet first, then writes on a worker.
host::ui::View SeaBattleDebugUI(std::shared_ptr<platform::InGameUIDependencies<SeaBattle>> dependencies);

} // namespace seabattle
