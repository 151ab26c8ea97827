/*
 * Describes each statistic as a row, a title paired with a function that reads its figure from a
 * database, and hands the lists of rows to the shared statistics panel. Building a row reads
 * nothing; the query runs when the row's function is called with a database. A figure that cannot
 * be had is passed on as an empty optional, never as a zero.
 */
#include "games/yacht/screens/YachtStatisticsUI.hpp"

#include "games/yacht/session/Yacht.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/Logging.hpp"
#include "uicomponents/menus/DatabaseStatisticsPanel.hpp"

#include <functional>
#include <optional>

namespace yacht {

using namespace host::ui;

namespace {

using Statistics = YachtDatabaseStatistics;
using Column = YachtDatabasePlayerResult::Columns;

using Row = ui::StatisticsRow;

// `T` is deduced from the query handed in, so queries with different value types can stand in one
// list of rows. The query is a plain function pointer, which the lambda can copy and keep.
template <typename T>
Row decimalRow(const platform::QFString& title, std::optional<T> (*query)(const platform::AppDatabase&)) {
    return {title, [query](const platform::AppDatabase& db) {
                return ui::decimalFigure(query(db));
            }};
}

Row winPercentage() {
    return {loc::QFString::Menu::Stats::WinPercentage(),
            [](const platform::AppDatabase& db) -> std::optional<platform::QFString> {
                const auto rate = Statistics::winRate(db);
                // This tests whether there is a rate, not whether it is above zero: a rate of 0
                // goes on to be formatted as a percentage.
                if (!rate)
                    return std::nullopt;
                return ui::percentFigure(static_cast<double>(*rate));
            }};
}

// How many of the local player's results have the category filled (a yacht crossed out with 0
// counts); a failed read is no value.
Row categoryCount(const platform::QFString& title, Column column) {
    return {title, [column](const platform::AppDatabase& db) -> std::optional<platform::QFString> {
                // The exception is stopped here so that one unreadable count is logged and given
                // up while the other rows can still be built.
                try {
                    const std::int64_t count = db.dbQueue->read(
                        [column](host::Database& d) { return Statistics::timesScored(d, column); });
                    // A count of 0 is wrapped as a present value, which keeps it apart from the
                    // empty optional of a failed read.
                    return ui::decimalFigure(std::optional(count));
                } catch (const std::exception& error) {
                    platform::logGameMessage(std::string("[YACHT] a statistics figure cannot be read: ") +
                                                 error.what(),
                                             platform::SessionType::yacht);
                    return std::nullopt;
                }
            }};
}

} // namespace

std::vector<ui::LabelDataInstance> yachtHeaderStats(const platform::AppDatabase& database) {
    return ui::statisticsRows(
        database, {decimalRow(loc::QFString::Menu::Stats::GamesPlayed(), &Statistics::gamesPlayed),
                   decimalRow(loc::QFString::Menu::Stats::GamesWon(), &Statistics::gamesWon),
                   decimalRow(loc::QFString::Menu::Stats::Score::Avg(), &Statistics::averageScore)});
}

// The titles and the columns name the straights differently: the small straight's title goes with
// `fourInARow` and the big straight's with `fiveInARow`. A swapped pair would still compile and
// show the wrong count.
std::vector<ui::LabelDataInstance> yachtAllStats(const platform::AppDatabase& database) {
    return ui::statisticsRows(
        database, {decimalRow(loc::QFString::Menu::Stats::GamesPlayed(), &Statistics::gamesPlayed),
                   decimalRow(loc::QFString::Menu::Stats::GamesWon(), &Statistics::gamesWon), winPercentage(),
                   decimalRow(loc::QFString::Menu::Stats::Score::High(), &Statistics::highestScore),
                   decimalRow(loc::QFString::Menu::Stats::Score::Avg(), &Statistics::averageScore),
                   decimalRow(loc::QFString::Menu::Stats::Score::Low(), &Statistics::lowestScore),
                   decimalRow(loc::QFString::Menu::Stats::Score::Agg(), &Statistics::aggregateScore),
                   categoryCount(loc::QFString::Scores::FourOfAKindText(), Column::fourOfAKind),
                   categoryCount(loc::QFString::Scores::SmallStraightText(), Column::fourInARow),
                   categoryCount(loc::QFString::Scores::BigStraightText(), Column::fiveInARow),
                   categoryCount(loc::QFString::Scores::YachtText(), Column::yacht)});
}

View YachtStatisticsUI(std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies,
                       std::shared_ptr<YachtPageStack> navigation) {
    // The two list functions are passed, not finished lists, so nothing is queried in this call's
    // own arguments. `dependencies` is followed without a check and must not be null.
    return ui::statisticsPanel(YachtIcon(), dependencies->appDatabase, &yachtHeaderStats, &yachtAllStats,
                               ui::poppingPage(navigation), "yacht.stats.page");
}

} // namespace yacht
