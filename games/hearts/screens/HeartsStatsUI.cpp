/*
 * Builds a statistics panel from tables of localization keys and database queries. Header and full
 * list take the same path: a table goes to rows(), which runs the queries, drops figures without a
 * value and formats the rest as localized labels. The panel wraps both lists in asynchronous
 * builders that hold their own database handle, and its close action pops the page stack if that
 * still exists.
 */
#include "games/hearts/screens/HeartsStatsUI.hpp"

#include "games/hearts/session/Hearts.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"

#include <functional>
#include <optional>

namespace hearts {

using namespace host::ui;

namespace {

using Statistics = HeartsDatabaseStatistics;
using Figure = std::function<std::optional<double>(const platform::AppDatabase&)>;

// One table line: the localization key of its title and the query for its value. The key is looked
// up only once the query has given a value.
struct Row {
    const char* key;
    Figure figure;
};

// Brings integer and float results to the one type that Figure returns. An empty input stays
// empty, so "no data" remains distinct from a real 0.
template <typename T> std::optional<double> widen(std::optional<T> value) {
    if (!value)
        return std::nullopt;
    return static_cast<double>(*value);
}

// count and fraction differ only in the result type of the query they accept, std::int64_t here
// and float below; a query of the other type does not compile.
Figure count(std::optional<std::int64_t> (*query)(const platform::AppDatabase&)) {
    return [query](const platform::AppDatabase& db) { return widen(query(db)); };
}
Figure fraction(std::optional<float> (*query)(const platform::AppDatabase&)) {
    return [query](const platform::AppDatabase& db) { return widen(query(db)); };
}
// The win rate is a fraction; the page shows it as a number of percent (one win in three: 33.33).
Figure percentOfWins() {
    return [](const platform::AppDatabase& db) -> std::optional<double> {
        const auto rate = Statistics::winRate(db);
        if (!rate)
            return std::nullopt;
        // The multiplication is done in float and widened afterwards; the tiny rounding error
        // disappears at two decimals, so a third still reads 33.33.
        return static_cast<double>(*rate * 100.0f);
    };
}
// Place is zero-based, 0 for the first row of the four and 3 for the last. It is captured by value
// because the figure runs after this function has returned.
Figure placement(std::int64_t place) {
    return [place](const platform::AppDatabase& db) { return widen(Statistics::matchesAtPlacement(db, place)); };
}

std::vector<ui::LabelDataInstance> rows(const platform::AppDatabase& database, const std::vector<Row>& table) {
    std::vector<ui::LabelDataInstance> result;
    // One check up front saves running the queries without a connection; the result is then an
    // empty list.
    if (!database.hasConnection())
        return result;
    for (const Row& row : table) {
        const auto value = row.figure(database);
        // A figure without a value skips only its own row. A value of 0 is still a value and keeps
        // its row.
        if (!value)
            continue;
        result.emplace_back(platform::QFString::localized(row.key),
                            platform::QFString::initNumber(*value, platform::QFNumberStyle::decimal, 2));
    }
    return result;
}

} // namespace

std::vector<ui::LabelDataInstance> heartsHeaderStats(const platform::AppDatabase& database) {
    return rows(database, {{"Menu.Stats.GamesWon", count(&Statistics::matchesWon)},
                           {"Menu.Stats.WinPercentage", percentOfWins()},
                           {"Menu.Stats.Score.Avg", fraction(&Statistics::averageScore)}});
}

std::vector<ui::LabelDataInstance> heartsAllStats(const platform::AppDatabase& database) {
    // Rows appear in this order, less those that are skipped.
    return rows(database, {{"Menu.Stats.GamesPlayed", count(&Statistics::matchesPlayed)},
                           {"Menu.Stats.GamesWon", count(&Statistics::matchesWon)},
                           {"Menu.Stats.WinPercentage", percentOfWins()},
                           {"Menu.Stats.Placement.First", placement(0)},
                           {"Menu.Stats.Placement.Second", placement(1)},
                           {"Menu.Stats.Placement.Thrid", placement(2)},
                           {"Menu.Stats.Placement.Forth", placement(3)},
                           {"Hearts.Stats.ShootTheMoon", count(&Statistics::shootTheMoonCount)},
                           {"Menu.Stats.Score.Low", count(&Statistics::lowestScore)},
                           {"Menu.Stats.Score.Avg", fraction(&Statistics::averageScore)},
                           {"Menu.Stats.Score.High", count(&Statistics::highestScore)},
                           {"Hearts.Stats.Rounds.Played", count(&Statistics::roundsPlayed)},
                           {"Hearts.Stats.Rounds.Won", count(&Statistics::roundsWon)},
                           {"Hearts.Stats.HandsTaken", count(&Statistics::totalHandsTaken)}});
}

View HeartsStatsUI(std::shared_ptr<platform::InGameUIDependencies<Hearts>> dependencies,
                   std::shared_ptr<HeartsPageStack> navigation) {
    // A local copy for the two builders below, which capture it by value and so do not refer back
    // to the dependencies object.
    const platform::AppDatabase database = dependencies->appDatabase;
    // The builder is a coroutine lambda: its captures live in the lambda object, not in the
    // coroutine's frame, so that object must outlive the task it starts.
    ui::StatsBuilder header = [database]() -> host::Task<std::vector<ui::LabelDataInstance>> {
        co_return heartsHeaderStats(database);
    };
    ui::StatsBuilder all = [database]() -> host::Task<std::vector<ui::LabelDataInstance>> {
        co_return heartsAllStats(database);
    };
    // The close action holds the stack weakly, so a panel still on screen does not keep the stack
    // alive. If the stack is gone, lock() gives null and the press does nothing.
    std::weak_ptr<HeartsPageStack> weak = navigation;
    View panel = ui::BottomPanel(HeartsIcon(), ScrollView(ui::BaseStatsView(header, all), Axis::vertical, true), [weak] {
        if (auto stack = weak.lock())
            stack->pop();
    });
    FrameBounds bounds;
    // Caps the panel at 800 high; a longer list is reached through the vertical scroll view inside
    // it.
    bounds.maxHeight = 800;
    return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(panel.frame(bounds)))
        .accessibilityIdentifier("hearts.stats.page");
}

} // namespace hearts
