/*
 * Builds a statistics panel from tables of rows, each joining a localization key to a function
 * that reads one figure. `rows` runs those functions in table order against one database and keeps
 * the rows that gave a value. The panel receives two coroutines, one for the header band and one
 * for the full list, so the database is read when they run and not while the panel is put
 * together.
 */
#include "games/yacht/screens/YachtStatsUI.hpp"

#include "games/yacht/session/Yacht.hpp"

#include "host/ui/Views.hpp"
#include "platform/foundation/Logging.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"

#include <functional>
#include <optional>

namespace yacht {

using namespace host::ui;

namespace {

using Statistics = YachtDatabaseStatistics;
using Column = YachtDatabasePlayerResult::Columns;

struct Row {
    // The key is not owned; the tables below pass string literals, which live as long as the
    // program.
    const char* key;
    // An empty result means there is no figure to show, and `rows` then leaves the row out.
    std::function<std::optional<platform::QFString>(const platform::AppDatabase&)> figure;
};

// Counts, scores and averages all come through here as doubles and are formatted alike. Whole
// numbers stay exact up to 2 to the power of 53.
platform::QFString decimal(double value) {
    return platform::QFString::initNumber(value, platform::QFNumberStyle::decimal, 2);
}

template <typename T> Row decimalRow(const char* key, std::optional<T> (*query)(const platform::AppDatabase&)) {
    return {key, [query](const platform::AppDatabase& db) -> std::optional<platform::QFString> {
                const auto value = query(db);
                // Only an absent value drops the row. A present 0, such as no games won, is still
                // formatted and shown.
                if (!value)
                    return std::nullopt;
                return decimal(static_cast<double>(*value));
            }};
}

Row winPercentage() {
    return {"Menu.Stats.WinPercentage", [](const platform::AppDatabase& db) -> std::optional<platform::QFString> {
                const auto rate = Statistics::winRate(db);
                // No rate is kept apart from a rate of 0, which would still be shown as a
                // percentage.
                if (!rate)
                    return std::nullopt;
                return platform::QFString::initNumber(static_cast<double>(*rate), platform::QFNumberStyle::percent, 2);
            }};
}

// How many of the local player's results have the category marked; a failed read is no value.
Row categoryCount(const char* key, Column column) {
    return {key, [column](const platform::AppDatabase& db) -> std::optional<platform::QFString> {
                // Catching inside the row's own function limits a failed read to this figure: it
                // is logged, and `rows` goes on to the next one.
                try {
                    const std::int64_t count =
                        db.dbQueue->read([column](host::Database& d) { return Statistics::timesScored(d, column); });
                    return decimal(static_cast<double>(count));
                } catch (const std::exception& error) {
                    platform::logGameMessage(std::string("[YACHT] a statistics figure cannot be read: ") + error.what(),
                                             platform::SessionType::yacht);
                    return std::nullopt;
                }
            }};
}

std::vector<ui::LabelDataInstance> rows(const platform::AppDatabase& database, const std::vector<Row>& table) {
    std::vector<ui::LabelDataInstance> result;
    // Checked once before the loop, so that without a connection no query is tried and no failure
    // is logged for each row.
    if (!database.hasConnection())
        return result;
    for (const Row& row : table) {
        // The title is localized only for a row that is kept. With three rows of which the second
        // gives nothing, the result holds the first and third in that order.
        if (auto value = row.figure(database))
            result.emplace_back(platform::QFString::localized(row.key), std::move(*value));
    }
    return result;
}

} // namespace

std::vector<ui::LabelDataInstance> yachtHeaderStats(const platform::AppDatabase& database) {
    return rows(database, {decimalRow("Menu.Stats.GamesPlayed", &Statistics::gamesPlayed),
                           decimalRow("Menu.Stats.GamesWon", &Statistics::gamesWon),
                           decimalRow("Menu.Stats.Score.Avg", &Statistics::averageScore)});
}

// The order of this table is the order of the rows on the page.
std::vector<ui::LabelDataInstance> yachtAllStats(const platform::AppDatabase& database) {
    return rows(database, {decimalRow("Menu.Stats.GamesPlayed", &Statistics::gamesPlayed),
                           decimalRow("Menu.Stats.GamesWon", &Statistics::gamesWon),
                           winPercentage(),
                           decimalRow("Menu.Stats.Score.High", &Statistics::highestScore),
                           decimalRow("Menu.Stats.Score.Avg", &Statistics::averageScore),
                           decimalRow("Menu.Stats.Score.Low", &Statistics::lowestScore),
                           decimalRow("Menu.Stats.Score.Agg", &Statistics::aggregateScore),
                           categoryCount("Scores.FourOfAKindText", Column::fourOfAKind),
                           categoryCount("Scores.SmallStraightText", Column::fourInARow),
                           categoryCount("Scores.BigStraightText", Column::fiveInARow),
                           categoryCount("Scores.YachtText", Column::yacht)});
}

View YachtStatsUI(std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies,
                  std::shared_ptr<YachtPageStack> navigation) {
    // A copy, so that the coroutines below can read the database later without holding
    // `dependencies`.
    const platform::AppDatabase database = dependencies->appDatabase;
    // A coroutine lambda's captures live in the lambda object and not in the coroutine's frame, so
    // the builder that was called has to stay alive until its task has finished.
    ui::StatsBuilder header = [database]() -> host::Task<std::vector<ui::LabelDataInstance>> {
        co_return yachtHeaderStats(database);
    };
    ui::StatsBuilder all = [database]() -> host::Task<std::vector<ui::LabelDataInstance>> {
        co_return yachtAllStats(database);
    };
    // The close action holds the stack weakly: the panel does not keep the stack alive, and
    // closing after the stack is gone does nothing.
    std::weak_ptr<YachtPageStack> weak = navigation;
    View panel = ui::BottomPanel(YachtIcon(), ScrollView(ui::BaseStatsView(header, all), Axis::vertical, true), [weak] {
        if (auto stack = weak.lock())
            stack->pop();
    });
    FrameBounds bounds;
    // The panel grows to 800 at most; a longer list scrolls inside it.
    bounds.maxHeight = 800;
    return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(panel.frame(bounds)))
        .accessibilityIdentifier("yacht.stats.page");
}

} // namespace yacht
