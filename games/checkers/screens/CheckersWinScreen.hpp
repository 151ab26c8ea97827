#pragma once

#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/screens/CheckersInGameUI.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"
#include "uicomponents/ScoreTables.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace checkers {

// What the win page shows, computed once from the page's three lists.
struct CheckersWinScreenContent {
    // The figures' labels in their given order.
    std::vector<platform::QFString> rowLabels;
    // Seat 0's column holds the white counts, seat 1's the black counts.
    std::vector<ui::PlayerResult> playerResults;
    std::vector<platform::PlayerSlotOccupant> winnerPlayers;
    std::vector<platform::PlayerSlotOccupant> players;
    // The single winner; nothing for a draw (no winner, or more than one).
    std::optional<platform::PlayerSlotOccupant> winner;
    // "Result.WinSoloTitleText" for a local winner, "Result.WinOtherTitleText" with the
    // winner's name for any other, "Result.DrawTitleText" for a draw.
    platform::QFString headline = platform::QFString::empty();
    // The seats (ascending) among the winners: their columns are lit.
    std::vector<int> highlightIndexes;

    // `players` in seat order; seats missing from the list count as empty.
    static CheckersWinScreenContent make(const std::vector<platform::PlayerSlotOccupant>& winnerPlayers,
                                         const std::vector<platform::PlayerSlotOccupant>& players,
                                         const std::vector<CheckersStatistic>& statistics);
};

// The end of a match over the table: the winner's badge and headline (or the draw), the two
// seats' figures with the winners' columns lit, and restart and back to home over the turning
// win badge. Each button takes the page off `navigation` without animation, then sends its
// event. The shared win jingle plays each time it appears; one that cannot be played is
// logged and the page shows silently.
host::ui::View CheckersWinScreen(CheckersWinScreenContent content,
                                 std::shared_ptr<CheckersPageStack> navigation,
                                 std::function<void(platform::InGameUiEvent<Checkers>)> send);

} // namespace checkers
