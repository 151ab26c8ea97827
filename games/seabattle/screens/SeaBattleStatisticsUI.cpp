/*
 * Builds the statistics page: a scrolling panel with the total figures and one fold-out for each
 * of the three bot difficulties. Each block is a BaseStatsView fed by two row loaders, one for its
 * header and one for its body. The loaders are coroutines that query the database and turn each
 * answer into a named row through appendCount or appendPercentage. They share no state, as each
 * takes its own copy of the database handle.
 */
#include "games/seabattle/screens/SeaBattleStatisticsUI.hpp"

#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "uicomponents/menus/StatisticsPanel.hpp"
#include "uicomponents/menus/UnrecordedResultNotice.hpp"

namespace seabattle {

using namespace host::ui;
using Statistics = SeaBattleDatabaseStatistics;
using platform::AppDatabase;
using platform::EmberwickAIConfiguration;
using platform::QFString;
using Rows = std::vector<ui::LabelDataInstance>;

namespace {

// A figure's row, when its query answered: whole numbers with at most two fraction digits,
// percentages rounded to a whole number without a sign (the row's name says it is one).
void appendCount(Rows& rows, const QFString& name, std::optional<std::int64_t> value) {
    // The test is for a missing answer, not for zero: a player without matches still gets a row
    // that reads 0.
    if (value)
        rows.emplace_back(name, QFString::initNumber(*value, platform::QFNumberStyle::decimal, 2));
}

void appendPercentage(Rows& rows, const QFString& name, std::optional<float> value) {
    // The value arrives on a scale of 0 to 100, not as a fraction: 2 wins of 3 come in as about
    // 66.67 and read 67.
    if (value)
        rows.emplace_back(
            name, QFString::initNumber(static_cast<double>(*value), platform::QFNumberStyle::decimal, 0));
}

std::optional<std::int64_t> matchesPlayedAgainst(const AppDatabase& database,
                                                 EmberwickAIConfiguration difficulty) {
    if (difficulty == EmberwickAIConfiguration::easy())
        return Statistics::easyMatchesPlayed(database);
    if (difficulty == EmberwickAIConfiguration::medium())
        return Statistics::mediumMatchesPlayed(database);
    // Hard is the fallback, so a configuration that equals neither easy nor medium is counted here
    // too. A further difficulty needs its own branch above.
    return Statistics::hardMatchesPlayed(database);
}

View difficultyFoldout(const QFString& title, const AppDatabase& database,
                       EmberwickAIConfiguration difficulty) {
    // The lambdas capture copies because they are handed on to views that can outlive this call;
    // references to the parameters would dangle.
    return ui::StatsFoldout(title, [database, difficulty] {
        return ui::BaseStatsView(
            [database, difficulty] {
                return SeaBattleStatisticsUI::difficultyHeaderRows(database, difficulty);
            },
            [database, difficulty] { return SeaBattleStatisticsUI::difficultyRows(database, difficulty); });
    });
}

} // namespace

// The database is taken by value because a coroutine keeps such a parameter in its own frame. A
// reference could dangle if the caller's object went away before the task finished.
host::Task<Rows> SeaBattleStatisticsUI::totalHeaderRows(AppDatabase database) {
    Rows rows;
    appendCount(rows, loc::QFString::SeaBattle::Statistics::Total::MatchesPlayed(),
                Statistics::matchesPlayed(database));
    co_return rows;
}

// The order of the calls is the order of the rows. The page tests compare the whole list of names
// and also read the hit percentage by its position, so moving a row means changing them as well.
host::Task<Rows> SeaBattleStatisticsUI::totalRows(AppDatabase database) {
    Rows rows;
    appendCount(rows, loc::QFString::SeaBattle::Statistics::Total::MatchesWon(),
                Statistics::matchesWonTotal(database));
    appendPercentage(rows, loc::QFString::SeaBattle::Statistics::Total::WinPercentage(),
                     Statistics::matchesWinPercentage(database));
    appendPercentage(rows, loc::QFString::SeaBattle::Statistics::Total::MisslesHitPercentage(),
                     Statistics::missilesHitPercentage(database));
    // The four means go through appendCount, whose parameter is a whole number, so they show no
    // fraction even though the formatter would allow two digits.
    appendCount(rows, loc::QFString::SeaBattle::Statistics::Average::MissilesFired(),
                Statistics::averageMisslesFiredPerMatch(database));
    appendCount(rows, loc::QFString::SeaBattle::Statistics::Average::MissilesHit(),
                Statistics::averageMissilesHitPerMatch(database));
    appendCount(rows, loc::QFString::SeaBattle::Statistics::Average::MissilesMissed(),
                Statistics::averageMissilesMissedPerMatch(database));
    appendCount(rows, loc::QFString::SeaBattle::Statistics::Average::ShipsSunk(),
                Statistics::averageSunkenShipsPerMatch(database));
    co_return rows;
}

host::Task<Rows> SeaBattleStatisticsUI::difficultyHeaderRows(AppDatabase database,
                                                             EmberwickAIConfiguration difficulty) {
    Rows rows;
    appendCount(rows, loc::QFString::SeaBattle::Statistics::Difficulty::MatchesPlayed(),
                matchesPlayedAgainst(database, difficulty));
    co_return rows;
}

// Only the rows below the header are built here; the number of matches played comes from
// difficultyHeaderRows, which the fold-out loads beside this one.
host::Task<Rows> SeaBattleStatisticsUI::difficultyRows(AppDatabase database,
                                                       EmberwickAIConfiguration difficulty) {
    Rows rows;
    appendCount(rows, loc::QFString::SeaBattle::Statistics::Difficulty::MatchesWon(),
                Statistics::matchesWonOnDiffculty(database, difficulty));
    appendPercentage(rows, loc::QFString::SeaBattle::Statistics::Difficulty::WinPercentage(),
                     Statistics::matchesWinPercentageByDifficulty(database, difficulty));
    co_return rows;
}

View SeaBattleStatisticsUI::body() const {
    // The lambdas below capture this local copy instead of `this`. SeaBattleInGameUI calls body()
    // on a temporary, so a captured pointer to it would dangle as soon as the view was returned.
    const AppDatabase database = appDatabase;
    View content =
        VStack(HorizontalAlignment::center, 15,
               {ui::textStyle(ui::QFText(loc::QFString::Games::SeaBattleTitle()), ui::TextStyle::title),
                ui::UnrecordedResultNotice(database),
                ui::BaseStatsView([database] { return totalHeaderRows(database); },
                                  [database] { return totalRows(database); }),
                difficultyFoldout(loc::QFString::Game::Difficulty::Easy(), database,
                                  EmberwickAIConfiguration::easy()),
                difficultyFoldout(loc::QFString::Game::Difficulty::Medium(), database,
                                  EmberwickAIConfiguration::medium()),
                difficultyFoldout(loc::QFString::Game::Difficulty::Hard(), database,
                                  EmberwickAIConfiguration::hard())});
    FrameBounds bounds;
    // The limit applies to the panel as a whole. The content sits in a vertical scroll view, so
    // opened fold-outs that need more room can be scrolled to.
    bounds.maxHeight = 850;
    // The panel's dismiss action only pops the page. Telling the session that the stack has become
    // empty is left to the wrapper that SeaBattleInGameUI puts around this view.
    View panel = ui::BottomPanel(SeaBattleIcon(), ScrollView(content, Axis::vertical, true),
                                 ui::poppingPage(navigation))
                     .frame(bounds);
    return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(panel))
        .accessibilityIdentifier("seabattle.statistics");
}

} // namespace seabattle
