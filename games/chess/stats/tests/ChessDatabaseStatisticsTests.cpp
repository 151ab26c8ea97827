#include "games/chess/stats/ChessDatabaseStatistics.hpp"
#include "games/chess/stats/DatabaseChessMatch.hpp"
#include "games/chess/rules/ChessGameEvents.hpp"
#include "host/log/Log.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace chess {
namespace {

using S = ChessDatabaseStatistics;

platform::AppDatabase database() {
    return platform::statisticsTestDatabase<S>();
}

ChessStatistics finished(std::optional<std::int64_t> winner, const char* result, std::int64_t moves,
                         double seconds) {
    ChessStatistics s;
    s.whiteMoveCount = moves;
    s.blackMoveCount = moves;
    s.whiteChecksGiven = 2;
    s.blackChecksReceived = 2;
    s.whiteDuration = seconds;
    s.blackDuration = seconds;
    s.winner = winner;
    s.matchComplete = result != nullptr;
    if (result) {
        s.matchResult = result;
    }
    return s;
}

TEST(ChessDatabaseStatistics, MigrationsLeaveTwentyTwoColumns) {
    auto db = database();
    auto columns =
        db.dbQueue->read([](host::Database& d) { return d.fetchAll("PRAGMA table_info(chessMatches)"); });
    EXPECT_EQ(columns.size(), 22u);
    // Each column of the migrated table is a case of the record's column names (the white clock
    // spelt "whiteduration" there), and the two dropped difficulty columns are the only cases left over.
    std::vector<DatabaseChessMatch::Columns> present;
    for (const auto& column : columns) {
        auto name = column.get<std::string>("name");
        if (name == "whiteDuration")
            name = "whiteduration";
        const auto known = DatabaseChessMatch::columnFromRawValue(name);
        ASSERT_TRUE(known) << name;
        present.push_back(*known);
    }
    for (const auto dropped :
         {DatabaseChessMatch::Columns::whiteDifficulty, DatabaseChessMatch::Columns::blackDifficulty})
        EXPECT_EQ(std::count(present.begin(), present.end(), dropped), 0);
    EXPECT_FALSE(DatabaseChessMatch::columnFromRawValue("whiteDuration")) << "names match exactly";
}

TEST(ChessDatabaseStatistics, RowsAreKeyedByMatchIdAndKeepTheirCreationDate) {
    auto db = database();
    EXPECT_TRUE(S::updateDatabase(db, "A", host::Date{100}, "local", "ai_hard",
                                  finished(std::nullopt, nullptr, 3, 1)));
    EXPECT_TRUE(
        S::updateDatabase(db, "A", host::Date{200}, "local", "ai_hard", finished(0, "checkMate", 5, 2)));
    EXPECT_TRUE(S::updateDatabase(db, "B", host::Date{300}, "ai_easy", "local",
                                  finished(std::nullopt, "staleMate", 4, 3)));
    auto rows = db.dbQueue->read(
        [](host::Database& d) { return d.fetchAll("SELECT * FROM chessMatches ORDER BY id"); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].get<std::string>("createdAt").substr(0, 4), "2001");
    EXPECT_EQ(rows[0].get<std::int64_t>("whiteMoveCount"), 5);
    EXPECT_EQ(rows[0].get<std::string>("blackPlayer"), "ai_hard");
    EXPECT_EQ(rows[0].get<std::optional<std::int64_t>>("matchWinner"), 0);
    EXPECT_FALSE(rows[1].get<std::optional<std::int64_t>>("matchWinner"));
    EXPECT_EQ(rows[1].get<std::int64_t>("completed"), 1);
}

// Every figure goes to its own column by name and comes back as it was: fourteen distinct values,
// so a figure written to another's column shows.
TEST(ChessDatabaseStatistics, EveryFigureIsStoredInItsOwnColumnAndReadBack) {
    auto db = database();
    ChessStatistics written{1, 2, 3, 4, 5, 6, 7.5, 8, 9, 10, 11, 12, 13, 14.25, 1, true, "checkMate"};
    ASSERT_TRUE(S::updateDatabase(db, "A", host::Date{100}, "local", "ai_hard", written));
    const auto rows =
        db.dbQueue->read([](host::Database& d) { return d.fetchAll("SELECT * FROM chessMatches"); });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].get<std::int64_t>("whitePromotionCount"), 4);
    EXPECT_EQ(rows[0].get<std::int64_t>("blackChecksGiven"), 8);
    EXPECT_EQ(rows[0].get<double>("blackDuration"), 14.25);
    EXPECT_EQ(DatabaseChessMatch::fromRow(rows[0]).statistics(), written);
}

