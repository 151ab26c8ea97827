/*
 * Reduces a finished match to what the win page prints.
 */
#include "games/seabattle/screens/SeaBattleWinSummary.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

namespace seabattle {

SeaBattleWinSummary SeaBattleWinSummary::make(const std::vector<platform::PlayerSlotOccupant>& players,
                                              const SeaBattleGameStatistics& statistics) {
    SeaBattleWinSummary summary;
    // The missile figures are copied before the winner is looked at, so a match without a winner
    // shows them too.
    summary.missilesFired[0] = statistics.missilesFiredWhite;
    summary.missilesFired[1] = statistics.missilesFiredBlack;
    summary.missilesHit[0] = statistics.missilesHitWhite;
    summary.missilesHit[1] = statistics.missilesHitBlack;
    const std::int64_t winner = statistics.winnerIndex;
    // Both bounds are checked before the index is used on the list. With 2 players, 0 and 1 pass,
    // while -1, 2 and 5 get the neutral title and leave winnerIndex at -1.
    if (winner < 0 || winner >= static_cast<std::int64_t>(players.size())) {
        summary.title = loc::QFString::Result::DrawTitleText();
        return summary;
    }
    summary.winnerIndex = winner;
    summary.winner = players[static_cast<std::size_t>(winner)];
    summary.title = ui::winTitle(*summary.winner);
    return summary;
}

} // namespace seabattle
