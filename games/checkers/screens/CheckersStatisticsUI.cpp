#include "games/checkers/screens/CheckersStatisticsUI.hpp"

#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"

#include <cstdint>
#include <optional>

namespace checkers {

using namespace host::ui;
using platform::AppDatabase;
using platform::EmberwickAIConfiguration;
using platform::QFNumberStyle;
using platform::QFString;
using Rows = CheckersStatisticsRows::Rows;
using Stats = CheckersDatabaseStatistics;

namespace {

void appendCount(Rows& rows, const char* key, std::optional<std::int64_t> figure) {
    if (figure)
        rows.emplace_back(QFString::localized(key), QFString::initNumber(*figure, QFNumberStyle::decimal, 2));
}

void appendPercentage(Rows& rows, const char* key, std::optional<float> figure) {
    if (figure)
        rows.emplace_back(QFString::localized(key),
                          QFString::initNumber(static_cast<double>(*figure), QFNumberStyle::decimal, 0));
}

std::optional<std::int64_t> matchesPlayedOn(const AppDatabase& database, const EmberwickAIConfiguration& difficulty) {
    if (difficulty == EmberwickAIConfiguration::easy())
        return Stats::easyMatchesPlayed(database);
    if (difficulty == EmberwickAIConfiguration::medium())
        return Stats::mediumMatchesPlayed(database);
    return Stats::hardMatchesPlayed(database);
}

const char* difficultyTitleKey(const EmberwickAIConfiguration& difficulty) {
    if (difficulty == EmberwickAIConfiguration::easy())
        return "Game.Difficulty.Easy";
    if (difficulty == EmberwickAIConfiguration::medium())
        return "Game.Difficulty.Medium";
    return "Game.Difficulty.Hard";
}

// The queries block on the database: a builder runs them on a worker and resumes on the main loop.
ui::StatsBuilder onWorker(std::function<Rows()> read) {
    return [read]() -> host::Task<Rows> { co_return co_await host::runOnWorker(read); };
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
    std::vector<View> sections{
        ui::textStyle(ui::QFText(QFString::localized("Games.CheckersTitle")), ui::TextStyle::title),
        ui::BaseStatsView(onWorker([appDatabase] { return CheckersStatisticsRows::totalsHeader(appDatabase); }),
                          onWorker([appDatabase] { return CheckersStatisticsRows::totals(appDatabase); })),
    };
    for (const auto& level : EmberwickAIConfiguration::allCases()) {
        sections.push_back(ui::StatsFoldout(QFString::localized(difficultyTitleKey(level)), [appDatabase, level] {
            return ui::BaseStatsView(
                onWorker([appDatabase, level] { return CheckersStatisticsRows::difficultyHeader(appDatabase, level); }),
                onWorker([appDatabase, level] { return CheckersStatisticsRows::difficulty(appDatabase, level); }));
        }));
    }
    View content = ScrollView(VStack(HorizontalAlignment::center, 15, std::move(sections)), Axis::vertical, true);
    std::weak_ptr<CheckersPageStack> weak = navigation;
    View panel = ui::BottomPanel(CheckersIcon(), content, [weak] {
        if (auto stack = weak.lock())
            stack->pop();
    });
    FrameBounds bounds;
    bounds.maxHeight = 850;
    return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(panel.frame(bounds)))
        .accessibilityIdentifier("checkers.statistics");
}

} // namespace checkers
