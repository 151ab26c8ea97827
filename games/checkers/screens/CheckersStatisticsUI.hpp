#pragma once

#include "games/checkers/screens/CheckersInGameUI.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/LabelData.hpp"

#include <memory>
#include <vector>

namespace checkers {

// The rows of the statistics page, read from checkers' statistics. A figure the database
// cannot give (no database, a failed read) leaves its row out; the others keep their order.
// Counts and averages are whole numbers, percentages whole numbers without a sign.
namespace CheckersStatisticsRows {
using Rows = std::vector<ui::LabelDataInstance>;
// Matches played.
Rows totalsHeader(const platform::AppDatabase& database);
// Won, drawn, win rate, average moves, captures and crowns, double, triple and quadruple jumps.
Rows totals(const platform::AppDatabase& database);
// Matches played against bots of that difficulty.
Rows difficultyHeader(const platform::AppDatabase& database, const platform::EmberwickAIConfiguration& difficulty);
// Won, drawn and win rate against bots of that difficulty.
Rows difficulty(const platform::AppDatabase& database, const platform::EmberwickAIConfiguration& difficulty);
} // namespace CheckersStatisticsRows

// The lifetime statistics of this device's player in a bottom panel over the table: the
// title, the totals, and a fold-out per bot difficulty, read afresh (on a worker) each time a
// block appears. Its close chevron pops the page off `navigation`.
host::ui::View CheckersStatisticsUI(std::shared_ptr<CheckersPageStack> navigation, platform::AppDatabase appDatabase);

} // namespace checkers
