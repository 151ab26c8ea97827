#include "games/chess/screens/ChessGameBox.hpp"

#include "games/chess/screens/ChessAssets.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/GameBox.hpp"

namespace chess {

host::ui::View ChessGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::ChessTitle(), Games::ChessSubtitle(),
                       ChessAssets::menu.icon().image().resizable().scaledToFit().frame(44, 44),
                       ChessAssets::menu.gameBox().image().resizable(), ui::GameBoxSize::wide);
}

} // namespace chess
