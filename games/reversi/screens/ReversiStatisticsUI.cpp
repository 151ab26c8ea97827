/*
 * Defines the rows of reversi's statistics page and the page that shows them. The shared two-seat
 * rows do the common queries, and the lambda given to them adds reversi's own averages.
 */
#include "games/reversi/screens/ReversiStatisticsUI.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/StatisticsPanel.hpp"

namespace reversi {

using namespace host::ui;
using platform::AppDatabase;
using ui::StatisticsRows::appendCount;
using Stats = ReversiDatabaseStatistics;
namespace Keys = loc::QFString::Reversi::Statistics;

const ui::TwoSeatStatisticsRows<Stats>& reversiStatisticsRows() {
    // Built once, on the first call, and shared by later ones. The labels are matched by position:
    // four for the totals, then four per difficulty, both as played, won, drawn, percentage.
    // Swapping two would mislabel figures without a compile error.
    static const ui::TwoSeatStatisticsRows<Stats> rows{
        {Keys::Total::MatchesPlayed(), Keys::Total::MatchesWon(), Keys::Total::MatchesDraw(),
         Keys::Total::WinPercentage(), Keys::Difficulty::MatchesPlayed(), Keys::Difficulty::MatchesWon(),
         Keys::Difficulty::MatchesDraw(), Keys::Difficulty::WinPercentage()},
        [](const AppDatabase& database) {
            ui::StatisticsRows::Rows own;
            appendCount(own, Keys::Average::Score(), Stats::averageScorePerMatch(database));
            appendCount(own, Keys::Average::Flips(), Stats::averageFlipsPerMatch(database));
            return own;
        },
        // The percentages stand as plain numbers: "33".
        false};
    return rows;
}

View ReversiStatisticsUI(std::shared_ptr<ReversiPageStack> navigation, AppDatabase appDatabase) {
    return ui::DifficultyStatisticsPage(
        ReversiIcon(),
        reversiStatisticsRows().content(loc::QFString::Games::ReversiTitle(), std::move(appDatabase)),
        ui::poppingPage(navigation), "reversi.statistics");
}

} // namespace reversi
