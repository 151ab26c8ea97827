#include "games/reversi/screens/ReversiStatisticsUI.hpp"

#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace reversi {

using namespace host::ui;
using platform::AppDatabase;
using platform::EmberwickAIConfiguration;
using platform::QFNumberStyle;
using platform::QFString;
using Rows = std::vector<ui::LabelDataInstance>;
using Stats = ReversiDatabaseStatistics;

namespace {

// Counts and averages are whole numbers; percentages are rounded to whole ones, without a sign.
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

// The queries block on the database: a builder runs them on a worker and resumes on the main loop.
ui::StatsBuilder onWorker(std::function<Rows()> read) {
    return [read]() -> host::Task<Rows> { co_return co_await host::runOnWorker(read); };
}

const char* difficultyTitleKey(const EmberwickAIConfiguration& difficulty) {
    if (difficulty == EmberwickAIConfiguration::easy())
        return "Game.Difficulty.Easy";
    if (difficulty == EmberwickAIConfiguration::medium())
        return "Game.Difficulty.Medium";
    return "Game.Difficulty.Hard";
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
    std::vector<View> sections{
        ui::textStyle(ui::QFText(QFString::localized("Games.ReversiTitle")), ui::TextStyle::title),
        ui::BaseStatsView(onWorker([appDatabase] { return ReversiStatisticsRows::totalsHeader(appDatabase); }),
                          onWorker([appDatabase] { return ReversiStatisticsRows::totalsBase(appDatabase); })),
    };
    for (const auto& difficulty : EmberwickAIConfiguration::allCases()) {
        sections.push_back(ui::StatsFoldout(QFString::localized(difficultyTitleKey(difficulty)), [appDatabase, difficulty] {
            return ui::BaseStatsView(
                onWorker([appDatabase, difficulty] { return ReversiStatisticsRows::difficultyHeader(appDatabase, difficulty); }),
                onWorker([appDatabase, difficulty] { return ReversiStatisticsRows::difficultyBase(appDatabase, difficulty); }));
        }));
    }
    View content = ScrollView(VStack(HorizontalAlignment::center, 15, std::move(sections)), Axis::vertical, true);
    std::weak_ptr<ReversiPageStack> weak = navigation;
    View panel = ui::BottomPanel(ReversiIcon(), content, [weak] {
        if (auto stack = weak.lock())
            stack->pop();
    });
    FrameBounds bounds;
    bounds.maxHeight = 850;
    return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(panel.frame(bounds)))
        .accessibilityIdentifier("reversi.statistics");
}

} // namespace reversi
