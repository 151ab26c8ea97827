#include "games/checkers/screens/CheckersStatisticsUI.hpp"

#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/menus/DifficultyStatisticsPage.hpp"

#include <cstdint>
#include <optional>

namespace checkers {

using namespace host::ui;
using platform::AppDatabase;
using platform::EmberwickAIConfiguration;
using Rows = CheckersStatisticsRows::Rows;
using ui::StatisticsRows::appendCount;
using ui::StatisticsRows::appendPercentage;
using Stats = CheckersDatabaseStatistics;

namespace {

std::optional<std::int64_t> matchesPlayedOn(const AppDatabase& database, const EmberwickAIConfiguration& difficulty) {
    if (difficulty == EmberwickAIConfiguration::easy())
        return Stats::easyMatchesPlayed(database);
    if (difficulty == EmberwickAIConfiguration::medium())
        return Stats::mediumMatchesPlayed(database);
    return Stats::hardMatchesPlayed(database);
}

} // namespace

namespace CheckersStatisticsRows {

Rows totalsHeader(const AppDatabase& database) {
    Rows rows;
    appendCount(rows, "Checkers.Statistics.Total.MatchesPlayed", Stats::matchesPlayed(database));
    return rows;
}

Rows totals(const AppDatabase& database) {
    Rows rows;
    appendCount(rows, "Checkers.Statistics.Total.MatchesWon", Stats::matchesWonTotal(database));
    appendCount(rows, "Checkers.Statistics.Total.MatchesDraw", Stats::matchesDrawTotal(database));
    appendPercentage(rows, "Checkers.Statistics.Total.WinPercentage", Stats::matchesWinPercentage(database));
    appendCount(rows, "Checkers.Statistics.Average.Moves", Stats::averageMovesPerMatch(database));
    appendCount(rows, "Checkers.Statistics.Average.Captures", Stats::averageCapturesPerMatch(database));
    appendCount(rows, "Checkers.Statistics.Average.Crowns", Stats::averageCrownsPerMatch(database));
    appendCount(rows, "Checkers.Statistics.Doubles", Stats::doubleJumps(database));
    appendCount(rows, "Checkers.Statistics.Triples", Stats::tripleJumps(database));
    appendCount(rows, "Checkers.Statistics.Quadruples", Stats::quadJumps(database));
    return rows;
}

Rows difficultyHeader(const AppDatabase& database, const EmberwickAIConfiguration& difficulty) {
    Rows rows;
    appendCount(rows, "Checkers.Statistics.Difficulty.MatchesPlayed", matchesPlayedOn(database, difficulty));
    return rows;
}

Rows difficulty(const AppDatabase& database, const EmberwickAIConfiguration& difficulty) {
    Rows rows;
    appendCount(rows, "Checkers.Statistics.Difficulty.MatchesWon", Stats::matchesWonOnDiffculty(database, difficulty));
    appendCount(rows, "Checkers.Statistics.Difficulty.MatchesDraw", Stats::matchesDrawOnDiffculty(database, difficulty));
    appendPercentage(rows, "Checkers.Statistics.Difficulty.WinPercentage",
                     Stats::matchesWinPercentageByDifficulty(database, difficulty));
    return rows;
}

} // namespace CheckersStatisticsRows

View CheckersStatisticsUI(std::shared_ptr<CheckersPageStack> navigation, AppDatabase appDatabase) {
    ui::DifficultyStatisticsContent content;
    content.titleKey = "Games.CheckersTitle";
    content.totalsHeader = [appDatabase] { return CheckersStatisticsRows::totalsHeader(appDatabase); };
    content.totals = [appDatabase] { return CheckersStatisticsRows::totals(appDatabase); };
    content.difficultyHeader = [appDatabase](const EmberwickAIConfiguration& difficulty) {
        return CheckersStatisticsRows::difficultyHeader(appDatabase, difficulty);
    };
    content.difficulty = [appDatabase](const EmberwickAIConfiguration& difficulty) {
        return CheckersStatisticsRows::difficulty(appDatabase, difficulty);
    };
    std::weak_ptr<CheckersPageStack> weak = navigation;
    return ui::DifficultyStatisticsPage(CheckersIcon(), std::move(content), [weak] {
        if (auto stack = weak.lock())
            stack->pop();
    }, "checkers.statistics");
}

} // namespace checkers
