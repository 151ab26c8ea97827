#include "games/reversi/screens/ReversiStatisticsUI.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/menus/StatisticsPanel.hpp"

namespace reversi {

using namespace host::ui;
using platform::AppDatabase;
using ui::StatisticsRows::appendCount;
using Stats = ReversiDatabaseStatistics;

const ui::TwoSeatStatisticsRows<Stats>& reversiStatisticsRows() {
    static const ui::TwoSeatStatisticsRows<Stats> rows{
        "Reversi", [](const AppDatabase& database) {
            ui::StatisticsRows::Rows own;
            appendCount(own, "Reversi.Statistics.Average.Score", Stats::averageScorePerMatch(database));
            appendCount(own, "Reversi.Statistics.Average.Flips", Stats::averageFlipsPerMatch(database));
            return own;
        },
        // The percentages stand as plain numbers: "33".
        false};
    return rows;
}

View ReversiStatisticsUI(std::shared_ptr<ReversiPageStack> navigation, AppDatabase appDatabase) {
    return ui::DifficultyStatisticsPage(
        ReversiIcon(), reversiStatisticsRows().content("Games.ReversiTitle", std::move(appDatabase)),
        ui::poppingPage(navigation), "reversi.statistics");
}

} // namespace reversi
