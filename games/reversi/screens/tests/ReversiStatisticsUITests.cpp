/*
 * Checks the reversi statistics twice over: as rows computed straight from a test database, and as
 * a button and a page hosted in a view. Tests that need finished matches write them through the
 * fixture's addMatch, then read the rows or build a view on the shared page stack and
 * dependencies. UI events change nothing here, since the fixture just records them as strings, so
 * a test that wants the page puts it on the stack itself. A view has to be settled before its
 * frames are looked up, because its rows arrive from a worker.
 */
#include "games/reversi/screens/ReversiButtonLayout.hpp"
#include "games/reversi/screens/ReversiInGameUI.hpp"
#include "games/reversi/screens/ReversiStatisticsUI.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/SheetLayoutCheck.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "uicomponents/tests/LabelRowsTesting.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace reversi {
namespace {

using namespace host::ui;
using platform::EmberwickAIConfiguration;
using Event = platform::InGameUiEvent<Reversi>;
using Row = std::pair<std::string, std::string>; // key, shown value

using ui::testing::shownRows;

// Views are searched by the text they show, not by key. The result depends on the localizer in
// place at the call, so call this from inside a test, while the fixture has one installed.
std::string text(const char* key) {
    return platform::QFString::localized(key).description();
}

struct ReversiStatisticsUITest : ::testing::Test {
    // Declared first and so destroyed last: the loop outlives the database, the stack and the
    // dependencies below.
    host::TestMainLoop loop;
    platform::AppDatabase database = platform::statisticsTestDatabase<ReversiDatabaseStatistics>();
    std::shared_ptr<ReversiPageStack> stack = std::make_shared<ReversiPageStack>();
    // Names of the UI events in the order they arrived; tests compare the whole list, so an
    // unexpected or doubled event fails them too.
    std::vector<std::string> events;
    std::shared_ptr<platform::InGameUIDependencies<Reversi>> dependencies;

    ReversiStatisticsUITest() {
        loc::installLocalizations();
        // The event handler captures the fixture by pointer, so no view built on these
        // dependencies may send events after the fixture is gone.
        dependencies = std::make_shared<platform::InGameUIDependencies<Reversi>>(
            nullptr,
            [this](Event e) {
                if (std::holds_alternative<Event::dismissMenu>(e.value))
                    events.push_back("dismissMenu");
                else if (const auto* game = std::get_if<Event::gameEvent>(&e.value))
                    events.push_back(game->event == ReversiInGameEvent::showStatistics ? "showStatistics"
                                                                                       : "game");
                else
                    events.push_back("other");
            },
            ReversiGameConfiguration{}, database, [] { return ReversiGameCreationData{}; });
    }
    // The localizer is global state; clearing it keeps one test's localizations from leaking into
    // the next.
    ~ReversiStatisticsUITest() override { platform::installQFStringLocalizer(nullptr); }