TEST(ChessDatabaseStatistics, LifetimeFigures) {
    auto empty = database();
    EXPECT_EQ(S::matchesPlayed(empty), 0);
    EXPECT_EQ(S::matchesWonTotal(empty), 0);
    EXPECT_FALSE(S::matchesWinPercentage(empty));
    EXPECT_FALSE(S::fewestMovesInMatch(empty));
    EXPECT_EQ(S::moveTotals(empty), (std::pair<std::int64_t, std::int64_t>(0, 0)));
    EXPECT_FALSE(S::averageMatchDuration(empty));
    EXPECT_FALSE(S::averageTimePerMove(empty));

    auto db = database();
    S::updateDatabase(db, "1", host::Date{}, "local", "ai_easy", finished(0, "checkMate", 10, 100));
    S::updateDatabase(db, "2", host::Date{}, "local", "human", finished(0, "forfeit", 20, 200));
    S::updateDatabase(db, "3", host::Date{}, "ai_hard", "local", finished(1, "checkMate", 30, 0));
    S::updateDatabase(db, "4", host::Date{}, "local", "ai_easy", finished(1, "checkMate", 40, 0));
    S::updateDatabase(db, "5", host::Date{}, "local", "ai_easy", finished(std::nullopt, nullptr, 50, 0));
    EXPECT_EQ(S::matchesPlayed(db), 4);
    EXPECT_EQ(S::matchesWonTotal(db), 3);
    EXPECT_FLOAT_EQ(*S::matchesWinPercentage(db), 0.75f);
    EXPECT_EQ(S::checkmatesTotal(db), 2);
    EXPECT_EQ(S::checksGivenTotal(db), 6);    // white's checks in three completed local-white matches
    EXPECT_EQ(S::checksReceivedTotal(db), 2); // black's, including nothing from the abandoned match
    // A match's moves are both sides' moves, as on the win screen; the given-up match (40 moves,
    // 400 s) is no match played out, for its moves as for its time.
    EXPECT_EQ(S::fewestMovesInMatch(db), 20);
    EXPECT_EQ(S::mostMovesInMatch(db), 80);
    EXPECT_EQ(S::moveTotals(db), (std::pair<std::int64_t, std::int64_t>(160, 3)));
    EXPECT_FLOAT_EQ(*S::averageMovesPerMatch(db), 160.0f / 3.0f);
    EXPECT_DOUBLE_EQ(*S::longestMatchDuration(db), 200);
    EXPECT_DOUBLE_EQ(*S::shortestMatchDuration(db), 0);
    // Both clocks over both sides' moves of the same matches.
    EXPECT_DOUBLE_EQ(*S::averageTimePerMove(db), 200.0 / 160.0);
}

// A match the player gave up after a few seconds is neither the shortest match nor the one of
// fewest moves; a match's moves count both sides.
TEST(ChessDatabaseStatistics, AGivenUpMatchIsNoShortestTimeNorFewestMovesAndMovesCountBothSides) {
    auto db = database();
    S::updateDatabase(db, "1", host::Date{}, "local", "ai_easy", finished(0, "checkMate", 16, 100));
    S::updateDatabase(db, "2", host::Date{}, "local", "ai_easy", finished(1, "forfeit", 1, 2));
    EXPECT_DOUBLE_EQ(*S::shortestMatchDuration(db), 200);
    EXPECT_EQ(S::fewestMovesInMatch(db), 32);
    EXPECT_EQ(S::mostMovesInMatch(db), 32);
    EXPECT_DOUBLE_EQ(*S::averageTimePerMove(db), 200.0 / 32.0);
}

