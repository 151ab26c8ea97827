#include "games/backgammon/screens/BackgammonGameBox.hpp"

#include "games/backgammon/screens/BackgammonAssets.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/GameBox.hpp"

namespace backgammon {

host::ui::View BackgammonGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::BackgammonTitle(), Games::backgammonSubtitle(),
                       BackgammonAssets::menu.icon().image().resizable().scaledToFit().frame(40, 40),
                       BackgammonAssets::menu.gameBox().image().resizable(), ui::GameBoxSize::half);
}

} // namespace backgammon
