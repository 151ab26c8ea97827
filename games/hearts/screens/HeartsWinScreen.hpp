#pragma once

#include "games/hearts/rules/HeartsScoreLedger.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"
#include "uicomponents/ScoreTables.hpp"
#include "uicomponents/WinScreen.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace hearts {

// What the win page is built from; the page host fills it from the `winScreen` page.
struct HeartsWinScreenContent {
    ScoreLedgerRoundup scoreLedgerRoundup;
    std::vector<std::int64_t> winnerSlots;
    // Occupants in seat order.
    std::vector<platform::PlayerSlotOccupant> players;
    std::function<void()> didPressQuit;
};

// The header: one winner is named ("Result.WinSoloTitleText" for this device's player, else
// "Result.WinOtherTitleText" with the winner's name) in its colour and picture; several winners,
// none, or a winning seat nobody holds make a draw.
ui::MatchOutcome heartsMatchOutcome(const std::vector<platform::PlayerSlotOccupant>& players,
                                    const std::vector<std::int64_t>& winnerSlots);
// The table's rows, one per round: "Hearts.Rounds" with the round's number from 1.
std::vector<platform::QFString> heartsRoundRows(const ScoreLedgerRoundup& roundup);
// One column per seat in seat order: its points in every round; the total is their sum.
std::vector<ui::PlayerResult> heartsPlayerResults(const ScoreLedgerRoundup& roundup,
                                                  const std::vector<platform::PlayerSlotOccupant>& players);

// The end of a match over the table: the result header, every seat's points per round with the
// totals (the lowest total wins, its columns lit), and back to home, over the win badge. The
// shared win jingle plays each time it appears.
host::ui::View HeartsWinScreen(HeartsWinScreenContent content);

} // namespace hearts
