/*
 * Opens the win page for a finished match, working out the winning seats from the roundup's totals
 * so that the caller need not supply them.
 */
#include "games/hearts/game/HeartsOverlayPages.hpp"

#include "games/hearts/rules/HeartsWinners.hpp"

namespace hearts {

void HeartsOverlayPages::showWin(const std::vector<platform::PlayerSlotOccupant>& seats,
                                 const ScoreLedgerRoundup& roundup) {
    push({HeartsInGamePage::winScreen{roundup, winningSeats(roundup.totals), seats}});
}

} // namespace hearts
