#include "games/checkers/screens/CheckersStatisticsUI.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/menus/StatisticsPanel.hpp"

namespace checkers {

using namespace host::ui;
using platform::AppDatabase;
using ui::StatisticsRows::appendCount;
using Stats = CheckersDatabaseStatistics;

const ui::TwoSeatStatisticsRows<Stats>& checkersStatisticsRows() {
    static const ui::TwoSeatStatisticsRows<Stats> rows{
        "Checkers", [](const AppDatabase& database) {
            ui::StatisticsRows::Rows own;
            appendCount(own, "Checkers.Statistics.Average.Moves", Stats::averageMovesPerMatch(database));
            appendCount(own, "Checkers.Statistics.Average.Captures",
                        Stats::averageCapturesPerMatch(database));
            appendCount(own, "Checkers.Statistics.Average.Crowns", Stats::averageCrownsPerMatch(database));
            appendCount(own, "Checkers.Statistics.Doubles", Stats::doubleJumps(database));
            appendCount(own, "Checkers.Statistics.Triples", Stats::tripleJumps(database));
            appendCount(own, "Checkers.Statistics.Quadruples", Stats::quadJumps(database));
            return own;
        }};
    return rows;
}

View CheckersStatisticsUI(std::shared_ptr<CheckersPageStack> navigation, AppDatabase appDatabase) {
    return ui::DifficultyStatisticsPage(
        CheckersIcon(), checkersStatisticsRows().content("Games.CheckersTitle", std::move(appDatabase)),
        ui::poppingPage(navigation), "checkers.statistics");
}

} // namespace checkers
