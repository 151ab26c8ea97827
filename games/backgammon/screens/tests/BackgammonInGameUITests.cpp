/*
 * Drives the in-game pages through the real page host and a real page stack, and checks the
 * figures behind them without a view. The view tests push a page, let the view settle, tap a
 * button by its identifier, and then look at the stack, the closures that ran and the events sent.
 * The remaining tests call the summary and statistics functions directly, against no database, an
 * empty one and one with invented matches.
 */
#include "games/backgammon/screens/BackgammonInGameUI.hpp"
#include "games/backgammon/screens/BackgammonStatisticsUI.hpp"
#include "games/backgammon/screens/BackgammonWinScreen.hpp"
#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/InGamePageChecks.hpp"
#include "uicomponents/tests/InGamePageFixture.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/QFString.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace backgammon {
namespace {

using namespace host::ui;
using Panel = BackgammonDoublingPanelPath;

// The page host over a recording event sink, as the in-game overlay draws it.
struct BackgammonInGameUITest : ui::testing::InGamePageStackFixture<Backgammon, BackgammonInGamePath> {
    // The in-memory database has the game's statistics tables registered, so the statistics page
    // can be drawn without a file on disk.
    std::shared_ptr<platform::InGameUIDependencies<Backgammon>> dependencies = recordingDependencies(
        BackgammonGameConfiguration{},
        platform::AppDatabase::inMemory({platform::statisticsRegistration<Backgammon>("Backgammon")}),
        [] { return BackgammonCreateSessionMessageData{}; });

