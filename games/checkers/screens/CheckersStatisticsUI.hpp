#pragma once

#include "games/checkers/screens/CheckersInGameUI.hpp"
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/LabelData.hpp"
#include "uicomponents/menus/TwoSeatStatisticsRows.hpp"

#include <memory>

namespace checkers {

// The rows of the statistics page, read from checkers' statistics one query after another: the
// shared two-seat rows (played, won, drawn, win percentage, in total and per bot difficulty),
// and after the totals the average moves, captures and crowns and the double, triple and
// quadruple jumps. A figure the database cannot answer leaves its row out; the order of the
// rows never changes.
const ui::TwoSeatStatisticsRows<CheckersDatabaseStatistics>& checkersStatisticsRows();

// The lifetime statistics of this device's player in a bottom panel over the table: the
// title, the totals, and a fold-out per bot difficulty, read afresh (on a worker) each time a
// block appears. Its close chevron pops the page off `navigation`.
host::ui::View CheckersStatisticsUI(std::shared_ptr<CheckersPageStack> navigation,
                                    platform::AppDatabase appDatabase);

} // namespace checkers
