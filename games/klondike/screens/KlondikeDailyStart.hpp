#pragma once

#include "games/klondike/session/Klondike.hpp"

#include "host/json/Date.hpp"
#include "platform/ingame/GameMenuModel.hpp"

namespace klondike {

// The start of today's daily challenge, from the game's menu and from the application's daily
// menu alike: today's saved daily game when there is one (with its own settings, the local
// player alone at the table), otherwise today's deal with the stored theme and tap mode, one-card
// draw and standard scoring. Sends exactly one start, except when the daily slot holds a save
// that cannot be read and may be today's: then it starts nothing, keeps the save and has the
// player told (`tellUnreadableSave`). A saved daily game of another day, or a save in the daily slot that is
// no daily game, is left where it is and not resumed.
void playDaily(const platform::GameMenuUIDependencies<Klondike>& dependencies,
               host::Date now = host::Date::now());

// The configuration of a new daily challenge on the day, over the stored settings.
KlondikeGameConfiguration dailyConfiguration(const KlondikeGameConfiguration& stored, std::int64_t dayNumber);

} // namespace klondike
