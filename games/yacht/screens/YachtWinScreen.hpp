#pragma once

#include "games/yacht/screens/YachtInGameUI.hpp"

#include "platform/contract/QFString.hpp"
#include "uicomponents/ScoreTables.hpp"
#include "uicomponents/WinScreen.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace yacht {

// The header: one winner (the engine's rule: the highest total) is named, "Result.WinSoloTitleText"
// for this device's player, else "Result.WinOtherTitleText" with its name, in its colour and
// picture; a shared top total, no scores, or a winner nobody holds make a draw.
ui::MatchOutcome yachtMatchOutcome(const std::map<std::int64_t, platform::PlayerSlotOccupant>& players,
                                   const std::map<std::int64_t, YachtScoreSheet>& scores);
// The table's rows: the twelve categories' names, "Scores.OnesText" ... "Scores.YachtText".
std::vector<platform::QFString> yachtCategoryRowKeys();
// One column per seat of `players` in seat order: its marked points; the total is their sum.
// Seats only in `scores` get no column; a seat without scores has an empty column.
std::vector<ui::PlayerResult>
yachtPlayerResults(const std::map<std::int64_t, platform::PlayerSlotOccupant>& players,
                   const std::map<std::int64_t, YachtScoreSheet>& scores);

// The end of a match over the table: the result header, every seat's points per category with
// the totals (the highest total lit), play again and back to home, over the win badge. Each
// button sends its event and then takes the page off without animation. The shared win jingle
// plays each time it appears.
host::ui::View YachtWinScreen(std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies,
                              YachtInGamePage::winScreen page, std::shared_ptr<YachtPageStack> navigation);

} // namespace yacht
