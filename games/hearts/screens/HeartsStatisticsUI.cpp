#include "games/hearts/screens/HeartsStatisticsUI.hpp"

#include "games/hearts/session/Hearts.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/menus/DatabaseStatisticsPanel.hpp"

#include <functional>
#include <optional>

namespace hearts {

using namespace host::ui;

namespace {

using Statistics = HeartsDatabaseStatistics;
using Figure = decltype(ui::StatisticsRow::figure);

template <typename T> Figure decimal(std::optional<T> (*query)(const platform::AppDatabase&)) {
    return [query](const platform::AppDatabase& db) {
        return ui::decimalFigure(query(db));
    };
}
// The win rate is a fraction; the page shows it as a number of percent (one win in three: 33.33).
Figure percentOfWins() {
    return [](const platform::AppDatabase& db) {
        const auto rate = Statistics::winRate(db);
        return rate ? std::optional(ui::percentFigure(static_cast<double>(*rate))) : std::nullopt;
    };
}
Figure placement(std::int64_t place) {
    return [place](const platform::AppDatabase& db) {
        return ui::decimalFigure(Statistics::matchesAtPlacement(db, place));
    };
}

} // namespace

std::vector<ui::LabelDataInstance> heartsHeaderStats(const platform::AppDatabase& database) {
    return ui::statisticsRows(database, {{"Menu.Stats.GamesWon", decimal(&Statistics::matchesWon)},
                                         {"Menu.Stats.WinPercentage", percentOfWins()},
                                         {"Menu.Stats.Score.Avg", decimal(&Statistics::averageScore)}});
}

std::vector<ui::LabelDataInstance> heartsAllStats(const platform::AppDatabase& database) {
    return ui::statisticsRows(database,
                              {{"Menu.Stats.GamesPlayed", decimal(&Statistics::matchesPlayed)},
                               {"Menu.Stats.GamesWon", decimal(&Statistics::matchesWon)},
                               {"Menu.Stats.WinPercentage", percentOfWins()},
                               {"Menu.Stats.Placement.First", placement(0)},
                               {"Menu.Stats.Placement.Second", placement(1)},
                               {"Menu.Stats.Placement.Thrid", placement(2)},
                               {"Menu.Stats.Placement.Forth", placement(3)},
                               {"Hearts.Stats.ShootTheMoon", decimal(&Statistics::shootTheMoonCount)},
                               {"Menu.Stats.Score.Low", decimal(&Statistics::lowestScore)},
                               {"Menu.Stats.Score.Avg", decimal(&Statistics::averageScore)},
                               {"Menu.Stats.Score.High", decimal(&Statistics::highestScore)},
                               {"Hearts.Stats.Rounds.Played", decimal(&Statistics::roundsPlayed)},
                               {"Hearts.Stats.Rounds.Won", decimal(&Statistics::roundsWon)},
                               {"Hearts.Stats.HandsTaken", decimal(&Statistics::totalHandsTaken)}});
}

View HeartsStatisticsUI(std::shared_ptr<platform::InGameUIDependencies<Hearts>> dependencies,
                        std::shared_ptr<HeartsPageStack> navigation) {
    return ui::statisticsPanel(HeartsIcon(), dependencies->appDatabase, &heartsHeaderStats, &heartsAllStats,
                               ui::poppingPage(navigation), "hearts.stats.page");
}

} // namespace hearts
