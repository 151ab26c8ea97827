#pragma once

#include "games/hearts/session/HeartsInGameEvent.hpp"

#include "uicomponents/menus/StatisticsButtonLayout.hpp"

namespace hearts {

struct Hearts;

// Hearts' own button in the in-game bar, after the options button: the statistics page.
struct HeartsButtonLayout : ui::StatisticsButtonLayout<Hearts, HeartsInGameEvent::stats, "hearts.stats"> {};

} // namespace hearts
