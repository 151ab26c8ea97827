/*
 * Supplies the labels and queries for checkers' statistics and puts them on the shared statistics
 * page. The row description holds no database: it is handed one when the content is made, and the
 * queries run against that.
 */
#include "games/checkers/screens/CheckersStatisticsUI.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/StatisticsPanel.hpp"

namespace checkers {

using namespace host::ui;
using platform::AppDatabase;
using ui::StatisticsRows::appendCount;
using Stats = CheckersDatabaseStatistics;
namespace Keys = loc::QFString::Checkers::Statistics;

// Built on the first call and kept for the rest of the program, so callers may hold on to the
// reference.
const ui::TwoSeatStatisticsRows<Stats>& checkersStatisticsRows() {
    // The labels are matched by position: four for the totals, then four for a difficulty, each in
    // the order played, won, drawn, win percentage. Swapping two would mislabel figures without a
    // compile error.
    static const ui::TwoSeatStatisticsRows<Stats> rows{
        {Keys::Total::MatchesPlayed(), Keys::Total::MatchesWon(), Keys::Total::MatchesDraw(),
         Keys::Total::WinPercentage(), Keys::Difficulty::MatchesPlayed(), Keys::Difficulty::MatchesWon(),
         Keys::Difficulty::MatchesDraw(), Keys::Difficulty::WinPercentage()},
        [](const AppDatabase& database) {
            // The order of these calls is the order of the rows on the page.
            ui::StatisticsRows::Rows own;
            appendCount(own, Keys::Average::Moves(), Stats::averageMovesPerMatch(database));
            appendCount(own, Keys::Average::Captures(), Stats::averageCapturesPerMatch(database));
            appendCount(own, Keys::Average::Crowns(), Stats::averageCrownsPerMatch(database));
            appendCount(own, Keys::Doubles(), Stats::doubleJumps(database));
            appendCount(own, Keys::Triples(), Stats::tripleJumps(database));
            appendCount(own, Keys::Quadruples(), Stats::quadJumps(database));
            return own;
        }};
    return rows;
}

View CheckersStatisticsUI(std::shared_ptr<CheckersPageStack> navigation, AppDatabase appDatabase) {
    return ui::DifficultyStatisticsPage(
        CheckersIcon(),
        checkersStatisticsRows().content(loc::QFString::Games::CheckersTitle(), std::move(appDatabase)),
        ui::poppingPage(navigation), "checkers.statistics");
}

} // namespace checkers
