#include "games/seabattle/screens/SeaBattleGameBox.hpp"

#include "games/seabattle/screens/SeaBattleAssets.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/GameBox.hpp"

namespace seabattle {

host::ui::View SeaBattleGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::SeaBattleTitle(), Games::SeaBattleSubtitle(),
                       SeaBattleAssets::menu.icon().image().resizable().scaledToFit().frame(40, 40),
                       SeaBattleAssets::menu.gameBox().image().resizable(), ui::GameBoxSize::half);
}

} // namespace seabattle
