#pragma once

#include "games/reversi/screens/ReversiInGameUI.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/LabelData.hpp"
#include "uicomponents/menus/TwoSeatStatisticsRows.hpp"

#include <memory>

namespace reversi {

// The rows of the statistics page, read from reversi's statistics one query after another: the
// shared two-seat rows (played, won, drawn, win percentage, in total and per bot difficulty),
// and after the totals the average score and flips. A figure the database cannot answer leaves
// its row out; the order of the rows never changes.
const ui::TwoSeatStatisticsRows<ReversiDatabaseStatistics>& reversiStatisticsRows();

// The lifetime statistics of this device's player, a page of the in-game page stack: the
// totals, then one closed section per bot difficulty. The figures are read anew each time a
// section comes on screen; the panel's chevron pops the page.
host::ui::View ReversiStatisticsUI(std::shared_ptr<ReversiPageStack> navigation,
                                   platform::AppDatabase appDatabase);

} // namespace reversi
