/*
 * Checks the figures read back from recorded matches: wins, placements, scores, rounds, tricks
 * taken and moons. The tests write matches through the same update call that recording uses, then
 * compare each figure with a value worked out by hand from the points. Two kinds of empty answer
 * are kept apart: a count over no matches is zero, while a rate or score over no matches has no
 * value. A missing database or a failed read gives no value for counts as well.
 */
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
    // Seats start as bots and at most one is renamed to local, the seat whose figures the queries
    // report. Without a local seat all four stay bots.
    std::vector<std::string> types{"ai_easy", "ai_easy", "ai_easy", "ai_easy"};
    if (local) {
        types[static_cast<std::size_t>(*local)] = "local";
    }
    std::vector<HeartsRoundStatistics> stats;
    for (std::size_t round = 0; round < pointsByRound.size(); ++round) {
        for (std::int64_t seat = 0; seat < 4; ++seat) {
            // Tricks taken are set to the seat number plus one, so a total tells whose rows were
            // summed: over three rounds seat 0 has 3 and seat 2 has 9. The default moon seat of -1
            // matches no seat; a given one is marked in every round.
            stats.push_back({seat, static_cast<std::int64_t>(round),
                             pointsByRound[round][static_cast<std::size_t>(seat)], seat + 1, seat == moonSeat,
                             roundsCompleted});
        }
    }
    // A random id makes each call a new match. With a fixed id, a second call would refresh the
    // first match's rows.
    HeartsDatabaseStatistics::updateDatabase(database, stats, occupants(types), host::UUID::random(),
                                             completed, std::chrono::system_clock::now());
}

TEST(HeartsStatisticsQueries, NoDatabaseAnswersNothing) {
    const platform::AppDatabase none;
    // The answers are empty optionals, not zeros, so a caller can tell an unknown figure from a
    // count of none.
    EXPECT_FALSE(HeartsDatabaseStatistics::matchesPlayed(none));
    EXPECT_FALSE(HeartsDatabaseStatistics::winRate(none));
    EXPECT_FALSE(HeartsDatabaseStatistics::roundsWon(none));
    EXPECT_FALSE(HeartsDatabaseStatistics::matchesAtPlacement(none, 0));
}

TEST(HeartsStatisticsQueries, AMatchNotCompletedAddsToNoFigure) {
    const auto database = heartsDatabase();
    // Seat 0 would score in every figure if the match counted: its total of 1 is the lowest alone,
    // it has the fewest points in both rounds, and it is marked with a moon. Only the match's own
    // completed flag is off.
    writeMatch(database, {{0, 26, 26, 26}, {1, 2, 3, 20}}, 0, /*completed=*/false, true, 0);
    EXPECT_EQ(HeartsDatabaseStatistics::matchesPlayed(database), 0);
    EXPECT_EQ(HeartsDatabaseStatistics::matchesWon(database), 0);
    for (std::int64_t place = 0; place < 4; ++place) {
        EXPECT_EQ(HeartsDatabaseStatistics::matchesAtPlacement(database, place), 0);
    }
    EXPECT_EQ(HeartsDatabaseStatistics::shootTheMoonCount(database), 0);
    EXPECT_EQ(HeartsDatabaseStatistics::roundsPlayed(database), 0);
    EXPECT_EQ(HeartsDatabaseStatistics::roundsWon(database), 0);
    EXPECT_EQ(HeartsDatabaseStatistics::totalHandsTaken(database), 0);
    // With no completed match there is nothing to divide by and no score to pick, so these have no
    // value where the counts above give 0.
    EXPECT_FALSE(HeartsDatabaseStatistics::winRate(database));
    EXPECT_FALSE(HeartsDatabaseStatistics::averageScore(database));
    EXPECT_FALSE(HeartsDatabaseStatistics::lowestScore(database));
    EXPECT_FALSE(HeartsDatabaseStatistics::highestScore(database));
}

TEST(HeartsStatisticsQueries, WinsPlacesAndScores) {
    const auto database = heartsDatabase();
    writeMatch(database, {{10, 16, 0, 0}}, 0);                 // total 10 behind two zeros: place 2
    writeMatch(database, {{0, 26, 26, 26}}, 0, true, true, 0); // sole lowest, shot the moon
    writeMatch(database, {{26, 0, 0, 0}, {0, 5, 20, 1}}, 3);   // total 1, sole lowest
    writeMatch(database, {{4, 4, 9, 9}}, 1);                   // shared lowest: seat 0 takes place 0
    writeMatch(database, {{4, 4, 9, 9}}, 0);                   // shared lowest, the lower seat
    writeMatch(database, {{1, 2, 3, 20}}, std::nullopt);       // no local seat: counts as played only
    EXPECT_EQ(HeartsDatabaseStatistics::matchesPlayed(database), 6);
    // A shared lowest total wins for nobody.
    EXPECT_EQ(HeartsDatabaseStatistics::matchesWon(database), 2);
    // The match without a local seat still counts in the divisor, so the rate is 2 of 6 and not 2
    // of 5.
    EXPECT_FLOAT_EQ(*HeartsDatabaseStatistics::winRate(database), 2.0f / 6.0f);
    // Place 0 comes from the second, third and fifth matches, place 1 from the fourth and place 2
    // from the first. They add up to 5 because the sixth match has no local seat. A tie gives
    // place 0 to the lower seat, so a first place is not always a win.
    const std::vector<std::int64_t> matchesAtPlace{3, 1, 1, 0};
    for (std::int64_t place = 0; place < 4; ++place) {
        EXPECT_EQ(HeartsDatabaseStatistics::matchesAtPlacement(database, place),
                  matchesAtPlace[static_cast<std::size_t>(place)])
            << "place " << place;
    }
    EXPECT_EQ(HeartsDatabaseStatistics::lowestScore(database), 0);
    EXPECT_EQ(HeartsDatabaseStatistics::highestScore(database), 10);
    EXPECT_FLOAT_EQ(*HeartsDatabaseStatistics::averageScore(database),
                    (10.0f + 0.0f + 1.0f + 4.0f + 4.0f) / 5.0f);
    EXPECT_EQ(HeartsDatabaseStatistics::shootTheMoonCount(database), 1);
    // The five matches with a local seat have 1, 1, 2, 1 and 1 rounds.
    EXPECT_EQ(HeartsDatabaseStatistics::roundsPlayed(database), 6);
}

