#pragma once

#include "games/backgammon/screens/BackgammonInGamePath.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/foundation/QFString.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace backgammon {

// What the win screen shows of a finished match, worked out once.
struct BackgammonWinSummary {
    // Seat 0 when the two totals favour it, else seat 1 (equal totals and any other number of
    // totals included).
    static int winningPlayerIndex(const std::vector<int>& totals);
    // "Round 1", "Round 2" ... one per finished round.
    static std::vector<platform::QFString> roundLabels(const BackgammonRounds& rounds);
    // Per seat: each round's score under its round's label.
    static std::vector<std::vector<std::pair<platform::QFString, std::int64_t>>>
    seatScores(const BackgammonRounds& rounds, std::size_t seats);
    // "You win" for this device's player, else "<name> wins", whatever kind of win it was.
    static platform::QFString title(const platform::PlayerSlotOccupant& winner);
};

// The end of the match over the table: who won, every round's score of both seats with their
// totals and the winner's column lit, restart and back to home, over the win badge. The win
// jingle plays each time it appears. A button runs its closure, then removes the page.
struct BackgammonWinScreenContent {
    BackgammonRounds backgammonGameResults;
    // Seat order: light, then dark.
    std::vector<platform::PlayerSlotOccupant> players;
    std::function<void()> didPressQuit;
    std::function<void()> didPressRestart;
    std::shared_ptr<BackgammonPageStack> navigation;
};
host::ui::View BackgammonWinScreen(BackgammonWinScreenContent content);

} // namespace backgammon
