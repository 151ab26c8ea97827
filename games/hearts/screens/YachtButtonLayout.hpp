#pragma once

#include "games/hearts/session/HeartsInGameEvent.hpp"

#include "uicomponents/menus/StatisticsButtonLayout.hpp"

namespace hearts {

struct Hearts;

// Hearts' in-game bar: the options button, then its own button, the statistics page. The name
// is the one the game type has always bound for its bar; it is hearts' own layout, in hearts'
// namespace.
struct YachtButtonLayout : ui::StatisticsButtonLayout<Hearts, HeartsInGameEvent::stats, "hearts.stats"> {};

// The only game-specific button of the bar.
using HeartsCustomButton = YachtButtonLayout::CustomButtonType;

} // namespace hearts
