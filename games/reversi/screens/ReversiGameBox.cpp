/*
 * Builds reversi's tile for the game list by handing its title, subtitle and pictures to the
 * shared half-size box.
 */
#include "games/reversi/screens/ReversiScreens.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/MenuPictureViews.hpp"

namespace reversi {

host::ui::View ReversiGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::ReversiTitle(), Games::reversiSubtitle(), ReversiAssets::menu,
                       ui::GameBoxSize::half);
}

} // namespace reversi
