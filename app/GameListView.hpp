#pragma once

#include "app/GameList.hpp"
#include "host/ui/View.hpp"

#include <functional>

namespace app {

// What the game list asks of the main menu.
struct GameListActions {
    std::function<void(GameId)> openGameMenu;
    std::function<void()> openOptions;
    std::function<void()> openDaily;
    // Runs each time the list comes on screen (menu music, the consent question's counter).
    std::function<void()> onAppear;
};

// The root of the main menu: the logo and one tile per game in a scrolling column at most 400
// points wide, over the room's background, with the menu bar of two round buttons laid over it:
// along the trailing edge on a wide landscape window, along the bottom otherwise.
host::ui::View GameListView(GameListActions actions);

// The height of the bottom bar and the width of the side bar.
inline constexpr double menuBarThickness = 90;

} // namespace app
