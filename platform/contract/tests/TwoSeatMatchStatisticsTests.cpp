#include "host/log/Log.hpp"
#include "host/sql/SqlDate.hpp"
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
constexpr TwoSeatMatchStatistics duels{"duels", "seatNorth", "seatSouth", "North", "South", "Even"};

struct Duel {
    std::string north;
    std::string south;
    std::optional<std::string> winner;
    std::int64_t scoreNorth = 0;
    std::int64_t scoreSouth = 0;
};

AppDatabase duelsDatabase(const std::vector<Duel>& rows) {
    const AppDatabase db = statisticsTestDatabase([](host::DatabaseMigrator& migrator) {
        migrator.registerMigration("Create duels", [](host::Database& d) {
            d.execute(R"(CREATE TABLE "duels" ("seatNorth" TEXT NOT NULL, "seatSouth" TEXT NOT NULL,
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

TEST(TwoSeatMatchStatistics, countsTheLocalPlayersFinishedMatchesBySeatAndDifficulty) {
    const AppDatabase db = duelsDatabase({
        {"local", "ai_easy", "North", 10, 1},
        {"ai_easy", "local", "North", 2, 20},  // lost from the south seat
        {"ai_hard", "local", "South", 3, 30},  // won from the south seat
        {"local", "ai_hard", "Even", 40, 4},   // a draw
        {"local", "ai_hard", std::nullopt, 99, 99}, // still running: counts nowhere
        {"human", "ai_easy", "North", 77, 77},      // not the local player's
    });
    EXPECT_EQ(duels.matchesPlayed(db), 4);
    EXPECT_EQ(duels.matchesPlayedAgainst(db, Difficulty::easy()), 2);
    EXPECT_EQ(duels.matchesPlayedAgainst(db, Difficulty::medium()), 0);
    EXPECT_EQ(duels.matchesPlayedAgainst(db, Difficulty::hard()), 2);
    EXPECT_EQ(duels.matchesWonTotal(db), 2);
    EXPECT_EQ(duels.matchesWonOnDifficulty(db, Difficulty::easy()), 1);
    EXPECT_EQ(duels.matchesDrawTotal(db), 1);
    EXPECT_EQ(duels.matchesDrawOnDifficulty(db, Difficulty::hard()), 1);
    EXPECT_EQ(duels.matchesDrawOnDifficulty(db, Difficulty::easy()), 0);
    EXPECT_EQ(duels.matchesWinPercentage(db), 50.0f);
    EXPECT_EQ(duels.matchesWinPercentageByDifficulty(db, Difficulty::hard()), 50.0f);
    EXPECT_EQ(duels.matchesWinPercentageByDifficulty(db, Difficulty::medium()), 0.0f);
    // Own side only: 10, 20, 30, 40.
    EXPECT_EQ(duels.sumOfOwn(db, "failed", "scoreNorth", "scoreSouth"), 100);
    EXPECT_EQ(duels.averageOfOwn(db, "failed", "scoreNorth", "scoreSouth"), 25);
}

TEST(TwoSeatMatchStatistics, occupantTextsAreComparedAsValuesNeverAsSql) {
    const AppDatabase db = duelsDatabase({{"local' OR 1=1 --", "ai_easy", "North", 1, 1}});
    EXPECT_EQ(duels.matchesPlayed(db), 0);
    EXPECT_EQ(duels.matchesWonTotal(db), 0);
    EXPECT_EQ(aiOccupant(Difficulty::hard()), "ai_hard");
}

TEST(TwoSeatMatchStatistics, aCorruptOrMissingTableIsALoggedFailedRead) {
    host::ScopedLogCapture capture;
    const AppDatabase db = duelsDatabase({{"local", "ai_easy", "North", INT64_MAX, 0},
                                          {"ai_easy", "local", "South", 0, 1}});
    EXPECT_EQ(duels.sumOfOwn(db, "failed getting the score sum", "scoreNorth", "scoreSouth"), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting the score sum (sum does not fit 64 bits)"));
    EXPECT_EQ(duels.averageOfOwn(db, "failed getting the score mean", "scoreNorth", "scoreSouth"), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting the score mean ("));

    constexpr TwoSeatMatchStatistics missing{"missing", "seatNorth", "seatSouth", "North", "South", "Even"};
    EXPECT_EQ(missing.matchesPlayedAgainst(db, Difficulty::medium()), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting medium matched played ("));
    EXPECT_EQ(missing.matchesWinPercentageByDifficulty(db, Difficulty::hard()), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting win percentage for difficulty: hard ("));
    EXPECT_EQ(missing.matchesPlayed(AppDatabase{}), std::nullopt);
}

TEST(TwoSeatMatchStatistics, aRewrittenMatchKeepsItsCreationDateAndTakesEverythingElseAnew) {
    host::ScopedLogCapture capture;
    const AppDatabase db = statisticsTestDatabase([](host::DatabaseMigrator& migrator) {
        migrator.registerMigration("Create duels", [](host::Database& d) {
            d.execute(R"(CREATE TABLE "duels" ("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL,
                "updatedAt" DATETIME NOT NULL, "seatNorth" TEXT NOT NULL, "seatSouth" TEXT NOT NULL,
                "scoreNorth" INTEGER NOT NULL, "scoreSouth" INTEGER NOT NULL, "winner" TEXT))");
        });
    });
    const host::UUID id = host::UUID::random();
    const auto firstDay = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 40);
    ASSERT_TRUE(writeTwoSeatMatch(db, duels, {id, firstDay, "local", "ai_easy", {{"scoreNorth", 1}, {"scoreSouth", 2}}, {}}));
    ASSERT_TRUE(writeTwoSeatMatch(db, duels,
                                  {id, firstDay + std::chrono::hours(5), "local' OR 1=1 --", "human",
                                   {{"scoreSouth", 20}, {"scoreNorth", 10}}, "South"}));

    const auto rows = db.dbQueue->read([](host::Database& d) { return d.fetchAll(R"(SELECT * FROM "duels")"); });
    ASSERT_EQ(rows.size(), 1u);
    const host::Row& row = rows[0];
    EXPECT_EQ(row.get<std::string>("id"), id.uuidString());
    EXPECT_EQ(row.get<std::string>("createdAt"), host::formatSqlDate(firstDay));
    EXPECT_NE(row.get<std::string>("updatedAt"), host::formatSqlDate(firstDay));
    EXPECT_EQ(row.get<std::string>("seatNorth"), "local' OR 1=1 --");
    EXPECT_EQ(row.get<std::string>("seatSouth"), "human");
    EXPECT_EQ(row.get<std::int64_t>("scoreNorth"), 10);
    EXPECT_EQ(row.get<std::int64_t>("scoreSouth"), 20);
    EXPECT_EQ(row.get<std::optional<std::string>>("winner"), "South");
    EXPECT_TRUE(capture.contains("updated match with id: " + id.uuidString()));

    constexpr TwoSeatMatchStatistics missing{"missing", "seatNorth", "seatSouth", "North", "South", "Even"};
    EXPECT_FALSE(writeTwoSeatMatch(db, missing, {id, firstDay, "local", "human", {}, {}}));
    EXPECT_TRUE(capture.contains("failed updating match with id: " + id.uuidString()));
}

struct DuelScores {
    std::int64_t north = 0;
    int south = 0;
    friend bool operator==(const DuelScores&, const DuelScores&) = default;
};
constexpr std::array<TwoSeatFigure<DuelScores, int>, 1> southFigure{{{"scoreSouth", &DuelScores::south}}};
constexpr std::array<TwoSeatFigure<DuelScores>, 1> northFigure{{{"scoreNorth", &DuelScores::north}}};
// A record reads the seat columns by the names every game's table gives them.
constexpr TwoSeatMatchStatistics jousts{"jousts", "playerWhite", "playerBlack", "White", "Black", "Draw"};

// A table made by the two migrations from a table of figures holds the shared columns and the
// figures, without the old difficulty column; a match written from the same table reads back
// as it was written and counts in the queries.
TEST(TwoSeatMatchStatistics, oneTableOfFiguresMakesWritesAndReadsTheMatchTable) {
    host::ScopedLogCapture capture;
    const AppDatabase db = statisticsTestDatabase([](host::DatabaseMigrator& migrator) {
        std::vector<std::string_view> columns = figureColumns(northFigure);
        columns.push_back(figureColumns(southFigure).front());
        registerTwoSeatMatchMigrations(migrator, jousts, {"Create jousts", "Drop the jousts' difficulty"},
                                       columns);
    });
    const auto columns = db.dbQueue->read([](host::Database& d) {
        return d.fetchAll<std::string>(R"(SELECT "name" FROM pragma_table_info('jousts') ORDER BY "cid")", {},
                                       [](const host::Row& row) { return row.get<std::string>("name"); });
    });
    EXPECT_EQ(columns, (std::vector<std::string>{"id", "createdAt", "updatedAt", "playerWhite", "playerBlack",
                                                 "scoreNorth", "scoreSouth", "winner"}));

    const host::UUID id = host::UUID::random();
    const DuelScores scores{3, 30};
    auto figures = figureValues(northFigure, scores);
    figures.push_back(figureValues(southFigure, scores).front());
    ASSERT_TRUE(writeTwoSeatMatch(
        db, jousts, {id, std::chrono::system_clock::now(), "ai_hard", "local", figures, "Black"}));
    EXPECT_EQ(jousts.matchesWonOnDifficulty(db, Difficulty::hard()), 1);
    EXPECT_EQ(jousts.averageOfOwn(db, "failed", "scoreNorth", "scoreSouth"), 30);

    using DuelRecord = TwoSeatFigureRecord<DuelScores, northFigure>;
    const auto records = db.dbQueue->read([](host::Database& d) {
        return d.fetchAll<DuelRecord>(R"(SELECT * FROM "jousts")", {}, DuelRecord::fromRow);
    });
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, id.uuidString());
    EXPECT_EQ(records[0].playerWhite, "ai_hard");
    EXPECT_EQ(records[0].winner, "Black");
    EXPECT_EQ(records[0].figures, (DuelScores{3, 0})) << "only the figures of its table are read";

    logRefusedMatch(id, "a move off the board");
    EXPECT_TRUE(capture.contains("refused match with id: " + id.uuidString() + ": a move off the board"));
}

} // namespace
} // namespace platform
