/*
 * Supplies the statistics page and its two lists of figures. A list is a table of titles paired
 * with functions that query the database; ui::statisticsRows runs the table against the given
 * database and yields the rows. The small factories at the top adapt the different query
 * signatures to one function type, so a new figure needs only a table entry if an existing factory
 * fits its query.
 */
#include "games/hearts/screens/HeartsStatisticsUI.hpp"

#include "games/hearts/session/Hearts.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/DatabaseStatisticsPanel.hpp"

#include <functional>
#include <optional>

namespace hearts {

using namespace host::ui;

namespace {

using Statistics = HeartsDatabaseStatistics;
using Figure = decltype(ui::StatisticsRow::figure);

// T is deduced from the query, so whole-number counts and the fractional average go through the
// same adapter. Only the function pointer is captured; the query runs when the figure is asked
// for, not when the table is built.
template <typename T> Figure decimal(std::optional<T> (*query)(const platform::AppDatabase&)) {
    return [query](const platform::AppDatabase& db) {
        return ui::decimalFigure(query(db));
    };
}
// The win rate is a fraction; the page shows it as a number of percent (one win in three: 33.33).
Figure percentOfWins() {
    return [](const platform::AppDatabase& db) {
        const auto rate = Statistics::winRate(db);
        // A missing rate stays nullopt and does not become 0, so a player without data is not
        // shown a win rate of 0 percent.
        return rate ? std::optional(ui::percentFigure(static_cast<double>(*rate))) : std::nullopt;
    };
}
// Places count from 0: the row titled First asks for place 0 and the one titled Forth for place 3.
// The place is bound here because decimal() accepts only queries that take nothing but the
// database.
Figure placement(std::int64_t place) {
    return [place](const platform::AppDatabase& db) {
        return ui::decimalFigure(Statistics::matchesAtPlacement(db, place));
    };
}

} // namespace

std::vector<ui::LabelDataInstance> heartsHeaderStats(const platform::AppDatabase& database) {
    // These three figures use the same queries as their rows in the full list, so the band and the
    // list agree for the same data.
    return ui::statisticsRows(
        database, {{loc::QFString::Menu::Stats::GamesWon(), decimal(&Statistics::matchesWon)},
                   {loc::QFString::Menu::Stats::WinPercentage(), percentOfWins()},
                   {loc::QFString::Menu::Stats::Score::Avg(), decimal(&Statistics::averageScore)}});
}

std::vector<ui::LabelDataInstance> heartsAllStats(const platform::AppDatabase& database) {
    // The table order is the order on the page.
    return ui::statisticsRows(
        database, {{loc::QFString::Menu::Stats::GamesPlayed(), decimal(&Statistics::matchesPlayed)},
                   {loc::QFString::Menu::Stats::GamesWon(), decimal(&Statistics::matchesWon)},
                   {loc::QFString::Menu::Stats::WinPercentage(), percentOfWins()},
                   {loc::QFString::Menu::Stats::Placement::First(), placement(0)},
                   {loc::QFString::Menu::Stats::Placement::Second(), placement(1)},
                   {loc::QFString::Menu::Stats::Placement::Thrid(), placement(2)},
                   {loc::QFString::Menu::Stats::Placement::Forth(), placement(3)},
                   {loc::QFString::Hearts::Stats::ShootTheMoon(), decimal(&Statistics::shootTheMoonCount)},
                   {loc::QFString::Menu::Stats::Score::Low(), decimal(&Statistics::lowestScore)},
                   {loc::QFString::Menu::Stats::Score::Avg(), decimal(&Statistics::averageScore)},
                   {loc::QFString::Menu::Stats::Score::High(), decimal(&Statistics::highestScore)},
                   {loc::QFString::Hearts::Stats::Rounds::Played(), decimal(&Statistics::roundsPlayed)},
                   {loc::QFString::Hearts::Stats::Rounds::Won(), decimal(&Statistics::roundsWon)},
                   {loc::QFString::Hearts::Stats::HandsTaken(), decimal(&Statistics::totalHandsTaken)}});
}

View HeartsStatisticsUI(std::shared_ptr<platform::InGameUIDependencies<Hearts>> dependencies,
                        std::shared_ptr<HeartsPageStack> navigation) {
    // The two list builders are handed over as functions, not called here, so no query runs while
    // this call is being put together.
    return ui::statisticsPanel(HeartsIcon(), dependencies->appDatabase, &heartsHeaderStats, &heartsAllStats,
                               ui::poppingPage(navigation), "hearts.stats.page");
}

} // namespace hearts
