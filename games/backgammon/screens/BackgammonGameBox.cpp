/*
 * Hands the title, the subtitle and the menu picture to the shared game box at half size, which
 * does all the layout.
 */
#include "games/backgammon/screens/BackgammonGameBox.hpp"

#include "games/backgammon/screens/BackgammonAssets.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/MenuPictureViews.hpp"

namespace backgammon {

host::ui::View BackgammonGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::BackgammonTitle(), Games::backgammonSubtitle(), BackgammonAssets::menu,
                       ui::GameBoxSize::half);
}

} // namespace backgammon
