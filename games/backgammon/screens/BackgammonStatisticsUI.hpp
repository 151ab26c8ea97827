#pragma once

#include "games/backgammon/screens/BackgammonInGamePath.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/LabelData.hpp"

#include <memory>
#include <vector>

namespace backgammon {

// The local player's lifetime figures. A figure the database cannot give is left out; the
// rows after it follow.
struct BackgammonLifetimeStatistics {
    // Matches won, win rate, average score.
    static std::vector<ui::LabelDataInstance> headerRows(const platform::AppDatabase& database);
    // The 25 lines of the list, matches played first, average cube value last.
    static std::vector<ui::LabelDataInstance> listRows(const platform::AppDatabase& database);
};

// The statistics page: a bottom panel whose chevron pops it, holding the game's title over the
// header cards and the list.
host::ui::View BackgammonStatisticsUI(platform::AppDatabase database,
                                      std::shared_ptr<BackgammonPageStack> navigation);

} // namespace backgammon
