#include "games/hearts/stats/tests/HeartsStatsFixture.hpp"
#include "host/log/Log.hpp"

namespace hearts {
namespace {

using namespace hearts::testing;

// Writes a match: one row per seat and round with the given points; the local player at `local`.
void writeMatch(const platform::AppDatabase& database,
                const std::vector<std::vector<std::int64_t>>& pointsByRound,
                std::optional<std::int64_t> local, bool completed = true, bool roundsCompleted = true,
                std::int64_t moonSeat = -1) {
    std::vector<std::string> types{"ai_easy", "ai_easy", "ai_easy", "ai_easy"};
    if (local) {
        types[static_cast<std::size_t>(*local)] = "local";
    }
    std::vector<HeartsRoundStatistics> stats;
    for (std::size_t round = 0; round < pointsByRound.size(); ++round) {
        for (std::int64_t seat = 0; seat < 4; ++seat) {
            stats.push_back({seat, static_cast<std::int64_t>(round),
                             pointsByRound[round][static_cast<std::size_t>(seat)], seat + 1, seat == moonSeat,
                             roundsCompleted});
        }
    }
    HeartsDatabaseStatistics::updateDatabase(database, stats, occupants(types), host::UUID::random(),
                                             completed, std::chrono::system_clock::now());
}

TEST(HeartsStatisticsQueries, NoDatabaseAnswersNothing) {
    const platform::AppDatabase none;
    EXPECT_FALSE(HeartsDatabaseStatistics::matchesPlayed(none));
    EXPECT_FALSE(HeartsDatabaseStatistics::winRate(none));
    EXPECT_FALSE(HeartsDatabaseStatistics::roundsWon(none));
    EXPECT_FALSE(HeartsDatabaseStatistics::matchesAtPlacement(none, 0));
}

TEST(HeartsStatisticsQueries, NoCompletedMatch) {
    const auto database = heartsDatabase();
    writeMatch(database, {{1, 2, 3, 20}}, 0, /*completed=*/false);
    EXPECT_EQ(HeartsDatabaseStatistics::matchesPlayed(database), 0);
    EXPECT_EQ(HeartsDatabaseStatistics::matchesWon(database), 0);
    EXPECT_EQ(HeartsDatabaseStatistics::matchesAtPlacement(database, 0), 0);
    // The round was played to its end: it counts though the match was left before its end.
    EXPECT_EQ(HeartsDatabaseStatistics::roundsPlayed(database), 1);
    EXPECT_EQ(HeartsDatabaseStatistics::totalHandsTaken(database), 1);
    EXPECT_FALSE(HeartsDatabaseStatistics::winRate(database));
    EXPECT_FALSE(HeartsDatabaseStatistics::averageScore(database));
    EXPECT_FALSE(HeartsDatabaseStatistics::lowestScore(database));
}

TEST(HeartsStatisticsQueries, WinsPlacesAndScores) {
    const auto database = heartsDatabase();
    writeMatch(database, {{10, 16, 0, 0}}, 0);                 // local total 10: place 2
    writeMatch(database, {{0, 26, 26, 26}}, 0, true, true, 0); // local wins alone, shot the moon
    writeMatch(database, {{26, 0, 0, 0}, {0, 5, 20, 1}},
               3);                           // local total 1, tied lowest with seat 1? no: seat 1 has 5
    writeMatch(database, {{4, 4, 9, 9}}, 1); // tie for the lowest: a win for every tied seat
    writeMatch(database, {{1, 2, 3, 20}}, std::nullopt); // no local seat: counts as played only
    EXPECT_EQ(HeartsDatabaseStatistics::matchesPlayed(database), 5);
    EXPECT_EQ(HeartsDatabaseStatistics::matchesWon(database), 3);
    EXPECT_FLOAT_EQ(*HeartsDatabaseStatistics::winRate(database), 3.0f / 5.0f);
    EXPECT_EQ(HeartsDatabaseStatistics::matchesAtPlacement(database, 0), 3);
    EXPECT_EQ(HeartsDatabaseStatistics::matchesAtPlacement(database, 2), 1);
    EXPECT_EQ(HeartsDatabaseStatistics::lowestScore(database), 0);
    EXPECT_EQ(HeartsDatabaseStatistics::highestScore(database), 10);
    EXPECT_FLOAT_EQ(*HeartsDatabaseStatistics::averageScore(database), (10.0f + 0.0f + 1.0f + 4.0f) / 4.0f);
    EXPECT_EQ(HeartsDatabaseStatistics::shootTheMoonCount(database), 1);
    EXPECT_EQ(HeartsDatabaseStatistics::roundsPlayed(database), 5);
}

TEST(HeartsStatisticsQueries, RoundsWonCountEveryTiedLowestSeat) {
    const auto database = heartsDatabase();
    // Round 0: local (seat 2) ties the lowest with seat 0; round 1: seat 1 alone is lowest.
    writeMatch(database, {{3, 10, 3, 10}, {9, 0, 7, 10}}, 2);
    EXPECT_EQ(HeartsDatabaseStatistics::roundsWon(database), 1);
    EXPECT_EQ(HeartsDatabaseStatistics::totalHandsTaken(database), 3 + 3);
}

TEST(HeartsStatisticsQueries, ScoresOfThreeMatches) {
    const auto database = heartsDatabase();
    for (std::int64_t total : {10, 20, 26}) {
        writeMatch(database, {{total, 0, 0, 0}}, 0);
    }
    EXPECT_FLOAT_EQ(*HeartsDatabaseStatistics::averageScore(database), 18.666666f);
    EXPECT_EQ(HeartsDatabaseStatistics::lowestScore(database), 10);
    EXPECT_EQ(HeartsDatabaseStatistics::highestScore(database), 26);
}

TEST(HeartsStatisticsQueries, ACorruptFileIsALoggedFailedReadNamingTheQuery) {
    host::ScopedLogCapture capture;
    const auto database = heartsDatabase();
    writeMatch(database, {{10, 16, 0, 0}}, 0);
    writeMatch(database, {{20, 6, 0, 0}}, 0);
    // Each match's total still fits 64 bits; the sum over both does not.
    database.dbQueue->write([](host::Database& db) {
        db.execute(R"(UPDATE "heartsRounds" SET "numberOfPoints" = 9223372036854775807,
            "handsTaken" = 9223372036854775807 WHERE "playerSlot" = 0)");
    });
    EXPECT_EQ(HeartsDatabaseStatistics::highestScore(database), INT64_MAX);
    EXPECT_FALSE(HeartsDatabaseStatistics::averageScore(database));
    EXPECT_TRUE(capture.contains("failed getting hearts averageScore (sum does not fit 64 bits)"));
    EXPECT_FALSE(HeartsDatabaseStatistics::totalHandsTaken(database));
    EXPECT_TRUE(capture.contains("failed getting hearts totalHandsTaken (sum does not fit 64 bits)"));

    database.dbQueue->write([](host::Database& db) { db.execute(R"(DROP TABLE "heartsRounds")"); });
    EXPECT_FALSE(HeartsDatabaseStatistics::roundsWon(database));
    EXPECT_TRUE(capture.contains("failed getting hearts roundsWon ("));
    EXPECT_FALSE(HeartsDatabaseStatistics::lowestScore(database));
    EXPECT_TRUE(capture.contains("failed getting hearts lowestScore ("));
}

} // namespace
} // namespace hearts
