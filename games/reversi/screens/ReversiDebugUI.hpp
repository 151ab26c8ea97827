#pragma once

#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/menus/DebugStatisticsScreen.hpp"

#include <chrono>
#include <memory>
#include <vector>

namespace reversi {

struct Reversi;

// A developer's screen that fills the statistics database with generated matches, so that the
// statistics page can be looked at with many figures. No screen of the game presents it.
namespace ReversiDebugStatistics {
using TimePoint = ui::DebugStatistics::TimePoint;
using ui::DebugStatistics::datesBefore;
using ui::DebugStatistics::fixedDates;
// One generated finished match against a bot of random difficulty at each date, one after another.
void addMatches(const std::vector<TimePoint>& dates, const platform::AppDatabase& database);
} // namespace ReversiDebugStatistics

// The shared debug statistics screen over reversi's matches: each button closes the in-game
// sheet first, then writes its matches on a worker.
host::ui::View ReversiDebugUI(std::shared_ptr<platform::InGameUIDependencies<Reversi>> dependencies);

} // namespace reversi
