#include "games/reversi/screens/ReversiStatisticsUI.hpp"

#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/menus/DifficultyStatisticsPage.hpp"

#include <cstdint>
#include <optional>

namespace reversi {

using namespace host::ui;
using platform::AppDatabase;
using platform::EmberwickAIConfiguration;
using Rows = std::vector<ui::LabelDataInstance>;
using ui::StatisticsRows::appendCount;
using ui::StatisticsRows::appendPercentage;
using Stats = ReversiDatabaseStatistics;

namespace {

std::optional<std::int64_t> matchesPlayedOn(const AppDatabase& database, const EmberwickAIConfiguration& difficulty) {
    if (difficulty == EmberwickAIConfiguration::easy())
        return Stats::easyMatchesPlayed(database);
    if (difficulty == EmberwickAIConfiguration::medium())
        return Stats::mediumMatchesPlayed(database);
    return Stats::hardMatchesPlayed(database);
}

} // namespace

namespace ReversiStatisticsRows {

Rows totalsHeader(const AppDatabase& database) {
    Rows rows;
    appendCount(rows, "Reversi.Statistics.Total.MatchesPlayed", Stats::matchesPlayed(database));
    return rows;
}

Rows totalsBase(const AppDatabase& database) {
    Rows rows;
    appendCount(rows, "Reversi.Statistics.Total.MatchesWon", Stats::matchesWonTotal(database));
    appendCount(rows, "Reversi.Statistics.Total.MatchesDraw", Stats::matchesDrawTotal(database));
    appendPercentage(rows, "Reversi.Statistics.Total.WinPercentage", Stats::matchesWinPercentage(database));
    appendCount(rows, "Reversi.Statistics.Average.Score", Stats::averageScorePerMatch(database));
    appendCount(rows, "Reversi.Statistics.Average.Flips", Stats::averageFlipsPerMatch(database));
    return rows;
}

Rows difficultyHeader(const AppDatabase& database, const EmberwickAIConfiguration& difficulty) {
    Rows rows;
    appendCount(rows, "Reversi.Statistics.Difficulty.MatchesPlayed", matchesPlayedOn(database, difficulty));
    return rows;
}

Rows difficultyBase(const AppDatabase& database, const EmberwickAIConfiguration& difficulty) {
    Rows rows;
    appendCount(rows, "Reversi.Statistics.Difficulty.MatchesWon", Stats::matchesWonOnDiffculty(database, difficulty));
    appendCount(rows, "Reversi.Statistics.Difficulty.MatchesDraw", Stats::matchesDrawOnDiffculty(database, difficulty));
    appendPercentage(rows, "Reversi.Statistics.Difficulty.WinPercentage",
                     Stats::matchesWinPercentageByDifficulty(database, difficulty));
    return rows;
}

} // namespace ReversiStatisticsRows

View ReversiStatisticsUI(std::shared_ptr<ReversiPageStack> navigation, AppDatabase appDatabase) {
    ui::DifficultyStatisticsContent content;
    content.titleKey = "Games.ReversiTitle";
    content.totalsHeader = [appDatabase] { return ReversiStatisticsRows::totalsHeader(appDatabase); };
    content.totals = [appDatabase] { return ReversiStatisticsRows::totalsBase(appDatabase); };
    content.difficultyHeader = [appDatabase](const EmberwickAIConfiguration& difficulty) {
        return ReversiStatisticsRows::difficultyHeader(appDatabase, difficulty);
    };
    content.difficulty = [appDatabase](const EmberwickAIConfiguration& difficulty) {
        return ReversiStatisticsRows::difficultyBase(appDatabase, difficulty);
    };
    std::weak_ptr<ReversiPageStack> weak = navigation;
    return ui::DifficultyStatisticsPage(ReversiIcon(), std::move(content), [weak] {
        if (auto stack = weak.lock())
            stack->pop();
    }, "reversi.statistics");
}

} // namespace reversi