TEST(HeartsStatisticsQueries, ThreeWinsOfFourCompletedMatches) {
    const auto database = heartsDatabase();
    // Seat 0 has the lowest total alone, so the three matches played from it are won, and the one
    // from seat 1 is lost with 5 points.
    for (std::int64_t local : {0, 0, 0, 1}) {
        writeMatch(database, {{0, 5, 6, 7}}, local);
    }
    EXPECT_FLOAT_EQ(*HeartsDatabaseStatistics::winRate(database), 0.75f);
}

TEST(HeartsStatisticsQueries, ATiedRoundIsWonByOneOfTheTiedSeats) {
    // Round 0: seats 0 and 2 share the lowest points; round 1: seat 1 alone; round 2: seat 2 alone.
    const std::vector<std::vector<std::int64_t>> rounds{{3, 10, 3, 10}, {9, 0, 7, 10}, {5, 6, 1, 20}};
    std::int64_t wonByTiedSeats = 0;
    for (std::int64_t local : {0, 2}) {
        // A new database for each seat keeps the first pass out of the second one's counts.
        const auto database = heartsDatabase();
        writeMatch(database, rounds, local);
        const auto won = HeartsDatabaseStatistics::roundsWon(database);
        ASSERT_TRUE(won);
        // The test does not say which tied seat gets round 0, only that one of them does. Seat 2
        // also wins round 2, so the two passes add up to 2 either way.
        wonByTiedSeats += *won;
        EXPECT_EQ(HeartsDatabaseStatistics::totalHandsTaken(database), 3 * (local + 1));
    }
    EXPECT_EQ(wonByTiedSeats, 1 + 1); // the tied round once, and seat 2's own round
}

TEST(HeartsStatisticsQueries, AMoonInARoundNotPlayedToItsEndIsCountedButNotTheRound) {
    const auto database = heartsDatabase();
    writeMatch(database, {{0, 26, 26, 26}}, 0, true, /*roundsCompleted=*/false, 0);
    // A moon needs only the match to be completed, while a round counts as played or won only if
    // its own flag is set too.
    EXPECT_EQ(HeartsDatabaseStatistics::shootTheMoonCount(database), 1);
    EXPECT_EQ(HeartsDatabaseStatistics::roundsPlayed(database), 0);
    EXPECT_EQ(HeartsDatabaseStatistics::roundsWon(database), 0);
}

TEST(HeartsStatisticsQueries, ScoresOfThreeMatches) {
    const auto database = heartsDatabase();
    for (std::int64_t total : {10, 20, 26}) {
        writeMatch(database, {{total, 0, 0, 0}}, 0);
    }
    // 10 + 20 + 26 is 56, divided by 3.
    EXPECT_FLOAT_EQ(*HeartsDatabaseStatistics::averageScore(database), 18.666666f);
    EXPECT_EQ(HeartsDatabaseStatistics::lowestScore(database), 10);
    EXPECT_EQ(HeartsDatabaseStatistics::highestScore(database), 26);
}

TEST(HeartsStatisticsQueries, AFailedReadAnswersNothingAndIsDropped) {
    // The capture has to be in place before the reads whose messages it is searched for.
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
    EXPECT_FALSE(HeartsDatabaseStatistics::totalHandsTaken(database));

    // With the table gone the statement itself fails, a different error from the overflow above. A
    // failed count also has no value; it does not fall back to 0.
    database.dbQueue->write([](host::Database& db) { db.execute(R"(DROP TABLE "heartsRounds")"); });
    EXPECT_FALSE(HeartsDatabaseStatistics::roundsWon(database));
    EXPECT_FALSE(HeartsDatabaseStatistics::lowestScore(database));
    EXPECT_FALSE(HeartsDatabaseStatistics::matchesWon(database));
    // The reads' errors are dropped: the screen only leaves the figures out.
    EXPECT_FALSE(capture.contains("64 bits"));
    EXPECT_FALSE(capture.contains("no such table"));
}

} // namespace
} // namespace hearts
