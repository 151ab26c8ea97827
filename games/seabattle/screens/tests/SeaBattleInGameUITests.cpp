/*
 * Drives the sea battle's in-game pages through a page stack, a test database and a list of
 * recorded events. The row tests run the statistics loaders directly and compare names and printed
 * values. The page tests set up the stack, draw the host, tap a button by its identifier and then
 * check both the stack and the events.
 */
#include "games/seabattle/screens/SeaBattleInGameUI.hpp"
#include "games/seabattle/screens/SeaBattleScreens.hpp"
#include "games/seabattle/screens/SeaBattleStatisticsUI.hpp"
#include "games/seabattle/session/SeaBattle.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/InGamePageChecks.hpp"
#include "uicomponents/tests/InGamePageFixture.hpp"
#include "uicomponents/tests/LabelRowsTesting.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using namespace host::ui;
using Stats = SeaBattleDatabaseStatistics;
using platform::EmberwickAIConfiguration;
using ui::testing::rowKeys;
using ui::testing::rowValues;

// The page host over a recording event sink and an empty statistics table, as the in-game
// overlay draws it.
struct SeaBattleInGameUITest : ui::testing::InGamePageStackFixture<SeaBattle, SeaBattleInGamePage> {
    // This must stay above `dependencies`: members are initialized in the order of their
    // declaration, and the initializer below uses the database.
    platform::AppDatabase database = platform::statisticsTestDatabase<Stats>();

    std::shared_ptr<platform::InGameUIDependencies<SeaBattle>> dependencies = recordingDependencies(
        SeaBattleConfiguration{}, database, [] { return SeaBattleCreateSessionMessageData{}; },
        namingGameEvent(SeaBattleInGameEvent::showStatistics, "showStatistics"));

    View host() { return SeaBattleInGameUI{stack}.body(dependencies); }
    // Only the winner varies; the missile figures are fixed and do not depend on it. Seat 0 is the
    // local player, seat 1 the red bot, and -1 stands for a match without a winner.
    static SeaBattleInGamePage win(std::int64_t winner) {
        SeaBattleGameStatistics stats;
        stats.missilesFiredWhite = 41;
        stats.missilesHitWhite = 17;
        stats.missilesFiredBlack = 40;
        stats.missilesHitBlack = 12;
        stats.winnerIndex = winner;
        return {SeaBattleInGamePage::winscreen{{platform::PlayerSlotOccupant::localPlayer({}),
                                                platform::PlayerSlotOccupant::ai(platform::AIColor::red)},
                                               stats}};
    }
};

// With no page on the stack, neither of the two page identifiers may be found.
TEST_F(SeaBattleInGameUITest, AnEmptyStackDrawsNothing) {
    ui::testing::expectAnEmptyStackDrawsNothing(*this, host(), {"seabattle.statistics", "seabattle.win"});
}

