/*
 * Fills the shared game box with checkers' title, subtitle and menu pictures at half size, and
 * leaves the layout to ui::GameBox.
 */
#include "games/checkers/screens/CheckersGameBox.hpp"

#include "games/checkers/screens/CheckersAssets.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/MenuPictureViews.hpp"

namespace checkers {

host::ui::View CheckersGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::CheckersTitle(), Games::CheckersSubtitle(), CheckersAssets::menu,
                       ui::GameBoxSize::half);
}

} // namespace checkers
