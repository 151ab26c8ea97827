/*
 * Wraps a pass or win request in its page value and pushes it on the page stack inherited from
 * OverlayGamePages.
 */
#include "games/reversi/game/ReversiOverlayPages.hpp"

namespace reversi {

void ReversiOverlayPages::showPass(std::function<void()> pass) {
    push({ReversiInGamePage::pass{std::move(pass)}});
}

void ReversiOverlayPages::showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                                  const ReversiGameStatistics& stats) {
    push({ReversiInGamePage::win{players, stats}});
}

} // namespace reversi
