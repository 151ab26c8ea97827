#pragma once

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>

namespace checkers {

struct Checkers;

// A developer's screen that fills checkers' statistics with generated finished matches against
// bots, dated in the past, so that the statistics page has a history to show. No screen of the
// game opens it. Each button closes the in-game sheet first, then writes on a worker.
host::ui::View CheckersDebugUI(std::shared_ptr<platform::InGameUIDependencies<Checkers>> dependencies);

} // namespace checkers
