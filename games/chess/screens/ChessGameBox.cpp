/*
 * Builds the game list's tile by passing chess's texts and pictures to the shared game box in its
 * wide size.
 */
#include "games/chess/screens/ChessGameBox.hpp"

#include "games/chess/screens/ChessAssets.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/MenuPictureViews.hpp"

namespace chess {

host::ui::View ChessGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::ChessTitle(), Games::ChessSubtitle(), ChessAssets::menu, ui::GameBoxSize::wide);
}

} // namespace chess
