/*
 * Decides a match's result from the disc counts alone; the player list only supplies the winner's
 * occupant and name. For example, 33 to 31 gives index 0, and 32 each gives -1.
 */
#include "games/reversi/screens/ReversiWinSummary.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

namespace reversi {

ReversiWinSummary ReversiWinSummary::make(const std::vector<platform::PlayerSlotOccupant>& players,
                                          const ReversiGameStatistics& stats) {
    ReversiWinSummary summary;
    summary.blackDiscs = stats.scoreBlack;
    summary.whiteDiscs = stats.scoreWhite;
    summary.winningPlayerIndex = stats.scoreWhite < stats.scoreBlack   ? 0
                                 : stats.scoreBlack < stats.scoreWhite ? 1
                                                                       : -1;
    // A draw must leave before the cast below, where -1 would become a huge seat number and name
    // an empty seat as winner.
    if (summary.winningPlayerIndex < 0) {
        summary.title = loc::QFString::Result::DrawTitleText();
        return summary;
    }
    const auto seat = static_cast<std::size_t>(summary.winningPlayerIndex);
    summary.winner = seat < players.size() ? players[seat] : platform::PlayerSlotOccupant::none();
    summary.title = ui::winTitle(*summary.winner);
    return summary;
}

} // namespace reversi
