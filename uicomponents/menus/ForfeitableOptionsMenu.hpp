#pragma once

#include "host/ui/View.hpp"

#include <functional>
#include <string>

namespace ui {

// The options menu of a match that can be given up: restart and forfeit in the menu. Forfeit
// asks with the forfeit panel, which takes the menu's place (over the table, at the bottom of
// the window), while the match can still be given up; otherwise it only closes the menu.
// Confirming forfeits and closes the menu; cancelling brings the menu back and sends nothing.
// A new menu starts on the menu.
struct ForfeitableOptionsMenuContent {
    host::ui::View titleImage;                                  // the game's icon, atop the panel
    std::function<host::ui::View(host::ui::View buttons)> menu; // the menu holding these buttons
    std::function<bool()> canForfeit;                           // whether the match is still open
    std::function<void()> restart;
    std::function<void()> forfeit; // sends the game's forfeit
    std::function<void()> dismissMenu;
    std::string game; // names the forfeit button "<game>.forfeit.ask"
};
host::ui::View ForfeitableOptionsMenu(ForfeitableOptionsMenuContent content);

} // namespace ui
