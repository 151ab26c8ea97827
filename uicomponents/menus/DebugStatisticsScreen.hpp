#pragma once

#include "host/ui/View.hpp"

#include <functional>
#include <string>
#include <vector>

namespace ui {

// One button of the developer's statistics screen: its plain label and the filling it starts.
struct DebugStatisticsButton {
    std::string label;
    std::function<void()> fill;
};

// A developer's screen titled "Debug Statistics" that fills a game's statistics tables with
// invented matches, so that its statistics page can be looked at with many figures. A button
// calls `dismissMenu` first, then runs its filling on a worker, showing progress meanwhile. Each
// button's identifier is "debug." and its label.
host::ui::View DebugStatisticsScreen(std::function<void()> dismissMenu, std::vector<DebugStatisticsButton> buttons);

} // namespace ui
