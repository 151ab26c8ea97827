/*
 * Runs the two-seat match queries and the match writer against test databases and compares
 * numbers, stored rows, SQL texts and log lines with values worked out by hand. The first tests
 * use a small table of invented seat names and query it through a table description alone. The
 * later ones declare a whole game, from its figures through its table to its statistics type, and
 * send matches through that type before reading them back. A read that fails answers nullopt and
 * logs a line, while a readable table without matches answers zero, so the expectations keep the
 * two apart. Tests that check log lines open their capture before the calls that log.
 */
#include "host/log/Log.hpp"
#include "host/sql/SqlDate.hpp"
#include "host/async/TestMainLoop.hpp"
#include "platform/contract/TwoSeatGameStatistics.hpp"
#include "platform/contract/TwoSeatMatchFigures.hpp"
#include "platform/contract/TwoSeatMatchStatistics.hpp"
#include "platform/contract/TwoSeatMatchWriter.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using Difficulty = EmberwickAIConfiguration;

// Names unlike any game's, so that nothing of one game is built in.
constexpr TwoSeatMatchStatistics duels{"duels", "North", "South", "Even"};

// The fields stand in the order of the table's columns, because the INSERT below binds them by
// position. An empty `winner` is stored as NULL, which marks a match still running.
struct Duel {
    std::string north;
    std::string south;
    std::optional<std::string> winner;
    std::int64_t scoreNorth = 0;
    std::int64_t scoreSouth = 0;
};

// The column names are `player` and `score` followed by the side names given to `duels`, which is
// how the queries find them. There is no id and no date column, so this table serves the queries
// but not `writeTwoSeatMatch`.
AppDatabase duelsDatabase(const std::vector<Duel>& rows) {
    const AppDatabase db = statisticsTestDatabase([](host::DatabaseMigrator& migrator) {
        migrator.registerMigration("Create duels", [](host::Database& d) {
            d.execute(R"(CREATE TABLE "duels" ("playerNorth" TEXT NOT NULL, "playerSouth" TEXT NOT NULL,
                "winner" TEXT, "scoreNorth" INTEGER NOT NULL, "scoreSouth" INTEGER NOT NULL))");
        });
    });
    db.dbQueue->write([&](host::Database& d) {
        for (const Duel& row : rows)
            d.execute(R"(INSERT INTO "duels" VALUES (?, ?, ?, ?, ?))",
                      {row.north, row.south, row.winner, row.scoreNorth, row.scoreSouth});
    });
    return db;
}

TEST(TwoSeatMatchStatistics, CountsTheLocalPlayersFinishedMatchesBySeatAndDifficulty) {
    const AppDatabase db = duelsDatabase({
        {"local", "ai_easy", "North", 10, 1},
        {"ai_easy", "local", "North", 2, 20},       // lost from the south seat
        {"ai_hard", "local", "South", 3, 30},       // won from the south seat
        {"local", "ai_hard", "Even", 40, 4},        // a draw
        {"local", "ai_hard", std::nullopt, 99, 99}, // still running: counts nowhere
        {"human", "ai_easy", "North", 77, 77},      // not the local player's
    });
    // The first four rows count: the fifth has no winner yet, and the sixth has "local" in neither
    // seat.
    EXPECT_EQ(duels.matchesPlayed(db), 4);
    EXPECT_EQ(duels.matchesPlayedAgainst(db, Difficulty::easy()), 2);
    // Zero, not nullopt: the table was read and holds no medium match.
    EXPECT_EQ(duels.matchesPlayedAgainst(db, Difficulty::medium()), 0);
    EXPECT_EQ(duels.matchesPlayedAgainst(db, Difficulty::hard()), 2);
    // A win needs the winner to be the side "local" sits on: row 1 from north and row 3 from
    // south. Row 2 also names North, but there the bot held that seat.
    EXPECT_EQ(duels.matchesWonTotal(db), 2);
    EXPECT_EQ(duels.matchesWonOnDifficulty(db, Difficulty::easy()), 1);
    EXPECT_EQ(duels.matchesDrawTotal(db), 1);
    EXPECT_EQ(duels.matchesDrawOnDifficulty(db, Difficulty::hard()), 1);
    EXPECT_EQ(duels.matchesDrawOnDifficulty(db, Difficulty::easy()), 0);
    // Draws stay in the divisor: 2 wins of 4 finished matches. Against the hard bot it is 1 win
    // and 1 draw, so 50 again.
    EXPECT_EQ(duels.matchesWinPercentage(db), 50.0f);
    EXPECT_EQ(duels.matchesWinPercentageByDifficulty(db, Difficulty::hard()), 50.0f);
    // With no match to divide by, the percentage is 0 and not an absent value.
    EXPECT_EQ(duels.matchesWinPercentageByDifficulty(db, Difficulty::medium()), 0.0f);
    // Own side only: 10, 20, 30, 40.
    EXPECT_EQ(duels.sumOfOwn(db, "failed", "score"), 100);
    // 100 over the 4 finished matches. Were the running one included, its 99 would make it 199
    // over 5.
    EXPECT_EQ(duels.averageOfOwn(db, "failed", "score"), 25);
}

