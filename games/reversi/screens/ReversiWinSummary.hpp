#pragma once

#include "games/reversi/rules/ReversiGameStatistics.hpp"

#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"

#include <optional>
#include <vector>

namespace reversi {

// What the win page shows of a finished match: who won (or a draw), the header's text, the two
// disc counts in seat order, and where the winner's column is highlighted.
struct ReversiWinSummary {
    // 0 when black (seat 0) has more discs, 1 when white has, -1 for equal counts.
    int winningPlayerIndex = -1;
    // The winner's occupant; nothing for a draw.
    std::optional<platform::PlayerSlotOccupant> winner;
    // "Result.DrawTitleText", "Result.WinSoloTitleText" when this device's player won, else
    // "Result.WinOtherTitleText" with the winner's display name.
    platform::QFString title = platform::QFString::empty();
    int blackDiscs = 0;
    int whiteDiscs = 0;

    // The highlight's column offset over the score table: 1 black, 0 white, 2 a draw.
    double columnOffset() const { return 1.0 - winningPlayerIndex; }

    // Occupants in seat order, black first. Seats beyond the list count as empty.
    static ReversiWinSummary make(const std::vector<platform::PlayerSlotOccupant>& players,
                                  const ReversiGameStatistics& stats);
};

} // namespace reversi
