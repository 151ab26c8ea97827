/*
 * Puts a finished match's winners, players and statistics on one pushed win page.
 */
#include "games/checkers/game/CheckersOverlayPages.hpp"

namespace checkers {

void CheckersOverlayPages::showWin(const CheckersMatchEnd& end) {
    push({CheckersInGamePage::winscreen{end.winners, end.players, end.statistics}});
}

} // namespace checkers
