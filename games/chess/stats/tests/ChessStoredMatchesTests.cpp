// Databases written by earlier versions stay readable: the table, the statements and the stored
// values of "chessMatches" are those every existing database holds. The texts below are written
// out as those versions ran them, not built by the code under test.

#include "games/chess/stats/ChessDatabaseStatistics.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

#include <string>

namespace chess {
namespace {

using S = ChessDatabaseStatistics;

const std::string earlierCreation =
    "CREATE TABLE chessMatches (id TEXT NOT NULL PRIMARY KEY, createdAt DATETIME NOT NULL, updatedAt "
    "DATETIME "
    "NOT NULL, whitePlayer TEXT NOT NULL, whiteDifficulty TEXT NOT NULL, blackPlayer TEXT NOT NULL, "
    "blackDifficulty TEXT NOT NULL, completed BOOLEAN NOT NULL, matchResult TEXT, matchWinner INTEGER, "
    "whiteChecksGiven INTEGER NOT NULL, whiteChecksReceived INTEGER NOT NULL, whiteEnPassants INTEGER NOT "
    "NULL, whitePromotionCount INTEGER NOT NULL, whiteMoveCount INTEGER NOT NULL, whiteCapturesCount INTEGER "
    "NOT NULL, whiteDuration DOUBLE NOT NULL, blackChecksGiven INTEGER NOT NULL, blackChecksReceived INTEGER "
    "NOT NULL, blackEnPassants INTEGER NOT NULL, blackPromotionCount INTEGER NOT NULL, blackMoveCount "
    "INTEGER "
    "NOT NULL, blackCapturesCount INTEGER NOT NULL, blackDuration DOUBLE NOT NULL)";

// What SQLite keeps of the creation text once the two difficulty columns are dropped.
const std::string earlierStoredText =
    "CREATE TABLE chessMatches (id TEXT NOT NULL PRIMARY KEY, createdAt DATETIME NOT NULL, updatedAt "
    "DATETIME "
    "NOT NULL, whitePlayer TEXT NOT NULL, blackPlayer TEXT NOT NULL, completed BOOLEAN NOT NULL, matchResult "
    "TEXT, matchWinner INTEGER, whiteChecksGiven INTEGER NOT NULL, whiteChecksReceived INTEGER NOT NULL, "
    "whiteEnPassants INTEGER NOT NULL, whitePromotionCount INTEGER NOT NULL, whiteMoveCount INTEGER NOT "
    "NULL, "
    "whiteCapturesCount INTEGER NOT NULL, whiteDuration DOUBLE NOT NULL, blackChecksGiven INTEGER NOT NULL, "
    "blackChecksReceived INTEGER NOT NULL, blackEnPassants INTEGER NOT NULL, blackPromotionCount INTEGER NOT "
    "NULL, blackMoveCount INTEGER NOT NULL, blackCapturesCount INTEGER NOT NULL, blackDuration DOUBLE NOT "
    "NULL)";

const std::string earlierUpsert =
    R"(INSERT INTO "chessMatches" ("id", "createdAt", "updatedAt", "whitePlayer", "blackPlayer", )"
    R"("completed", "matchResult", "matchWinner", "whiteChecksGiven", "whiteChecksReceived", )"
    R"("whiteEnPassants", "whitePromotionCount", "whiteMoveCount", "whiteCapturesCount", "whiteduration", )"
    R"("blackChecksGiven", "blackChecksReceived", "blackEnPassants", "blackPromotionCount", )"
    R"("blackMoveCount", "blackCapturesCount", "blackDuration") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, )"
    R"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT ("id") DO UPDATE SET "updatedAt" = excluded."updatedAt", )"
    R"("whitePlayer" = excluded."whitePlayer", "blackPlayer" = excluded."blackPlayer", "completed" = )"
    R"(excluded."completed", "matchResult" = excluded."matchResult", "matchWinner" = excluded."matchWinner", )"
    R"("whiteChecksGiven" = excluded."whiteChecksGiven", "whiteChecksReceived" = )"
    R"(excluded."whiteChecksReceived", "whiteEnPassants" = excluded."whiteEnPassants", )"
    R"("whitePromotionCount" = excluded."whitePromotionCount", "whiteMoveCount" = excluded."whiteMoveCount", )"
    R"("whiteCapturesCount" = excluded."whiteCapturesCount", "whiteduration" = excluded."whiteduration", )"
    R"("blackChecksGiven" = excluded."blackChecksGiven", "blackChecksReceived" = )"
    R"(excluded."blackChecksReceived", "blackEnPassants" = excluded."blackEnPassants", )"
    R"("blackPromotionCount" = excluded."blackPromotionCount", "blackMoveCount" = excluded."blackMoveCount", )"
    R"("blackCapturesCount" = excluded."blackCapturesCount", "blackDuration" = excluded."blackDuration" )"
    R"(RETURNING *)";

// The migrations as earlier versions registered them.
void earlierMigrations(host::DatabaseMigrator& migrator) {
    migrator.registerMigration("Create Chess Matches",
                               [](host::Database& db) { db.execute(earlierCreation); });
    migrator.registerMigration("2025-05-27 remove white and black difficulty for chess",
                               [](host::Database& db) {
                                   db.execute("ALTER TABLE chessMatches DROP COLUMN whiteDifficulty");
                                   db.execute("ALTER TABLE chessMatches DROP COLUMN blackDifficulty");
                               });
}

// One match as an earlier version wrote it.
struct EarlierRow {
    std::string id;
    std::string white;
    std::string black;
    ChessStatistics stats;
};

// The 22 values in the statement's order.
host::SqlArguments earlierValues(const EarlierRow& row) {
    const ChessStatistics& s = row.stats;
    return {row.id,
            "2025-04-01 09:30:00.250",
            "2025-04-01 10:00:00.000",
            row.white,
            row.black,
            s.matchComplete,
            s.matchResult,
            s.winner,
            s.whiteChecksGiven,
            s.whiteChecksReceived,
            s.whiteEnPassants,
            s.whitePromotionCount,
            s.whiteMoveCount,
            s.whiteCapturesCount,
            s.whiteDuration,
            s.blackChecksGiven,
            s.blackChecksReceived,
            s.blackEnPassants,
            s.blackPromotionCount,
            s.blackMoveCount,
            s.blackCapturesCount,
            s.blackDuration};
}

// Each colour's figures: checks given and received, en passants, promotions, moves, captures and
// the clock's seconds; then the winner, whether the match is complete, and how it ended.
const std::vector<EarlierRow> earlierRows{
    {"1234567",
     "local",
     "ai_easy",
     {2, 1, 1, 0, 10, 3, 100.5, 2, 1, 1, 0, 10, 3, 100.5, 0, true, "checkMate"}},
    {"42", "ai_hard", "local", {1, 1, 0, 0, 20, 4, 200, 1, 1, 0, 0, 20, 4, 200, 0, true, "forfeit"}},
    {"9999999",
     "local",
     "human",
     {0, 1, 2, 0, 30, 5, 300, 0, 1, 2, 0, 30, 5, 300, std::nullopt, true, "staleMate"}},
    {"7",
     "local",
     "ai_medium",
     {4, 1, 1, 0, 40, 6, 50, 4, 1, 1, 0, 40, 6, 50, std::nullopt, false, std::nullopt}},
};

platform::AppDatabase earlierDatabase() {
    auto database = platform::statisticsTestDatabase(earlierMigrations);
    database.dbQueue->write([](host::Database& db) {
        for (const EarlierRow& row : earlierRows)
            db.fetchOne(earlierUpsert, earlierValues(row));
    });
    return database;
}

TEST(ChessStoredMatches, TheTableIsMadeAsEarlierVersionsMadeIt) {
    host::DatabaseMigrator current;
    S::registerMigrations(current);
    host::DatabaseMigrator earlier;
    earlierMigrations(earlier);
    EXPECT_EQ(current.migrations(), earlier.migrations());
    platform::expectTableTexts(platform::statisticsTestDatabase<S>(), {{"chessMatches", earlierStoredText}});
    platform::expectTableTexts(earlierDatabase(), {{"chessMatches", earlierStoredText}});
}

TEST(ChessStoredMatches, RowsEarlierVersionsWroteGiveTheSameFigures) {
    const auto database = earlierDatabase();
    EXPECT_EQ(S::matchesPlayed(database), 3);
    EXPECT_EQ(S::matchesWonTotal(database), 1); // the forfeit was won by white, the bot
    EXPECT_FLOAT_EQ(*S::matchesWinPercentage(database), 1.0f / 3.0f);
    EXPECT_EQ(S::checkmatesTotal(database), 1);
    EXPECT_EQ(S::stalematesTotal(database), 1);
    EXPECT_EQ(S::checksGivenTotal(database), 3);    // completed matches only
    EXPECT_EQ(S::checksReceivedTotal(database), 4); // abandoned ones too
    EXPECT_EQ(S::enPassantsTotal(database), 4);
    // A match's moves are both sides'; the given-up match is no match played out.
    EXPECT_EQ(S::fewestMovesInMatch(database), 20);
    EXPECT_EQ(S::mostMovesInMatch(database), 60);
    EXPECT_EQ(S::moveTotals(database), (std::pair<std::int64_t, std::int64_t>(80, 2)));
    EXPECT_EQ(S::captureTotals(database), (std::pair<std::int64_t, std::int64_t>(12, 3)));
    EXPECT_EQ(S::fewestCapturesInMatch(database), 3);
    // The given-up match has no duration; the others count both clocks.
    EXPECT_EQ(S::matchDurations(database), (std::vector<double>{201, 600}));
    EXPECT_DOUBLE_EQ(*S::averageTimePerMove(database), (201.0 + 600.0) / 80);
}

// A row written now holds what an earlier version wrote for the same match, value by value and
// of the same kind (a duration stays a real number even when whole), and the statement is theirs.
TEST(ChessStoredMatches, NewRowsHoldWhatEarlierVersionsWrote) {
    const auto database = earlierDatabase();
    const ChessStatistics& stats = earlierRows[0].stats;
    const auto created = host::Date{765'192'600.25}; // 2025-04-01 09:30:00.250 UTC
    ASSERT_TRUE(S::updateDatabase(database, "new", created, "local", "ai_easy", stats));
    const auto rows = database.dbQueue->read([](host::Database& db) {
        std::vector<std::string> columns;
        for (const auto& column : db.fetchAll("PRAGMA table_info(chessMatches)"))
            columns.push_back(column.get<std::string>("name"));
        std::vector<std::vector<std::string>> rows;
        for (const char* id : {"1234567", "new"}) {
            std::vector<std::string> values;
            for (const std::string& column : columns) {
                if (column == "id" || column == "updatedAt")
                    continue;
                const auto value = db.fetchOne("SELECT typeof(" + column + ") AS kind, quote(" + column +
                                                   ") AS text FROM chessMatches WHERE id = ?",
                                               {id});
                values.push_back(value->get<std::string>("kind") + " " + value->get<std::string>("text"));
            }
            rows.push_back(values);
        }
        return rows;
    });
    EXPECT_EQ(rows[1], rows[0]);
    EXPECT_EQ(S::matchesPlayed(database), 4);

    std::vector<std::string> columns;
    for (const auto& [column, value] : chessMatchTable.columnValues(stats))
        columns.push_back(column);
    EXPECT_EQ(platform::twoSeatMatchUpsert(chessMatchTable.matches, columns) + " RETURNING *", earlierUpsert);
}

} // namespace
} // namespace chess
