/*
 * Builds the game list's tile by passing the localized title and subtitle and the menu picture to
 * the shared game box at half size.
 */
#include "games/seabattle/screens/SeaBattleGameBox.hpp"

#include "games/seabattle/screens/SeaBattleAssets.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/MenuPictureViews.hpp"

namespace seabattle {

host::ui::View SeaBattleGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::SeaBattleTitle(), Games::SeaBattleSubtitle(), SeaBattleAssets::menu,
                       ui::GameBoxSize::half);
}

} // namespace seabattle
