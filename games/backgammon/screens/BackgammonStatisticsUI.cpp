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
using Reason = BackgammonEndingReason;

// Up to two fraction digits; whole numbers show only the locale's grouping.
void add(Rows& rows, const platform::QFString& label, std::optional<std::int64_t> value) {
    if (value) {
        rows.emplace_back(label, platform::QFString::initNumber(*value, platform::QFNumberStyle::decimal, 2));
    }
}

// The win rate as a plain number without fraction digits: 66.7 shows as 67.
void addPercentage(Rows& rows, float value) {
    rows.emplace_back(
        Keys::WinPercentage(),
        platform::QFString::initNumber(static_cast<double>(value), platform::QFNumberStyle::decimal, 0));
}

} // namespace

Rows BackgammonLifetimeStatistics::headerRows(const platform::AppDatabase& database) {
    Rows rows;
    add(rows, Keys::MatchesWon(), Stats::matchesWon(database));
    addPercentage(rows, Stats::winPercentage(database));
    add(rows, Keys::Average::Score(), Stats::averageScore(database));
    return rows;
}

Rows BackgammonLifetimeStatistics::listRows(const platform::AppDatabase& database) {
    const auto sum = [&](const char* light, const char* dark) {
        return Stats::localSum(database, light, dark);
    };
    Rows rows;
    add(rows, Keys::MatchesPlayed(), Stats::matchesCompleted(database));
    add(rows, Keys::MatchesWon(), Stats::matchesWon(database));
    addPercentage(rows, Stats::winPercentage(database));
    add(rows, Keys::LowestScore(), Stats::lowestScore(database));
    add(rows, Keys::Average::Score(), Stats::averageScore(database));
    add(rows, Keys::HighScore(), Stats::highestScore(database));
    add(rows, Keys::TotalScore(), Stats::totalScore(database));
    add(rows, Keys::Singles(), Stats::roundsWon(database, Reason::lightSingleGame, Reason::darkSingleGame));
    add(rows, Keys::Gammons(), Stats::roundsWon(database, Reason::lightGammon, Reason::darkGammon));
    add(rows, Keys::Backgammon(),
        Stats::roundsWon(database, Reason::lightBackgammon, Reason::darkBackgammon));
    add(rows, Keys::Moves(), sum("lightMoves", "darkMoves"));
    add(rows, Keys::DiceRolled(), sum("lightDiceRolled", "darkDiceRolled"));
    add(rows, Keys::DoublesRolled(), sum("lightDoublesRolled", "darkDoublesRolled"));
    add(rows, Keys::FirstRolls(), sum("lightFirstRoll", "darkFirstRoll"));
    add(rows, Keys::PiecesCaptured(), sum("lightPiecesCaptured", "darkPiecesCaptured"));
    // Crossed: where this player was light, the pieces dark took.
    add(rows, Keys::PiecesLost(), sum("darkPiecesCaptured", "lightPiecesCaptured"));
    add(rows, Keys::PiecesNested(), sum("lightPiecesNested", "darkPiecesNested"));
    add(rows, Keys::RollsBlocked(), sum("lightRollsBlocked", "darkRollsBlocked"));
    add(rows, Keys::ReentriesBlocked(), sum("lightReentriesBlocked", "darkReentriesBlocked"));
    add(rows, Keys::PassesForced(), sum("lightPassesForced", "darkPassesForced"));
    add(rows, Keys::DoublingCubeMatches(), Stats::doublingCubeMatches(database));
    add(rows, Keys::DoublingCubesAsked(), sum("lightDoublingCubesAsked", "darkDoublingCubesAsked"));
    add(rows, Keys::DoublingCubesAccepted(), sum("lightDoublingCubesAccepted", "darkDoublingCubesAccepted"));
    add(rows, Keys::DoublingCubesRejected(), sum("lightDoublingCubesRejected", "darkDoublingCubesRejected"));
    add(rows, Keys::Average::DoublingCubeValue(), Stats::averageDoublingCubeValue(database));
    return rows;
}

View BackgammonStatisticsUI(platform::AppDatabase database, std::shared_ptr<BackgammonPageStack> navigation) {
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
    FrameBounds bounds;
    bounds.maxHeight = 800;
    auto dismiss = ui::poppingPage(navigation);
    return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(
        ui::BottomPanel(BackgammonIcon(), ScrollView(content, Axis::vertical, true).frame(bounds), dismiss)
            .accessibilityIdentifier("backgammon.statistics")));
}

} // namespace backgammon