TEST(TwoSeatMatchStatistics, OccupantTextsAreComparedAsValuesNeverAsSql) {
    // The match is finished and won by north, so it would count in both queries if its occupant
    // passed for "local". Zeros show that the whole text is compared.
    const AppDatabase db = duelsDatabase({{"local' OR 1=1 --", "ai_easy", "North", 1, 1}});
    EXPECT_EQ(duels.matchesPlayed(db), 0);
    EXPECT_EQ(duels.matchesWonTotal(db), 0);
    EXPECT_EQ(aiOccupant(Difficulty::hard()), "ai_hard");
}

TEST(TwoSeatMatchStatistics, ACorruptOrMissingTableIsALoggedFailedRead) {
    host::ScopedLogCapture capture;
    // The local player's own scores are INT64_MAX from north and 1 from south, so their sum is one
    // more than 64 bits can hold. Both matches have a winner, as an unfinished one would be left
    // out of the sum.
    const AppDatabase db =
        duelsDatabase({{"local", "ai_easy", "North", INT64_MAX, 0}, {"ai_easy", "local", "South", 0, 1}});
    EXPECT_EQ(duels.sumOfOwn(db, "failed getting the score sum", "score"), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting the score sum (sum does not fit 64 bits)"));
    EXPECT_EQ(duels.averageOfOwn(db, "failed getting the score mean", "score"), std::nullopt);
    // Only the start of the line is matched, up to the bracket that opens the reason.
    EXPECT_TRUE(capture.contains("failed getting the score mean ("));

    // Describes a table the database does not have, so the reads fail in SQL and not in the
    // arithmetic.
    constexpr TwoSeatMatchStatistics missing{"missing", "North", "South", "Even"};
    EXPECT_EQ(missing.matchesPlayedAgainst(db, Difficulty::medium()), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting medium matched played ("));
    EXPECT_EQ(missing.matchesWinPercentageByDifficulty(db, Difficulty::hard()), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting win percentage for difficulty: hard ("));
    // An AppDatabase made without a queue also answers nothing, not 0.
    EXPECT_EQ(missing.matchesPlayed(AppDatabase{}), std::nullopt);
}

TEST(TwoSeatMatchStatistics, ARewrittenMatchKeepsItsCreationDateAndTakesEverythingElseAnew) {
    host::ScopedLogCapture capture;
    // The writer needs more than `duelsDatabase` offers: two dates, and an `id` that is the
    // primary key, since the upsert resolves its conflict on that column.
    const AppDatabase db = statisticsTestDatabase([](host::DatabaseMigrator& migrator) {
        migrator.registerMigration("Create duels", [](host::Database& d) {
            d.execute(R"(CREATE TABLE "duels" ("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL,
                "updatedAt" DATETIME NOT NULL, "playerNorth" TEXT NOT NULL, "playerSouth" TEXT NOT NULL,
                "scoreNorth" INTEGER NOT NULL, "scoreSouth" INTEGER NOT NULL, "winner" TEXT))");
        });
    });
    const host::UUID id = host::UUID::random();
    // 40 times 365 days after the clock's epoch, long past, so a later date in the row can be told
    // from this one.
    const auto firstDay = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 40);
    ASSERT_TRUE(writeTwoSeatMatch(db, duels,
                                  {id.uuidString(),
                                   firstDay,
                                   "local",
                                   "ai_easy",
                                   {{"scoreNorth", 1}, {"scoreSouth", 2}, {"winner", std::nullopt}}}));
    // The same id sends this write down the conflict path. The two scores are listed in the
    // opposite order to the first write, so they land correctly only if each value follows its
    // column name.
    ASSERT_TRUE(writeTwoSeatMatch(db, duels,
                                  {id.uuidString(),
                                   firstDay + std::chrono::hours(5),
                                   "local' OR 1=1 --",
                                   "human",
                                   {{"scoreSouth", 20}, {"scoreNorth", 10}, {"winner", "South"}}}));

    const auto rows =
        db.dbQueue->read([](host::Database& d) { return d.fetchAll(R"(SELECT * FROM "duels")"); });
    // An assertion that stops the test, because `rows[0]` below needs a row to exist.
    ASSERT_EQ(rows.size(), 1u);
    const host::Row& row = rows[0];
    EXPECT_EQ(row.get<std::string>("id"), id.uuidString());
    // The second write passed a date five hours later, and the row still holds the first.
    EXPECT_EQ(row.get<std::string>("createdAt"), host::formatSqlDate(firstDay));
    EXPECT_NE(row.get<std::string>("updatedAt"), host::formatSqlDate(firstDay));
    EXPECT_EQ(row.get<std::string>("playerNorth"), "local' OR 1=1 --");
    EXPECT_EQ(row.get<std::string>("playerSouth"), "human");
    EXPECT_EQ(row.get<std::int64_t>("scoreNorth"), 10);
    EXPECT_EQ(row.get<std::int64_t>("scoreSouth"), 20);
    EXPECT_EQ(row.get<std::optional<std::string>>("winner"), "South");
    EXPECT_TRUE(capture.contains("updated match with id: " + id.uuidString()));

    // A failed write names the match; a table that asks for it names the error too.
    constexpr TwoSeatMatchStatistics missing{"missing", "North", "South", "Even"};
    // The empty figure list does not matter here: the table is absent, so the write fails whatever
    // it carries.
    EXPECT_FALSE(writeTwoSeatMatch(db, missing, {id.uuidString(), firstDay, "local", "human", {}}));
    EXPECT_TRUE(capture.contains("failed updating match with id: " + id.uuidString()));
    EXPECT_FALSE(capture.contains("failed updating match with id: " + id.uuidString() + ", error"));
    // The closing `true` is what adds the error text to the failure line. The naming argument is
    // spelled out only because it comes before it.
    constexpr TwoSeatMatchStatistics missingNamed{
        "missing", "North", "South", "Even", TwoSeatMatchStatistics::Naming::figureThenSide, true};
    // The capture still holds the lines of the earlier writes, so a new id ties the expected line
    // to this one.
    const host::UUID other = host::UUID::random();
    EXPECT_FALSE(writeTwoSeatMatch(db, missingNamed, {other.uuidString(), firstDay, "local", "human", {}}));
    EXPECT_TRUE(capture.contains("failed updating match with id: " + other.uuidString() +
                                 ", error: no such table: missing"))
        << "with the failure's description";
}

// `unstored` is deliberately left out of the table's figures below, to show what happens to a
// member without a column.
struct DuelScores {
    std::int64_t north = 0;
    std::int64_t south = 0;
    std::int64_t unstored = 0;
    std::optional<std::string> winner;
    // Compares all four members, so a comparison of read figures also checks that `unstored` and
    // `winner` kept their defaults.
    friend bool operator==(const DuelScores&, const DuelScores&) = default;
};
// A game's table whose second seat plays the first side, as reversi's.
constexpr TwoSeatMatchTable<DuelScores, 1> joustTable{"jousting",
                                                      {"jousts", "White", "Black", "Draw"},
                                                      {"Create jousts", "Drop the jousts' difficulty"},
                                                      {{{"score", &DuelScores::north, &DuelScores::south}}},
                                                      1};
using JoustRecord = TwoSeatFigureRecord<joustTable>;

// What a game hands its writer: the match's figures, or nothing for a match it refuses.
struct Joust {
    std::optional<DuelScores> scores;
};
// Passes itself to its base as a template argument, so the base can call the `runningMatch`
// declared here and supply `matches` and the shared queries.
struct JoustStatistics : TwoSeatGameStatistics<JoustStatistics, joustTable> {
    // Returning nullopt refuses the match, and no row is written for it.
    static std::optional<RunningMatch> runningMatch(const Joust& joust, int /*configuration*/) {
        if (!joust.scores)
            return std::nullopt;
        // A new id on each call makes every accepted joust a row of its own, never a rewrite of an
        // earlier one.
        return RunningMatch{host::UUID::random().uuidString(), *joust.scores};
    }
    // The figure is named without a side. The query takes `scoreWhite` or `scoreBlack` according
    // to where "local" sits in each row.
    static constexpr TwoSeatOwnFigure scoreSum{&matches, "score", "failed getting the score sum",
                                               TwoSeatOwnFigure::Kind::sum};
    static constexpr TwoSeatOwnFigure scoreMean{&matches, "score", "failed getting the score mean",
                                                TwoSeatOwnFigure::Kind::mean};
};

// Rows with equal creation dates come in no set order, so callers that store several under one
// date must not rely on positions.
std::vector<JoustRecord> joustRecords(const AppDatabase& db) {
    return db.dbQueue->read([](host::Database& d) {
        return d.fetchAll<JoustRecord>(R"(SELECT * FROM "jousts" ORDER BY "createdAt")", {},
                                       JoustRecord::fromRow);
    });
}

TEST(TwoSeatGameStatistics, TheStatementsAreMadeFromTheTableAsTheyAlwaysRead) {
    const std::vector<std::string> columns = joustTable.figureColumns();
    EXPECT_EQ(columns, (std::vector<std::string>{"scoreWhite", "scoreBlack"}));
    // The creation text still has `aiDifficulty`, since the second migration is the one that drops
    // it. Taking it out here would leave that migration without a column to drop.
    EXPECT_EQ(
        twoSeatCreateStatement(joustTable.matches, columns),
        R"(CREATE TABLE "jousts" ("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL, )"
        R"("updatedAt" DATETIME NOT NULL, "playerWhite" TEXT NOT NULL, "playerBlack" TEXT NOT NULL, )"
        R"("aiDifficulty" TEXT NOT NULL, "scoreWhite" INTEGER NOT NULL, "scoreBlack" INTEGER NOT NULL, )"
        R"("winner" TEXT))");
    EXPECT_EQ(twoSeatDroppingDifficultyStatement(joustTable.matches),
              R"(ALTER TABLE "jousts" DROP COLUMN "aiDifficulty")");
    // `createdAt` is among the inserted columns but absent from the update list, which is how a
    // rewritten match keeps its first date.
    EXPECT_EQ(
        twoSeatUpsertStatement(joustTable.matches, columns),
        R"(INSERT INTO "jousts" ("id", "createdAt", "updatedAt", "playerWhite", "playerBlack", "scoreWhite", )"
        R"("scoreBlack", "winner") VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT ("id") DO UPDATE SET )"
        R"("updatedAt" = excluded."updatedAt", "playerWhite" = excluded."playerWhite", )"
        R"("playerBlack" = excluded."playerBlack", "scoreWhite" = excluded."scoreWhite", )"
        R"("scoreBlack" = excluded."scoreBlack", "winner" = excluded."winner")");
}

// The table made by the two migrations holds the shared columns and the figures, without the old
// difficulty column; a match written through the game's statistics reads back as it was written,
// its seats in the table's order, and counts in the queries.
TEST(TwoSeatGameStatistics, OneTableMakesWritesAndReadsTheMatchTable) {
    host::ScopedLogCapture capture;
    host::TestMainLoop loop;
    const AppDatabase db = statisticsTestDatabase<JoustStatistics>();
    const auto columns = db.dbQueue->read([](host::Database& d) {
        return d.fetchAll<std::string>(R"(SELECT "name" FROM pragma_table_info('jousts') ORDER BY "cid")", {},
                                       [](const host::Row& row) { return row.get<std::string>("name"); });
    });
    EXPECT_EQ(columns, (std::vector<std::string>{"id", "createdAt", "updatedAt", "playerWhite", "playerBlack",
                                                 "scoreWhite", "scoreBlack", "winner"}));

    // The update runs inside the loop, and the reads further down rely on it having finished when
    // `run` returns.
    const auto store = [&](const Joust& joust, std::vector<StatisticsTestSeat> seats) {
        loop.run([&] { return JoustStatistics::updateStatistics(joust, 0, seats, db); });
    };
    // Seats are given in the game's order, and the table lets the second one play White. The hard
    // bot therefore gets White with 3, and the local player Black with 30 and the win.
    store({DuelScores{3, 30, 7, "Black"}},
          {StatisticsTestSeat::localPlayer(), StatisticsTestSeat::ai(Difficulty::hard())});
    store({DuelScores{5, 50, 0, "Black"}}, {StatisticsTestSeat::localPlayer()});
    EXPECT_TRUE(capture.contains("jousting statistics need two seats, got 1"));
    // Both seats are filled this time, but the joust has no scores, so `runningMatch` refuses it.
    store({}, {StatisticsTestSeat::localPlayer(), StatisticsTestSeat::remotePlayer()});

    const auto records = joustRecords(db);
    // Of the three stores, only the first leaves a row.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].playerWhite, "ai_hard") << "the second seat plays the first side";
    EXPECT_EQ(records[0].playerBlack, "local");
    EXPECT_EQ(records[0].winner, "Black");
    // The 7 stored as `unstored` comes back as 0, and the winner is found in the record's own
    // field, not in its figures.
    EXPECT_EQ(records[0].figures, (DuelScores{3, 30, 0, {}})) << "only the table's figures are read";
    EXPECT_EQ(JoustStatistics::matchesWonOnDiffculty(db, Difficulty::hard()), 1);
    EXPECT_EQ(JoustStatistics::scoreMean(db), 30);
    // Sum and mean agree because there is a single row. A result of 3 would mean the bot's side
    // had been read.
    EXPECT_EQ(JoustStatistics::scoreSum(db), 30);

    logRefusedMatch(host::UUID::random(), "a move off the board");
    EXPECT_TRUE(capture.contains(": a move off the board"));
}

TEST(TwoSeatGameStatistics, AMockMatchIsTheLocalPlayersAgainstABotOnEitherSide) {
    const AppDatabase db = statisticsTestDatabase<JoustStatistics>();
    const auto date = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50);
    // All the matches share one date and one set of figures, so 24 rows also show that each mock
    // match gets its own id.
    for (int i = 0; i < 24; ++i)
        JoustStatistics::writeMockMatch(date, db, DuelScores{1, 2, 0, "White"});
    const auto records = joustRecords(db);
    ASSERT_EQ(records.size(), 24u);
    int localWhite = 0;
    for (const JoustRecord& record : records) {
        EXPECT_EQ(record.createdAt, date);
        const bool white = record.playerWhite == "local";
        localWhite += white;
        const std::string& bot = white ? record.playerBlack : record.playerWhite;
        // If "local" is not White it must be Black, which leaves the other seat for the bot
        // checked next.
        EXPECT_TRUE(white || record.playerBlack == "local");
        EXPECT_TRUE(bot == "ai_easy" || bot == "ai_medium" || bot == "ai_hard") << bot;
    }
    // The sides are drawn at random, so this pair of checks can fail by chance, about once in 8.4
    // million runs.
    EXPECT_GT(localWhite, 0) << "a side drawn with one half each: 24 times the same is 2^-23";
    EXPECT_LT(localWhite, 24);
}

} // namespace
} // namespace platform
