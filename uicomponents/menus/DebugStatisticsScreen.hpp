#pragma once

#include "host/ui/View.hpp"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ui {

// A developer's screen that fills a game's statistics database with generated matches, so
// that its statistics page can be looked at with a long history. No screen of a game opens
// it; its texts are shown as they are.
namespace DebugStatistics {
using TimePoint = std::chrono::system_clock::time_point;

// `now` and each of the `days` days before it, at the same time of day: days + 1 dates.
std::vector<TimePoint> datesBefore(TimePoint now, int days);
// Seven fixed moments of July and August 2024 (GMT).
std::vector<TimePoint> fixedDates();
} // namespace DebugStatistics

// One button of the screen: its plain label and the filling it starts.
struct DebugStatisticsButton {
    std::string label;
    std::function<void()> fill;
};

// "Debug Statistics" and one button per entry ("debugStatistics.0", ".1", ... in order). A button
// calls `closeMenu` first, then runs its filling on a worker, showing its progress until it is done.
host::ui::View DebugStatisticsScreen(std::function<void()> closeMenu,
                                     std::vector<DebugStatisticsButton> buttons);

// "Debug Statistics" and seven buttons: 30, 10 and 5 days, 1, 2 and 3 years back from now, and
// the fixed dates ("debugStatistics.0" to "debugStatistics.6"). Each calls `closeMenu` first
// and then `addMatches` with its dates on a worker, showing its progress until the writes are
// done.
host::ui::View
DebugStatisticsScreen(std::function<void()> closeMenu,
                      std::function<void(const std::vector<DebugStatistics::TimePoint>&)> addMatches);

} // namespace ui
