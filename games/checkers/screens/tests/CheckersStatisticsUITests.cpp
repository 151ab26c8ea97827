/*
 * Compares the rows behind the statistics page, as pairs of label key and shown text, with what a
 * test database should yield. Matches are written through
 * CheckersDatabaseStatistics::updateDatabase and read back through checkersStatisticsRows(), so
 * storing and formatting are checked together. The tests cover a history without matches, a mixed
 * history with wins, a loss and an unfinished match, and a database that was never set up.
 */
#include "games/checkers/screens/CheckersStatisticsUI.hpp"
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "localizations/Localizations.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "uicomponents/tests/LabelRowsTesting.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

using platform::EmberwickAIConfiguration;
using Row = std::pair<std::string, std::string>; // key, shown value

using ui::testing::shownRows;

// GoogleTest builds a new fixture for each test, so every test starts with its own database and no
// matches from another one.
struct CheckersStatisticsUITest : ::testing::Test {
    platform::AppDatabase database = platform::statisticsTestDatabase<CheckersDatabaseStatistics>();

    CheckersStatisticsUITest() { loc::installLocalizations(); }
    // Takes the localizer out again so that it does not stay installed for later tests in the same
    // process.
    ~CheckersStatisticsUITest() override { platform::installQFStringLocalizer(nullptr); }

    // A finished match of the local player (white or black) against `other`, with the local
    // player's moves and double jumps.
    void addMatch(bool localIsWhite, const char* other, const char* winner, std::int64_t moves,
                  std::int64_t doubles) {
        // Only the local player's colour gets figures; the opponent's keep their defaults. The
        // conditional yields the field itself, so the assignment writes into totals.
        CheckersMatchTotals totals;
        (localIsWhite ? totals.movesWhite : totals.movesBlack) = moves;
        (localIsWhite ? totals.doubleJumpsWhite : totals.doubleJumpsBlack) = doubles;
        // A null winner leaves the field unset, which is how these tests store an unfinished
        // match.
        if (winner)
            totals.winner = winner;
        // The white player's identifier goes before the black one's, so the two conditionals
        // mirror each other. The random match identifier keeps each call a separate match.
        CheckersDatabaseStatistics::updateDatabase(
            database, host::UUID::random(), std::chrono::system_clock::now(), localIsWhite ? "local" : other,
            localIsWhite ? other : "local", totals);
    }
};

// Without matches every row is there with 0, in the page's order.
TEST_F(CheckersStatisticsUITest, AnEmptyHistoryShowsEveryRowWithZero) {
    EXPECT_EQ(shownRows(checkersStatisticsRows().totalsHeader(database)),
              (std::vector<Row>{{"Checkers.Statistics.Total.MatchesPlayed", "0"}}));
    EXPECT_EQ(shownRows(checkersStatisticsRows().totals(database)),
              (std::vector<Row>{{"Checkers.Statistics.Total.MatchesWon", "0"},
                                {"Checkers.Statistics.Total.MatchesDraw", "0"},
                                {"Checkers.Statistics.Total.WinPercentage", "0%"},
                                {"Checkers.Statistics.Average.Moves", "0"},
                                {"Checkers.Statistics.Average.Captures", "0"},
                                {"Checkers.Statistics.Average.Crowns", "0"},
                                {"Checkers.Statistics.Doubles", "0"},
                                {"Checkers.Statistics.Triples", "0"},
                                {"Checkers.Statistics.Quadruples", "0"}}));
    EXPECT_EQ(shownRows(checkersStatisticsRows().difficulty(database, EmberwickAIConfiguration::hard())),
              (std::vector<Row>{{"Checkers.Statistics.Difficulty.MatchesWon", "0"},
                                {"Checkers.Statistics.Difficulty.MatchesDraw", "0"},
                                {"Checkers.Statistics.Difficulty.WinPercentage", "0%"}}));
}

// Two wins of three: 67 without a sign; averages in whole numbers; a match against a person
// counts in the totals and in no difficulty; an unfinished match counts nowhere.
TEST_F(CheckersStatisticsUITest, TheFiguresFollowTheStoredMatches) {
    // Worked figures for the three finished matches: 2 wins of 3 is 66.7, shown as 67%; moves are
    // (20 + 21 + 23) / 3 = 21.3, shown as 21; double jumps are 1 + 2 + 0 = 3.
    addMatch(true, "ai_easy", "White", 20, 1);
    addMatch(false, "ai_easy", "Black", 21, 2);
    // The local player is white and Black wins, so this is the one loss.
    addMatch(true, "human", "Black", 23, 0);
    // The large figures make a wrong count visible: with this match included the average would be
    // 163 / 4, about 41, and the double jumps 12.
    addMatch(true, "ai_hard", nullptr, 99, 9);
    const auto totals = shownRows(checkersStatisticsRows().totals(database));
    EXPECT_EQ(shownRows(checkersStatisticsRows().totalsHeader(database)),
              (std::vector<Row>{{"Checkers.Statistics.Total.MatchesPlayed", "3"}}));
    // The indexes follow the row order fixed by the test above: 0 is matches won, 2 the
    // percentage, 3 the average moves, 6 the double jumps.
    EXPECT_EQ(totals[0], (Row{"Checkers.Statistics.Total.MatchesWon", "2"}));
    EXPECT_EQ(totals[2], (Row{"Checkers.Statistics.Total.WinPercentage", "67%"}));
    EXPECT_EQ(totals[3], (Row{"Checkers.Statistics.Average.Moves", "21"}));
    EXPECT_EQ(totals[6], (Row{"Checkers.Statistics.Doubles", "3"}));
    struct Case {
        EmberwickAIConfiguration difficulty;
        const char* played;
        const char* won;
    };
    // Both easy matches were won, one with each colour. Hard stays at 0 although a match against
    // it is stored, because that match has no winner.
    for (const Case& c : {Case{EmberwickAIConfiguration::easy(), "2", "2"},
                          Case{EmberwickAIConfiguration::medium(), "0", "0"},
                          Case{EmberwickAIConfiguration::hard(), "0", "0"}}) {
        SCOPED_TRACE(c.difficulty.identifier());
        EXPECT_EQ(shownRows(checkersStatisticsRows().difficultyHeader(database, c.difficulty)),
                  (std::vector<Row>{{"Checkers.Statistics.Difficulty.MatchesPlayed", c.played}}));
        EXPECT_EQ(shownRows(checkersStatisticsRows().difficulty(database, c.difficulty)).at(0),
                  (Row{"Checkers.Statistics.Difficulty.MatchesWon", c.won}));
    }
}

// A database that cannot be read gives no rows at all, and nothing stops.
TEST_F(CheckersStatisticsUITest, AnUnreadableDatabaseLeavesEveryRowOut) {
    // Default-constructed instead of coming from statisticsTestDatabase. The empty result differs
    // on purpose from an empty history, which shows its rows with 0.
    const platform::AppDatabase closed;
    EXPECT_TRUE(checkersStatisticsRows().totalsHeader(closed).empty());
    EXPECT_TRUE(checkersStatisticsRows().totals(closed).empty());
    EXPECT_TRUE(checkersStatisticsRows().difficulty(closed, EmberwickAIConfiguration::easy()).empty());
}

} // namespace
} // namespace checkers