    View host() { return BackgammonInGameUI{stack}.body(dependencies); }
    // Light scores 2 and then 0, dark 0 and then 1. appendingRound returns the extended rounds,
    // hence the assignment back.
    static BackgammonInGamePath win() {
        BackgammonRounds rounds;
        rounds = rounds.appendingRound({{1, BackgammonColor::light, 2}, {1, BackgammonColor::dark, 0}});
        rounds = rounds.appendingRound({{2, BackgammonColor::light, 0}, {2, BackgammonColor::dark, 1}});
        return {BackgammonInGamePath::winScreen{rounds,
                                                {platform::PlayerSlotOccupant::localPlayer({}),
                                                 platform::PlayerSlotOccupant::ai(platform::AIColor::red)}}};
    }
};

TEST_F(BackgammonInGameUITest, AnEmptyStackDrawsNothing) {
    ui::testing::expectAnEmptyStackDrawsNothing(*this, host(), {"backgammon.win", "backgammon.statistics"});
}

// Each dialog button runs its own closure once and removes its page; the page beneath shows
// again. The waiting page has no button and stays until its opener removes it; then nothing is
// drawn and no event is sent.
TEST_F(BackgammonInGameUITest, EachDoublingButtonRunsItsClosureThenRemovesItsPage) {
    // confirmPage selects the dialog that has the button, and ran names the one closure expected
    // to run.
    const struct {
        const char* button;
        bool confirmPage;
        const char* ran;
    } cases[] = {
        {"backgammon.double.confirm", true, "confirm"},
        {"backgammon.double.cancel", true, "cancel"},
        {"backgammon.double.accept", false, "accept"},
        {"backgammon.double.forfeit", false, "forfeit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        events.clear();
        // Fresh for each case. The closures refer to it, and the page that holds them leaves the
        // stack with the tap, before this goes out of scope.
        std::vector<std::string> ran;
        const auto record = [&ran](const char* what) {
            return [&ran, what] {
                ran.push_back(what);
            };
        };
        // Removes the statistics page that the previous case left, so that the count of one below
        // speaks for this case alone.
        stack->setStack({});
        stack->push({BackgammonInGamePath::statistics{}});
        Panel panel = c.confirmPage
                          ? Panel{Panel::confirmDoublingRequest{record("confirm"), record("cancel")}}
                          : Panel{Panel::respondToDoublingRequest{record("accept"), record("forfeit")}};
        stack->push({BackgammonInGamePath::doublingPanel{panel}});
        ViewHost view(host(), {1280, 800});
        settle(view);
        ASSERT_TRUE(tap(view, c.button));
        // Comparing the whole list shows that the closure ran exactly once and that the dialog's
        // other closure did not run.
        EXPECT_EQ(ran, std::vector<std::string>{c.ran});
        // Two pages were pushed, so one left means that the button removed the dialog and nothing
        // beneath it.
        ASSERT_EQ(stack->stack().size(), 1u);
        EXPECT_TRUE(view.frameOf("backgammon.statistics"));
        // A dialog reports only through its closures; an event here would mean that the page host
        // had sent one by itself.
        EXPECT_TRUE(events.empty());
    }
    stack->setStack({});
    stack->push({BackgammonInGamePath::doublingPanel{{Panel::waitForOpposingPlayerResponse{}}}});
    ViewHost view(host(), {1280, 800});
    settle(view);
    EXPECT_TRUE(view.frameOf("backgammon.double.waiting"));
    EXPECT_FALSE(view.frameOf("backgammon.double.accept"));
    // The last page gone, the overlay draws nothing and tells nobody: it adds nothing of its own.
    stack->popWithoutAnimation();
    // The host redraws because it observes the stack; settling lets that happen before the checks.
    settle(view);
    EXPECT_FALSE(view.frameOf("backgammon.double.waiting"));
    EXPECT_TRUE(events.empty());
}

// The identifiers are the prefix that the win screen passes to the shared buttons, followed by the
// button's own ending.
TEST_F(BackgammonInGameUITest, TheWinScreenRestartsOrQuitsAndLeaves) {
    for (const auto& [button, event] :
         {std::pair{"backgammon.win.restart", "restart"}, std::pair{"backgammon.win.home", "quit"}}) {
        SCOPED_TRACE(button);
        events.clear();
        stack->setStack({win()});
        ViewHost view(host(), {1280, 800});
        settle(view);
        ASSERT_TRUE(view.frameOf("backgammon.win"));
        ASSERT_TRUE(tap(view, button));
        EXPECT_TRUE(stack->stack().empty());
        // Must hold before front() is called, which is undefined on an empty list. Only the first
        // event is compared.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), event);
    }
}

TEST(BackgammonWinSummary, TheWinnerRoundLabelsAndSeatColumns) {
    EXPECT_EQ(BackgammonWinSummary::winningPlayerIndex({5, 3}), 0);
    EXPECT_EQ(BackgammonWinSummary::winningPlayerIndex({3, 5}), 1);
    // An equal score and a list of the wrong length both fall to seat 1.
    EXPECT_EQ(BackgammonWinSummary::winningPlayerIndex({4, 4}), 1);
    EXPECT_EQ(BackgammonWinSummary::winningPlayerIndex({7}), 1);

    BackgammonRounds rounds;
    // Light scores 1, 2, 3 and dark 3, 2, 1. The two scores checked below are both 3, and with the
    // seats swapped both would be 1.
    for (int round = 1; round <= 3; ++round) {
        rounds = rounds.appendingRound(
            {{round, BackgammonColor::light, round}, {round, BackgammonColor::dark, 4 - round}});
    }
    const auto labels = BackgammonWinSummary::roundLabels(rounds);
    ASSERT_EQ(labels.size(), 3u);
    // Compares the key and not the text, so the result does not depend on a language.
    EXPECT_EQ(labels[2].key, "Backgammon.Rounds");
    const auto seats = BackgammonWinSummary::seatScores(rounds, 2);
    ASSERT_EQ(seats.size(), 2u);
    ASSERT_EQ(seats[0].size(), 3u);
    EXPECT_EQ(seats[0][2].second, 3);
    EXPECT_EQ(seats[1][0].second, 3);

    EXPECT_EQ(BackgammonWinSummary::title(platform::PlayerSlotOccupant::localPlayer({})).key,
              "Result.WinSoloTitleText");
    EXPECT_EQ(BackgammonWinSummary::title(platform::PlayerSlotOccupant::ai(platform::AIColor::red)).key,
              "Result.WinOtherTitleText");
}

// Without a database the counts show 0; the figures the queries cannot give are left out.
TEST(BackgammonLifetimeStatistics, RowsWithoutAValueAreLeftOut) {
    const platform::AppDatabase none{};
    const auto header = BackgammonLifetimeStatistics::headerRows(none);
    // Matches won and the win rate are left.
    ASSERT_EQ(header.size(), 2u) << "no average score without scores";
    EXPECT_EQ(header[0].name.front().key, "Backgammon.Statistics.MatchesWon");
    EXPECT_EQ(header[1].name.front().key, "Backgammon.Statistics.WinPercentage");
    const auto list = BackgammonLifetimeStatistics::listRows(none);
    // Matches played, won and the win rate; every other figure needs a database.
    EXPECT_EQ(list.size(), 3u);

    // The tables exist here but hold no match, which differs from having no database: the other
    // counts now have a value.
    const auto empty =
        platform::AppDatabase::inMemory({platform::statisticsRegistration<Backgammon>("Backgammon")});
    const auto rows = BackgammonLifetimeStatistics::listRows(empty);
    // Lowest, average and highest score have no value without a completed match.
    EXPECT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows.front().name.front().key, "Backgammon.Statistics.MatchesPlayed");
    EXPECT_EQ(rows.back().name.front().key, "Backgammon.Statistics.Average.DoublingCubeValue");
}

// The win rate reads as a plain whole number, rounded half to even as the locale's number
// formatter rounds (72.5 reads 72), in the header and in the list alike.
TEST(BackgammonLifetimeStatistics, TheWinRateIsAPlainRoundedNumber) {
    // The rows are compared as formatted text, so the localizations are installed first.
    loc::installLocalizations();
    const auto database =
        platform::AppDatabase::inMemory({platform::statisticsRegistration<Backgammon>("Backgammon")});
    BackgammonDatabaseStatistics::createMockMatches(40, database);
    const float rate = BackgammonDatabaseStatistics::winPercentage(database);
    // A rate of 0 would also be shown without any data and would prove nothing.
    ASSERT_GT(rate, 0.0f);
    // nearbyint follows the current rounding mode, by default half to even: 72.5 gives 72 and 73.5
    // gives 74. std::lround would give 73 for the first.
    const std::string wanted = std::to_string(static_cast<long>(std::nearbyint(rate)));
    // The fixed positions hold because the rows before the rate, the counts of matches played and
    // won, are never left out.
    EXPECT_EQ(BackgammonLifetimeStatistics::headerRows(database)[1].value.description(), wanted);
    EXPECT_EQ(BackgammonLifetimeStatistics::listRows(database)[2].value.description(), wanted);
    EXPECT_EQ(BackgammonLifetimeStatistics::headerRows(platform::AppDatabase{})[1].value.description(), "0");
}

} // namespace
} // namespace backgammon
