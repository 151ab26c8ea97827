/*
 * Checks the checkers statistics against a test database: the SQL they run, the row a replayed
 * match leaves, the record's mapping to columns, the lifetime queries and the random matches.
 * `CheckersTable` feeds the shared two-seat suite, while the fixture's tests cover what is
 * particular to checkers. Those tests write through `store`, `addRow` or the statistics' own
 * writers, then read back through `rows`, `storedMatches` or the queries.
 */
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"
#include "games/checkers/stats/CheckersMatch.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "platform/contract/tests/TwoSeatStatisticsChecks.hpp"

#include <gtest/gtest.h>

#include <set>

namespace checkers {
namespace {

using namespace platform::testing;

using platform::EmberwickAIConfiguration;

// White's sixth and seventh moves make a double jump.
const std::vector<CheckersMoveData> doubleJumpLine = {{{5, 2}, {6, 3}}, {{6, 5}, {7, 4}}, {{4, 1}, {5, 2}},
                                                      {{5, 6}, {6, 5}}, {{6, 3}, {5, 4}}, {{4, 5}, {6, 3}},
                                                      {{6, 3}, {4, 1}}};

// Wraps moves in the creation data of a running match. The default id is the same each time, so
// repeated stores address one row.
CheckersCreateSessionMessageData running(std::vector<CheckersMoveData> moves,
                                         CheckersForcedEndingReason ending = CheckersForcedEndingReason::none,
                                         host::UUID id = testMatchId) {
    return {CheckersCreateSessionMessageData::runningGame{{std::move(moves), ending}, id}};
}

class CheckersStatisticsTest
    : public TwoSeatStatisticsFixture<CheckersDatabaseStatistics, CheckersCreateSessionMessageData,
                                      CheckersGameConfiguration> {
protected:
    // Every row as the game's record reads it, oldest first.
    std::vector<CheckersMatch> storedMatches() {
        return StatisticsUnderTest::rows<CheckersMatch>(std::string(CheckersMatch::tableName));
    }
};

// The type parameter of the shared suite: it names the statistics under test and gives the exact
// statements and queries expected of them.
struct CheckersTable {
    using Statistics = CheckersDatabaseStatistics;
    // These texts are compared as literals. The first migration still creates "aiDifficulty" and
    // the second drops it, so the insert lists 18 columns, not 19. The conflict clause omits
    // "createdAt", which keeps the first date when a match is stored again.
    static platform::testing::TwoSeatStatements statements() {
        return {
            "Create checkers matches",
            R"(CREATE TABLE "checkersMatches" ("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL, "updatedAt" DATETIME NOT NULL, "playerWhite" TEXT NOT NULL, "playerBlack" TEXT NOT NULL, "aiDifficulty" TEXT NOT NULL, "movesWhite" INTEGER NOT NULL, "capturesWhite" INTEGER NOT NULL, "crownsWhite" INTEGER NOT NULL, "doubleJumpsWhite" INTEGER NOT NULL, "tripleJumpsWhite" INTEGER NOT NULL, "quadJumpsWhite" INTEGER NOT NULL, "movesBlack" INTEGER NOT NULL, "capturesBlack" INTEGER NOT NULL, "crownsBlack" INTEGER NOT NULL, "doubleJumpsBlack" INTEGER NOT NULL, "tripleJumpsBlack" INTEGER NOT NULL, "quadJumpsBlack" INTEGER NOT NULL, "winner" TEXT))",
            "2025-05-27 remove ai difficulty from checkers", R"(ALTER TABLE "checkersMatches" DROP COLUMN "aiDifficulty")", R"(INSERT INTO "checkersMatches" ("id", "createdAt", "updatedAt", "playerWhite", "playerBlack", "movesWhite", "capturesWhite", "crownsWhite", "doubleJumpsWhite", "tripleJumpsWhite", "quadJumpsWhite", "movesBlack", "capturesBlack", "crownsBlack", "doubleJumpsBlack", "tripleJumpsBlack", "quadJumpsBlack", "winner") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT ("id") DO UPDATE SET "updatedAt" = excluded."updatedAt", "playerWhite" = excluded."playerWhite", "playerBlack" = excluded."playerBlack", "movesWhite" = excluded."movesWhite", "capturesWhite" = excluded."capturesWhite", "crownsWhite" = excluded."crownsWhite", "doubleJumpsWhite" = excluded."doubleJumpsWhite", "tripleJumpsWhite" = excluded."tripleJumpsWhite", "quadJumpsWhite" = excluded."quadJumpsWhite", "movesBlack" = excluded."movesBlack", "capturesBlack" = excluded."capturesBlack", "crownsBlack" = excluded."crownsBlack", "doubleJumpsBlack" = excluded."doubleJumpsBlack", "tripleJumpsBlack" = excluded."tripleJumpsBlack", "quadJumpsBlack" = excluded."quadJumpsBlack", "winner" = excluded."winner")"};
    }
    static std::vector<platform::testing::TwoSeatQueryCase> queries() {
        return platform::testing::queryCases<Statistics>(
            {Statistics::averageMovesPerMatch, Statistics::averageCapturesPerMatch,
             Statistics::averageCrownsPerMatch, Statistics::doubleJumps, Statistics::tripleJumps,
             Statistics::quadJumps});
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Checkers, TwoSeatStatisticsTable, CheckersTable);

// The row is first written with an old date, zero totals and the seats the other way round, so the
// later store has something to replace in each of them.
TEST_F(CheckersStatisticsTest, StoresTheTotalsOfTheReplayedMatchAndRewritesTheRow) {
    const auto firstDate = *host::parseSqlDate("2025-03-01 12:00:00.000");
    CheckersDatabaseStatistics::updateDatabase(database, testMatchId, firstDate, "local", "ai_hard",
                                               CheckersMatchTotals{});
    store(running(doubleJumpLine), {Seat::ai(EmberwickAIConfiguration::hard()), Seat::localPlayer()});
    auto stored = rows();
    ASSERT_NO_FATAL_FAILURE(expectTheRewrittenRow(stored, firstDate, "ai_hard", "local"));
    // Black opens the line, so the first, third and fifth entries are its three moves. White's are
    // the second, the fourth, and the last two entries together: one piece jumps from 4,5 over 5,4
    // to 6,3, then over 5,2 to 4,1. That makes three moves, two captures and one double jump.
    EXPECT_EQ(stored[0].figures.movesWhite, 3);
    EXPECT_EQ(stored[0].figures.capturesWhite, 2);
    EXPECT_EQ(stored[0].figures.doubleJumpsWhite, 1);
    EXPECT_EQ(stored[0].figures.movesBlack, 3);
    // No side has won yet, so the winner column is still NULL.
    EXPECT_EQ(stored[0].winner, std::nullopt);

    // The same match after white forfeits: the ending is saved like any other.
    store(running(doubleJumpLine, CheckersForcedEndingReason::whiteForfeited),
          {Seat::remotePlayer(), Seat::none()});
    stored = rows();
    // The id is unchanged, so the store updates the row instead of adding a second one.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].winner, "Black");
    // Seats are stored as text: a remote player becomes "human" and an unoccupied seat "empty".
    EXPECT_EQ(stored[0].playerWhite, "human");
    EXPECT_EQ(stored[0].playerBlack, "empty");
    store(running(doubleJumpLine, CheckersForcedEndingReason::agreedDraw),
          {Seat::remotePlayer(), Seat::none()});
    // A later ending replaces an earlier one: the "Black" from the forfeit is overwritten.
    EXPECT_EQ(rows()[0].winner, "Draw");
}

// The record's columns are the migrated table's, and a write read back by name gives the
// record of the write: every count in its own column although the record interleaves the colours.
TEST_F(CheckersStatisticsTest, TheRecordReadsBackEveryColumnOfItsWriteByName) {
    // SQLite's table_info returns one row per column of the table as it stands after the
    // migrations. Collecting the names in a set leaves their order out of the comparison.
    const auto columns = database.dbQueue->read([](host::Database& db) {
        std::set<std::string> names;
        for (const host::Row& row : db.fetchAll(R"(PRAGMA table_info("checkersMatches"))"))
            names.insert(row.get<std::string>("name"));
        return names;
    });
    std::set<std::string> recordColumns;
    // The cast relies on the enumerators running from 0 without gaps, with `columnCount` matching
    // their number.
    for (std::size_t i = 0; i < CheckersMatch::columnCount; ++i)
        recordColumns.emplace(CheckersMatch::columnName(static_cast<CheckersMatch::Columns>(i)));
    EXPECT_EQ(columns, recordColumns);

    CheckersMatchTotals totals;
    // Each count gets a different value, from 1 for movesWhite to 12 for quadJumpsBlack, so two
    // swapped columns can't go unnoticed.
    std::int64_t next = 1;
    for (std::int64_t* count :
         {&totals.movesWhite, &totals.movesBlack, &totals.capturesWhite, &totals.capturesBlack,
          &totals.crownsWhite, &totals.crownsBlack, &totals.doubleJumpsWhite, &totals.doubleJumpsBlack,
          &totals.tripleJumpsWhite, &totals.tripleJumpsBlack, &totals.quadJumpsWhite, &totals.quadJumpsBlack})
        *count = next++;
    totals.winner = "Draw";
    const auto created = *host::parseSqlDate("2025-03-01 12:00:00.000");
    CheckersDatabaseStatistics::updateDatabase(database, testMatchId, created, "ai_easy", "human", totals);
    const auto stored = storedMatches();
    ASSERT_EQ(stored.size(), 1u);
    // The write sets updatedAt itself, so the expected record borrows it from the stored row. The
    // last check of the test covers it separately.
    EXPECT_EQ(stored[0], CheckersMatch::recorded(testMatchId.uuidString(), created, stored[0].updatedAt,
                                                 "ai_easy", "human", totals));
    EXPECT_EQ(stored[0].totals(), totals);
    EXPECT_GT(stored[0].updatedAt, created);
}

TEST_F(CheckersStatisticsTest, WritesNothingForNewGamesBrokenDataOrWithoutADatabase) {
    host::ScopedLogCapture capture;
    // Neither a new game nor a restart carries moves to replay, so there are no totals to store.
    store({CheckersCreateSessionMessageData::newGame{testMatchId}},
          {Seat::localPlayer(), Seat::remotePlayer()});
    store({CheckersCreateSessionMessageData::restart{testMatchId}},
          {Seat::localPlayer(), Seat::remotePlayer()});
    // This opens with a piece from White's side although Black moves first, so the replay refuses
    // it and the match is logged by its id.
    store(running({{{2, 5}, {3, 4}}}), {Seat::localPlayer(), Seat::remotePlayer()});
    EXPECT_TRUE(capture.contains("refused match with id: E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    // The moves are acceptable here, but a list with one seat doesn't describe a two-seat match.
    // The check for no rows below covers all four stores.
    store(running({}), {Seat::localPlayer()});
    EXPECT_TRUE(rows().empty());

    platform::AppDatabase closed;
    // Drops the refusal logged above, so the later check for an empty log concerns just the calls
    // made without a database.
    capture.sink().clear();
    loop.run([&] {
        return CheckersDatabaseStatistics::updateStatistics(
            running({}), CheckersGameConfiguration{}, std::vector<Seat>{Seat::localPlayer(), Seat::none()},
            closed);
    });
    CheckersDatabaseStatistics::createRandomMatch(std::chrono::system_clock::now(), closed);
    EXPECT_TRUE(capture.sink().records().empty());
    // Without a database the queries return an empty optional, which callers can tell apart from a
    // count of zero.
    EXPECT_EQ(CheckersDatabaseStatistics::matchesPlayed(closed), std::nullopt);
    EXPECT_EQ(CheckersDatabaseStatistics::matchesWinPercentage(closed), std::nullopt);
    EXPECT_EQ(CheckersDatabaseStatistics::doubleJumps(closed), std::nullopt);
}

// The counts of these matches: TwoSeatStatisticsTable.countsTheLocalPlayersFinishedMatches.
TEST_F(CheckersStatisticsTest, AveragesAndSumsTheLocalPlayersOwnSide) {
    CheckersMatchTotals asWhite;
    asWhite.movesWhite = 3;
    asWhite.doubleJumpsWhite = 2;
    // The opponent's 50 moves would push the average far above 1 if the wrong seat were read. The
    // second match does the same with the colours exchanged.
    asWhite.movesBlack = 50;
    CheckersMatchTotals asBlack;
    asBlack.movesBlack = 4;
    asBlack.doubleJumpsBlack = 1;
    asBlack.movesWhite = 50;
    addRow("local", "ai_hard", "White", asWhite);
    addRow("ai_hard", "local", "Black", asBlack);
    addRow("local", "ai_easy", "Black");
    addRow("human", "local", "Draw");
    addRow("ai_medium", "human", "White"); // no local seat: never counted
    // Own moves 3, 4, 0 and 0 over four matches.
    EXPECT_EQ(CheckersDatabaseStatistics::averageMovesPerMatch(database), 1);
    // Two as White plus one as Black; the rows added without totals contribute zero.
    EXPECT_EQ(CheckersDatabaseStatistics::doubleJumps(database), 3);
}

TEST_F(CheckersStatisticsTest, ThreeWinsOfFourAndAMatchWithLocalOnBothSides) {
    for (int i = 0; i < 3; ++i)
        addRow("local", "ai_easy", "White");
    addRow("local", "ai_easy", "Black");
    EXPECT_EQ(CheckersDatabaseStatistics::matchesWinPercentage(database), 75.0f);
    CheckersMatchTotals both;
    both.movesWhite = 3;
    both.movesBlack = 4;
    // A second database keeps the four matches above out of the counts below.
    const platform::AppDatabase fresh = platform::statisticsTestDatabase<CheckersDatabaseStatistics>();
    both.winner = "White";
    CheckersDatabaseStatistics::updateDatabase(fresh, testMatchId, std::chrono::system_clock::now(), "local",
                                               "local", both);
    // A match with the local player in both seats counts as one match and one win, yet its two
    // sides enter the average separately: 3 and 4 moves over two sides.
    EXPECT_EQ(CheckersDatabaseStatistics::matchesPlayed(fresh), 1);
    EXPECT_EQ(CheckersDatabaseStatistics::matchesWonTotal(fresh), 1);
    EXPECT_EQ(CheckersDatabaseStatistics::averageMovesPerMatch(fresh), 3) << "7 / 2 truncated";
}

TEST_F(CheckersStatisticsTest, RandomMatchesAreFinishedAndCountAsWonOrLost) {
    // Zero days still produces today's match. The next call adds 31 more, hence 32 rows.
    CheckersDatabaseStatistics::createRandomMatches(0, database);
    EXPECT_EQ(rows().size(), 1u);
    CheckersDatabaseStatistics::createRandomMatches(30, database);
    const auto stored = storedMatches();
    ASSERT_EQ(stored.size(), 32u);
    std::int64_t easy = 0;
    for (const CheckersMatch& match : stored) {
        EXPECT_TRUE(match.winner == "White" || match.winner == "Black");
        EXPECT_TRUE(match.playerWhite == "local" || match.playerBlack == "local");
        const CheckersMatch& t = match;
        // The limits repeat those the generator draws from. Both ends of each range are allowed.
        for (auto [value, most] : {std::pair{t.movesWhite, 40},
                                   {t.movesBlack, 40},
                                   {t.capturesWhite, 20},
                                   {t.capturesBlack, 20},
                                   {t.crownsWhite, 10},
                                   {t.doubleJumpsBlack, 10},
                                   {t.tripleJumpsWhite, 5},
                                   {t.tripleJumpsBlack, 5},
                                   {t.quadJumpsBlack, 3}}) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, most);
        }
        // Adds one for each match with an easy bot in either seat, to compare with the query's
        // count further down.
        easy += match.playerWhite == "ai_easy" || match.playerBlack == "ai_easy";
    }
    // Rows come oldest first, so the front is the match from 30 days back and the back is today's.
    // One second of slack is allowed between them.
    EXPECT_EQ(stored.front().createdAt + std::chrono::days(30) <=
                  stored.back().createdAt + std::chrono::seconds(1),
              true);
    // Every generated match has a winner and a local seat, so all 32 count as played.
    EXPECT_EQ(CheckersDatabaseStatistics::matchesPlayed(database), 32);
    EXPECT_EQ(CheckersDatabaseStatistics::easyMatchesPlayed(database), easy);
    const std::int64_t won = *CheckersDatabaseStatistics::matchesWonTotal(database);
    // Despite the name, this counts the local player's wins with either colour.
    const std::int64_t localWhiteWins =
        std::count_if(stored.begin(), stored.end(), [](const CheckersMatch& m) {
            return (m.playerWhite == "local" && m.winner == "White") ||
                   (m.playerBlack == "local" && m.winner == "Black");
        });
    EXPECT_EQ(won, localWhiteWins);

    const auto date = *host::parseSqlDate("2024-02-29 08:00:00.000");
    // The same date twice gives two separate matches, since neither replaces the other: 32 plus 2
    // is 34.
    CheckersDatabaseStatistics::createRandomMatchesOnDates({date, date}, database);
    EXPECT_EQ(CheckersDatabaseStatistics::matchesPlayed(database), 34);
}

} // namespace
} // namespace checkers
