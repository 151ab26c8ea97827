#pragma once

#include "app/GameList.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"

namespace app {

// Tells the analytics session that the player opened the game's menu from the game list.
void trackGameMenuScreenView(platform::AnalyticsSessionContext& analytics, GameId game);
// Tells the analytics session that the player reached a screen of the game's menus.
void trackGameScreenView(platform::AnalyticsSessionContext& analytics, GameId game,
                         const platform::AnalyticsScreen& screen);

} // namespace app
