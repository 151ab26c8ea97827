/*
 * Reads the local player's figures from the database and lays them out as the statistics page.
 * Each figure becomes a labelled row through one of two helpers, and the page hands the header and
 * the list to the shared stats view as two coroutines. The database is read when these run, not
 * while the panel is put together.
 */
#include "games/backgammon/screens/BackgammonStatisticsUI.hpp"

#include "games/backgammon/screens/BackgammonInGameUI.hpp"
#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "uicomponents/menus/StatisticsPanel.hpp"
#include "uicomponents/menus/UnrecordedResultNotice.hpp"

namespace backgammon {

using namespace host::ui;

namespace {

namespace Keys = loc::QFString::Backgammon::Statistics;
using Stats = BackgammonDatabaseStatistics;
using Rows = std::vector<ui::LabelDataInstance>;

// Up to two fraction digits; whole numbers show only the locale's grouping.
void add(Rows& rows, const platform::QFString& label, std::optional<std::int64_t> value) {
    // Only a missing value is skipped. A figure of 0 is a value and still makes its row.
    if (value) {
        rows.emplace_back(label, platform::QFString::initNumber(*value, platform::QFNumberStyle::decimal, 2));
    }
}

// The win rate as a plain number without fraction digits: 66.7 shows as 67.
void addPercentage(Rows& rows, float value) {
    // The rate is not optional, so this row is present even without a database, where it reads 0.
    rows.emplace_back(
        Keys::WinPercentage(),
        platform::QFString::initNumber(static_cast<double>(value), platform::QFNumberStyle::decimal, 0));
}

} // namespace

// Uses the same queries as the list, so a figure that appears in both places agrees.
Rows BackgammonLifetimeStatistics::headerRows(const platform::AppDatabase& database) {
    Rows rows;
    add(rows, Keys::MatchesWon(), Stats::matchesWon(database));
    addPercentage(rows, Stats::winPercentage(database));
    add(rows, Keys::Average::Score(), Stats::averageScore(database));
    return rows;
}

// The order of these calls is the order on the page. Without a database 3 rows remain: played, won
// and the win rate. With an empty one there are 22, as the lowest, average and highest score have
// no value before a match is completed.
Rows BackgammonLifetimeStatistics::listRows(const platform::AppDatabase& database) {
    Rows rows;
    add(rows, Keys::MatchesPlayed(), Stats::matchesCompleted(database));
    add(rows, Keys::MatchesWon(), Stats::matchesWon(database));
    addPercentage(rows, Stats::winPercentage(database));
    add(rows, Keys::LowestScore(), Stats::lowestScore(database));
    add(rows, Keys::Average::Score(), Stats::averageScore(database));
    add(rows, Keys::HighScore(), Stats::highestScore(database));
    add(rows, Keys::TotalScore(), Stats::totalScore(database));
    add(rows, Keys::Singles(), Stats::singlesWon(database));
    add(rows, Keys::Gammons(), Stats::gammonsWon(database));
    add(rows, Keys::Backgammon(), Stats::backgammonsWon(database));
    add(rows, Keys::Moves(), Stats::moves(database));
    add(rows, Keys::DiceRolled(), Stats::diceRolled(database));
    add(rows, Keys::DoublesRolled(), Stats::doublesRolled(database));
    add(rows, Keys::FirstRolls(), Stats::firstRolls(database));
    add(rows, Keys::PiecesCaptured(), Stats::piecesCaptured(database));
    add(rows, Keys::PiecesLost(), Stats::piecesLost(database));
    add(rows, Keys::PiecesNested(), Stats::piecesNested(database));
    add(rows, Keys::RollsBlocked(), Stats::rollsBlocked(database));
    add(rows, Keys::ReentriesBlocked(), Stats::reentriesBlocked(database));
    add(rows, Keys::PassesForced(), Stats::passesForced(database));
    add(rows, Keys::DoublingCubeMatches(), Stats::doublingCubeMatches(database));
    add(rows, Keys::DoublingCubesAsked(), Stats::doublingCubesAsked(database));
    add(rows, Keys::DoublingCubesAccepted(), Stats::doublingCubesAccepted(database));
    add(rows, Keys::DoublingCubesRejected(), Stats::doublingCubesRejected(database));
    add(rows, Keys::Average::DoublingCubeValue(), Stats::averageDoublingCubeValue(database));
    return rows;
}

View BackgammonStatisticsUI(platform::AppDatabase database, std::shared_ptr<BackgammonPageStack> navigation) {
    // The lambda holds its own copy of the database, as the coroutine may run after this function
    // has returned. The coroutine reaches that copy through the lambda object, which therefore has
    // to live until the run is done.
    auto header = [database]() -> host::Task<Rows> {
        co_return BackgammonLifetimeStatistics::headerRows(database);
    };
    auto list = [database]() -> host::Task<Rows> {
        co_return BackgammonLifetimeStatistics::listRows(database);
    };
    View content =
        VStack(HorizontalAlignment::center, 15,
               {ui::textStyle(ui::QFText(loc::QFString::Games::BackgammonTitle()), ui::TextStyle::title),
                ui::UnrecordedResultNotice(database), ui::BaseStatsView(header, list)});
    // The limit applies to the scroll view and not to what it holds: a list taller than 800
    // scrolls inside the panel.
    FrameBounds bounds;
    bounds.maxHeight = 800;
    auto dismiss = ui::poppingPage(navigation);
    return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(
        ui::BottomPanel(BackgammonIcon(), ScrollView(content, Axis::vertical, true).frame(bounds), dismiss)
            .accessibilityIdentifier("backgammon.statistics")));
}

} // namespace backgammon
