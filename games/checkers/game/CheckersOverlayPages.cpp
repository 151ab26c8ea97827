#include "games/checkers/game/CheckersOverlayPages.hpp"

namespace checkers {

void CheckersOverlayPages::showWin(const CheckersMatchEnd& end) {
    push({CheckersInGamePage::winscreen{end.winners, end.players, end.statistics, end.reason}});
}

void CheckersOverlayPages::showStatistics() {
    push({CheckersInGamePage::statisticsScreen{}});
}

void CheckersOverlayPages::close() {
    closePages();
}

} // namespace checkers