// The statistics' time per move of a single match is the one its win screen gave: both clocks
// over both sides' moves, whichever side the player took and however unevenly the clocks ran.
TEST(ChessDatabaseStatistics, TheTimePerMoveOfOneMatchIsTheWinScreens) {
    for (const bool localWhite : {true, false}) {
        SCOPED_TRACE(localWhite ? "as white" : "as black");
        auto db = database();
        ChessStatistics s = finished(0, "checkMate", 30, 90);
        s.blackMoveCount = 29;
        s.blackDuration = 10;
        S::updateDatabase(db, "1", host::Date{}, localWhite ? "local" : "ai_easy",
                          localWhite ? "ai_easy" : "local", s);
        ChessGameSummary summary;
        summary.duration = 100;
        summary.moveCount = 59;
        ASSERT_TRUE(S::averageTimePerMove(db));
        EXPECT_DOUBLE_EQ(*S::averageTimePerMove(db), averageTimePerMove(summary.duration, summary.moveCount));
        EXPECT_DOUBLE_EQ(*S::averageTimePerMove(db), 100.0 / 59.0);
    }
}

TEST(ChessDatabaseStatistics, FailedReadsAreMissingValuesNotZero) {
    auto db = database();
    db.dbQueue->write([](host::Database& d) { d.execute("DROP TABLE chessMatches"); });
    EXPECT_FALSE(S::matchesWonTotal(db));
    EXPECT_FALSE(S::checksGivenTotal(db));
    EXPECT_FALSE(S::moveTotals(db));
    EXPECT_FALSE(S::matchDurations(db));
    EXPECT_FALSE(S::updateDatabase(db, "1", host::Date{}, "local", "empty", ChessStatistics{}));

    platform::AppDatabase none;
    EXPECT_EQ(S::matchesWonTotal(none), 0);
    EXPECT_FALSE(S::matchesPlayed(none));
    EXPECT_FALSE(S::updateDatabase(none, "1", host::Date{}, "local", "empty", ChessStatistics{}));
}

TEST(ChessDatabaseStatistics, StoredCountsWhoseSumLeaves64BitsAreALoggedFailedRead) {
    host::ScopedLogCapture capture;
    auto db = database();
    S::updateDatabase(db, "1", host::Date{}, "local", "ai_easy", finished(0, "checkMate", 10, 1));
    S::updateDatabase(db, "2", host::Date{}, "ai_hard", "local", finished(1, "checkMate", 20, 1));
    db.dbQueue->write([](host::Database& d) {
        d.execute("UPDATE chessMatches SET whiteMoveCount = 9223372036854775807, blackMoveCount = 1");
    });
    EXPECT_FALSE(S::moveTotals(db));
    EXPECT_FALSE(S::averageMovesPerMatch(db));
    EXPECT_TRUE(
        capture.contains("failed reading chess statistics: totals of whiteMoveCount and blackMoveCount ("));
    EXPECT_EQ(S::captureTotals(db), (std::pair<std::int64_t, std::int64_t>(0, 2)));
}

TEST(ChessDatabaseStatistics, StoredFiguresBeyond64BitsAreALoggedFailedReadNotAnOverflow) {
    host::ScopedLogCapture capture;
    auto db = database();
    S::updateDatabase(db, "1", host::Date{}, "local", "ai_easy", finished(0, "checkMate", 10, 1));
    // A corrupt file may hold real numbers where counts belong; SUM then answers a real.
    db.dbQueue->write(
        [](host::Database& d) { d.execute("UPDATE chessMatches SET whiteChecksGiven = 1e30"); });
    EXPECT_FALSE(S::checksGivenTotal(db));
    EXPECT_TRUE(capture.contains("a stored figure does not fit 64 bits"));
}

} // namespace
} // namespace chess
