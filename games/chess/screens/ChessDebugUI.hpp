#pragma once

#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/menus/DebugStatisticsScreen.hpp"

#include <memory>
#include <vector>

namespace chess {

struct Chess;

// A developer's screen that fills the statistics table with generated matches, so that the
// statistics page can be looked at with a long history. No screen of the game presents it.
namespace ChessDebugStatistics {
using TimePoint = ui::DebugStatistics::TimePoint;
// One generated finished match against a bot of random difficulty at each date, one after
// another, in the order given.
void addMatches(const std::vector<TimePoint>& dates, const platform::AppDatabase& database);
} // namespace ChessDebugStatistics

// The shared debug statistics screen over chess's matches: each button closes the in-game sheet
// first, then writes its matches on a worker.
host::ui::View ChessDebugUI(std::shared_ptr<platform::InGameUIDependencies<Chess>> dependencies);

} // namespace chess