    // A finished match of the local player against a bot: own and the bot's discs, own flips.
    void addMatch(bool localIsBlack, const char* bot, const char* winner, int ownDiscs, int botDiscs,
                  int ownFlips) {
        // The conditional picks which field is assigned: with localIsBlack, 40 own discs land in
        // scoreBlack and the bot's 24 in scoreWhite. The bot's flips are left as constructed. The
        // winner is not derived from the counts, so the caller must pass a name that agrees with
        // them.
        ReversiGameStatistics stats;
        (localIsBlack ? stats.scoreBlack : stats.scoreWhite) = ownDiscs;
        (localIsBlack ? stats.scoreWhite : stats.scoreBlack) = botDiscs;
        (localIsBlack ? stats.flipsBlack : stats.flipsWhite) = ownFlips;
        stats.winner = winner;
        // A fresh identifier for each call keeps two matches with equal numbers apart. The white
        // player's name comes before the black player's, which is why the bot is named first when
        // the local player is black.
        ReversiDatabaseStatistics::updateDatabase(
            database, host::UUID::random(), std::chrono::system_clock::now(), localIsBlack ? bot : "local",
            localIsBlack ? "local" : bot, stats);
    }
    // The statistics are read on a worker: settling waits for it.
    void settle(ViewHost& view) {
        host::ui::testing::settle(view, loop, host::ui::testing::Workers::awaited);
    }
    // False means that the tap did not succeed, so callers assert on it before they look at what
    // it caused.
    bool tap(ViewHost& view, const std::string& id) {
        return host::ui::testing::tapAndSettle(view, loop, id, host::ui::testing::Workers::awaited);
    }
};

// Three matches: a win and a draw against the easy bot, a loss against the hard one.
TEST_F(ReversiStatisticsUITest, TheRowsFollowTheFixedOrderWithWholeNumbers) {
    addMatch(true, "ai_easy", "Black", 40, 24, 10);
    addMatch(false, "ai_easy", "Draw", 32, 32, 20);
    addMatch(true, "ai_hard", "White", 20, 44, 33);
    const auto& rows = reversiStatisticsRows();
    EXPECT_EQ(shownRows(rows.totalsHeader(database)),
              (std::vector<Row>{{"Reversi.Statistics.Total.MatchesPlayed", "3"}}));
    // One win in three gives 33. The scores average (40 + 32 + 20) / 3 = 30.67, shown as 30, and
    // the local player's flips (10 + 20 + 33) / 3 = 21.
    EXPECT_EQ(shownRows(rows.totals(database)),
              (std::vector<Row>{{"Reversi.Statistics.Total.MatchesWon", "1"},
                                {"Reversi.Statistics.Total.MatchesDraw", "1"},
                                {"Reversi.Statistics.Total.WinPercentage", "33"},
                                {"Reversi.Statistics.Average.Score", "30"},
                                {"Reversi.Statistics.Average.Flips", "21"}}));
    struct Case {
        EmberwickAIConfiguration difficulty;
        const char *played, *won, *drawn, *percentage;
    };
    // The medium bot has no matches yet: its rows still appear, and its percentage is 0 although
    // there is nothing to divide by.
    for (const Case& c : {Case{EmberwickAIConfiguration::easy(), "2", "1", "1", "50"},
                          Case{EmberwickAIConfiguration::medium(), "0", "0", "0", "0"},
                          Case{EmberwickAIConfiguration::hard(), "1", "0", "0", "0"}}) {
        // The played counts 2, 0 and 1 differ, so the trace is enough to tell which difficulty
        // failed.
        SCOPED_TRACE(c.played);
        EXPECT_EQ(shownRows(rows.difficultyHeader(database, c.difficulty)),
                  (std::vector<Row>{{"Reversi.Statistics.Difficulty.MatchesPlayed", c.played}}));
        EXPECT_EQ(shownRows(rows.difficulty(database, c.difficulty)),
                  (std::vector<Row>{{"Reversi.Statistics.Difficulty.MatchesWon", c.won},
                                    {"Reversi.Statistics.Difficulty.MatchesDraw", c.drawn},
                                    {"Reversi.Statistics.Difficulty.WinPercentage", c.percentage}}));
    }
    // Two of three won rounds up.
    addMatch(false, "ai_medium", "White", 50, 14, 30);
    addMatch(false, "ai_medium", "White", 50, 14, 30);
    // Index 2 is the percentage row. Both medium matches are won, hence 100; over all five matches
    // three are won, hence 60.
    EXPECT_EQ(shownRows(rows.difficulty(database, EmberwickAIConfiguration::medium())).at(2).second, "100");
    EXPECT_EQ(shownRows(rows.totals(database)).at(2).second, "60");
}

// Without a connection the lists are empty, unlike a connected database without matches for a
// difficulty, which gives rows of zeros.
TEST_F(ReversiStatisticsUITest, ADatabaseWithoutConnectionGivesNoRows) {
    const platform::AppDatabase none;
    const auto& rows = reversiStatisticsRows();
    EXPECT_TRUE(rows.totalsHeader(none).empty());
    EXPECT_TRUE(rows.totals(none).empty());
    for (const auto& difficulty : EmberwickAIConfiguration::allCases()) {
        EXPECT_TRUE(rows.difficultyHeader(none, difficulty).empty());
        EXPECT_TRUE(rows.difficulty(none, difficulty).empty());
    }
}

// The bar's statistics button opens the page; the page shows the totals with the sections
// closed, and its chevron pops it, after which the sheet may close.
TEST_F(ReversiStatisticsUITest, TheBarButtonOpensThePageAndItsChevronClosesIt) {
    addMatch(true, "ai_easy", "Black", 40, 24, 10);
    {
        // The inner scope destroys the bar's host before the page's host is built on the same loop
        // and dependencies.
        ViewHost bar(VStack(ReversiButtonLayout::buttons(nullptr, dependencies)), {400, 200});
        settle(bar);
        ASSERT_TRUE(tap(bar, "reversi.statisticsButton"));
        // The second tap shows that the button stays usable and sends one event per tap.
        ASSERT_TRUE(tap(bar, "reversi.statisticsButton"));
        EXPECT_EQ(events, (std::vector<std::string>{"showStatistics", "showStatistics"}));
    }
    // Cleared so that the last check sees just what the page itself sends.
    events.clear();
    stack->push({ReversiInGamePage::statistics{}});
    ViewHost view(ReversiInGameUI{stack}.body(dependencies), {1280, 800});
    settle(view);
    EXPECT_TRUE(view.frameOf("reversi.statistics"));
    // A card's identifier joins its title and its value, so finding it proves the number as well:
    // one match played, and below it 100 percent won.
    EXPECT_TRUE(view.frameOf("card:" + text("Reversi.Statistics.Total.MatchesPlayed") + "1"));
    EXPECT_TRUE(view.frameOf("row:" + text("Reversi.Statistics.Total.WinPercentage") + "100"));
    // The single match was against the easy bot, so an open section for it would show this very
    // card.
    EXPECT_FALSE(view.frameOf("card:" + text("Reversi.Statistics.Difficulty.MatchesPlayed") + "1"))
        << "the difficulty sections start closed";
    // The statistics page is the only one on the stack, so popping it empties the stack, and a
    // single dismissMenu follows.
    ASSERT_TRUE(tap(view, "bottomPanel.dismiss"));
    EXPECT_TRUE(stack->stack().empty());
    EXPECT_EQ(events, std::vector<std::string>{"dismissMenu"});
}

// The statistics sheet fits the window: its chevron is in view, the first totals row shows
// under the header band at the default size, and the last section's bar can be scrolled into
// view even at the smallest window the program allows.
TEST_F(ReversiStatisticsUITest, TheSheetFitsOrScrollsAtEveryWindowSize) {
    addMatch(true, "ai_easy", "Black", 40, 24, 10);
    std::string hard = text("Game.Difficulty.Hard"); // the section bars show their titles in capitals
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char above 127 may become.
    std::transform(hard.begin(), hard.end(), hard.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    host::ui::testing::SheetLayout sheet{text("Reversi.Statistics.Total.MatchesWon"),
                                         28,
                                         "reversi.statistics",
                                         hard,
                                         20,
                                         "reversi-statistics"};
    host::ui::testing::expectSheetFitsOrScrolls(
        loop, sheet,
        [&] {
            // Replaces the whole stack instead of pushing, so building the view again still starts
            // from exactly one statistics page.
            stack->setStack({ReversiInGamePage{ReversiInGamePage::statistics{}}});
            return ReversiInGameUI{stack}.body(dependencies);
        },
        [&](ViewHost& view) { settle(view); });
}

} // namespace
} // namespace reversi