// With no match stored every figure is there and reads 0; without a database every row is
// left out (the screen keeps its title and fold-outs).
TEST_F(SeaBattleInGameUITest, StatisticsRowsShowZeroForAnEmptyRecordAndNothingWithoutADatabase) {
    // The loaders are coroutines, so each is run to its end on the test loop before its rows are
    // compared.
    const auto header = loop.run([&] { return SeaBattleStatisticsUI::totalHeaderRows(database); });
    const auto total = loop.run([&] { return SeaBattleStatisticsUI::totalRows(database); });
    const auto hard = loop.run(
        [&] { return SeaBattleStatisticsUI::difficultyRows(database, EmberwickAIConfiguration::hard()); });
    EXPECT_EQ(rowKeys(header), std::vector<std::string>{"SeaBattle.Statistics.Total.MatchesPlayed"});
    EXPECT_EQ(rowKeys(total),
              (std::vector<std::string>{
                  "SeaBattle.Statistics.Total.MatchesWon", "SeaBattle.Statistics.Total.WinPercentage",
                  "SeaBattle.Statistics.Total.MisslesHitPercentage",
                  "SeaBattle.Statistics.Average.MissilesFired", "SeaBattle.Statistics.Average.MissilesHit",
                  "SeaBattle.Statistics.Average.MissilesMissed", "SeaBattle.Statistics.Average.ShipsSunk"}));
    EXPECT_EQ(rowValues(header), std::vector<std::string>{"0"});
    EXPECT_EQ(rowValues(total), (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(rowValues(hard), (std::vector<std::string>{"0", "0"}));

    // A default-constructed handle has no database behind it, so the queries give no answer and
    // the rows are left out instead of reading 0.
    const platform::AppDatabase closed;
    EXPECT_TRUE(loop.run([&] { return SeaBattleStatisticsUI::totalRows(closed); }).empty());
    EXPECT_TRUE(loop.run([&] {
                        return SeaBattleStatisticsUI::difficultyHeaderRows(closed,
                                                                           EmberwickAIConfiguration::easy());
                    })
                    .empty());
}

// Two wins of three against a medium bot read 67, against the hard bot nothing: percentages are
// whole numbers without a sign, the row's name telling that it is one.
TEST_F(SeaBattleInGameUITest, StatisticsPercentagesAreRoundedWholeNumbersPerDifficulty) {
    // White is the local player in each of these matches, as "local" is passed before "ai_medium"
    // below. Two of the three are therefore wins.
    for (const auto& winner : {std::optional<std::string>("White"), std::optional<std::string>("White"),
                               std::optional<std::string>("Black")}) {
        SeaBattleGameStatistics stats;
        // One hit in 8 missiles, stored three times, gives the 3 hits of 24 that the hit
        // percentage at the end is checked against.
        stats.missilesFiredWhite = 8;
        stats.missilesHitWhite = 1;
        stats.winner = winner;
        // Each match gets a random id of its own, so the three count as separate matches.
        Stats::updateDatabase(database, host::UUID::random(), std::chrono::system_clock::now(), "local",
                              "ai_medium", stats);
    }
    const auto medium = loop.run(
        [&] { return SeaBattleStatisticsUI::difficultyRows(database, EmberwickAIConfiguration::medium()); });
    EXPECT_EQ(rowValues(medium), (std::vector<std::string>{"2", "67"}));
    // This stops the test before medium[1] is read if a row is missing; an EXPECT would carry on
    // and index past the end.
    ASSERT_EQ(medium.size(), 2u);
    EXPECT_EQ(medium[1].name.front().description(), "Win rate (%)");
    const auto total = loop.run([&] { return SeaBattleStatisticsUI::totalRows(database); });
    // The hit percentage is the third row, after matches won and win percentage, so at least three
    // rows must exist before it is read.
    ASSERT_GE(total.size(), 3u);
    EXPECT_EQ(total[2].value.description(), "12") << "3 hits of 24 missiles is 12.5%, rounded half to even";
}

// Closing the statistics page pops it; only when nothing is left under it is the sheet told
// it may close.
TEST_F(SeaBattleInGameUITest, ClosingTheStatisticsPageDismissesOnlyWhenNoPageIsLeft) {
    // Alone, the statistics page leaves 0 pages and one dismissMenu event. Over a win page it
    // leaves 1 page and no event, and the win page is drawn again.
    for (const bool winBeneath : {false, true}) {
        SCOPED_TRACE(winBeneath ? "the win page beneath" : "the only page");
        // Both passes use the same fixture, so events and pages are cleared by hand; otherwise the
        // second pass could see what the first one left.
        events.clear();
        stack->setStack({});
        if (winBeneath)
            stack->push(win(0));
        stack->push({SeaBattleInGamePage::statistics{}});
        ViewHost view(host(), {1280, 800});
        settle(view);
        ASSERT_TRUE(view.frameOf("seabattle.statistics"));
        ASSERT_TRUE(tap(view, "bottomPanel.dismiss"));
        EXPECT_EQ(stack->stack().size(), winBeneath ? 1u : 0u);
        if (winBeneath) {
            EXPECT_TRUE(view.frameOf("seabattle.win"));
            EXPECT_TRUE(events.empty());
        } else {
            EXPECT_EQ(events, std::vector<std::string>{"dismissMenu"});
        }
    }
}

// Restart and home take the win page off at once and send exactly their event. Figures that
// name no winner (an odd restored match) still give a page.
TEST_F(SeaBattleInGameUITest, TheWinPageSendsItsChoiceOnceAndSurvivesAMatchWithoutAWinner) {
    struct Case {
        const char* button;
        const char* event;
        std::int64_t winner;
    };
    // The cases cover both buttons and all three kinds of outcome: a win by the bot, a win by the
    // local player and no winner, which takes the header without a portrait.
    for (const Case& c : {Case{"seabattle.win.restart", "restart", 1}, Case{"seabattle.win.home", "quit", 0},
                          Case{"seabattle.win.home", "quit", -1}}) {
        SCOPED_TRACE(c.button);
        events.clear();
        // The win page is the only page here, so taking it off must leave the stack empty.
        stack->setStack({win(c.winner)});
        ViewHost view(host(), {1280, 800});
        settle(view);
        ASSERT_TRUE(tap(view, c.button));
        EXPECT_TRUE(stack->stack().empty());
        // The whole list is compared, so a second event would fail the test too, such as a
        // dismissMenu sent because the stack became empty.
        EXPECT_EQ(events, std::vector<std::string>{c.event});
    }
}

TEST_F(SeaBattleInGameUITest, TheStatisticsButtonOfTheBarAsksTheGameForItsStatistics) {
    // No controller is passed, so the bar has to come up without one.
    auto buttons = SeaBattleButtonLayout::buttons(nullptr, dependencies);
    // The returned list holds the statistics button alone; the options button is not part of it.
    ASSERT_EQ(buttons.size(), 1u);
    ViewHost view(HStack(buttons).frame(200, 120), {1280, 800});
    settle(view);
    ASSERT_TRUE(tap(view, "seabattle.stats"));
    EXPECT_EQ(events, std::vector<std::string>{"showStatistics"});
}

} // namespace
} // namespace seabattle
