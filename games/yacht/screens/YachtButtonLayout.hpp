#pragma once

#include "games/yacht/session/YachtInGameEvent.hpp"

#include "uicomponents/menus/StatisticsButtonLayout.hpp"

namespace yacht {

struct Yacht;

// Yacht's own button in the in-game bar, after the options button: the statistics page.
struct YachtButtonLayout : ui::StatisticsButtonLayout<Yacht, YachtInGameEvent::stats, "yacht.stats"> {};

} // namespace yacht
