#pragma once

#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <chrono>
#include <memory>
#include <vector>

namespace reversi {

struct Reversi;

// A developer's screen that fills the statistics database with generated matches, so that the
// statistics page can be looked at with many figures. No screen of the game presents it.
namespace ReversiDebugStatistics {
using TimePoint = std::chrono::system_clock::time_point;

// `now` and each of the `days` days before it, at the same time of day: days + 1 dates.
std::vector<TimePoint> datesBefore(TimePoint now, int days);
// Seven fixed moments of July and August 2024 (GMT).
std::vector<TimePoint> fixedDates();
// One generated finished match against a bot of random difficulty at each date, one after another.
void addMatches(const std::vector<TimePoint>& dates, const platform::AppDatabase& database);
} // namespace ReversiDebugStatistics

// "Debug Statistics" and seven buttons: 30, 10 and 5 days, 1, 2 and 3 years, and the fixed dates.
// Each closes the in-game sheet first, then writes its matches on a worker.
host::ui::View ReversiDebugUI(std::shared_ptr<platform::InGameUIDependencies<Reversi>> dependencies);

} // namespace reversi
