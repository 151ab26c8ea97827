#pragma once

#include "app/MainMenuView.hpp"

namespace app {

// The card of one game's menu. It hosts the game's own main menu once the game has one; until
// then a short menu offers what every game can do: play alone against the bots, host a session
// for friends ("Play together", which shows the code they type) or join one by its code.
host::ui::View GameMenuView(GameId game, const MainMenuContext& context);

} // namespace app
