#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "host/sql/SqlDate.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace backgammon {
namespace {

using Clock = BackgammonDatabaseStatistics::Clock;

struct Written {
    std::vector<std::string> matchDates; // newest first
    std::int64_t rounds = 0;
    // Rounds whose ids are not 1, 2, ... within their match, or whose match is not completed.
    std::int64_t oddRounds = 0;
};

Written written(const platform::AppDatabase& database) {
    return database.dbQueue->read([](host::Database& db) {
        Written w;
        for (
            const auto& row : db.fetchAll(
                R"(SELECT "createdAt" FROM "backgammonMatches" WHERE "completed" ORDER BY "createdAt" DESC)")) {
            w.matchDates.push_back(row.get<std::string>("createdAt"));
        }
        w.rounds = db.fetchAll(R"(SELECT "id" FROM "backgammonRounds")").size();
        w.oddRounds =
            db.fetchAll(
                  R"(SELECT r."id" FROM "backgammonRounds" r JOIN "backgammonMatches" m ON r."matchId" = m."id"
            WHERE NOT m."completed" OR CAST(r."id" AS INTEGER) < 1 OR CAST(r."id" AS INTEGER) >
                  (SELECT COUNT(*) FROM "backgammonRounds" s WHERE s."matchId" = r."matchId"))")
                .size();
        return w;
    });
}

// The developer's fill: one completed match a day, the newest today, each with one to four
// rounds numbered from 1; a second fill adds to the first.
TEST(BackgammonMockMatches, ASpanOfDaysWritesOneCompletedMatchADayEndingToday) {
    struct Case {
        int days;
        std::size_t matches;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{40, 40}}) {
        SCOPED_TRACE(c.days);
        const auto database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
        const auto before = Clock::now();
        BackgammonDatabaseStatistics::createMockMatches(c.days, database);
        const auto after = Clock::now();
        // The day of a moment `daysBack` days before the fill, read before or after it (the fill
        // may straddle midnight).
        const auto isDayOf = [&](const std::string& date, int daysBack) {
            const auto back = std::chrono::hours(24) * daysBack;
            return date.substr(0, 10) == host::formatSqlDate(before - back).substr(0, 10) ||
                   date.substr(0, 10) == host::formatSqlDate(after - back).substr(0, 10);
        };
        const Written w = written(database);
        ASSERT_EQ(w.matchDates.size(), c.matches);
        EXPECT_EQ(w.oddRounds, 0);
        EXPECT_GE(w.rounds, static_cast<std::int64_t>(c.matches));
        EXPECT_LE(w.rounds, static_cast<std::int64_t>(4 * c.matches));
        if (c.matches > 0) {
            EXPECT_TRUE(isDayOf(w.matchDates.front(), 0)) << w.matchDates.front();
            EXPECT_TRUE(isDayOf(w.matchDates.back(), c.days - 1)) << w.matchDates.back();
        }
        EXPECT_EQ(BackgammonDatabaseStatistics::matchesCompleted(database),
                  static_cast<std::int64_t>(c.matches));
    }
}

TEST(BackgammonMockMatches, FillsAddUpAndAnEmptyListOfDatesWritesNothing) {
    const auto database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    BackgammonDatabaseStatistics::createMockMatches(std::vector<Clock::time_point>{}, database);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesPlayed(database), 0);
    BackgammonDatabaseStatistics::createMockMatches(5, database);
    BackgammonDatabaseStatistics::createMockMatches(5, database);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesPlayed(database), 10);
    // The lifetime figures read the invented rows like played ones.
    EXPECT_TRUE(BackgammonDatabaseStatistics::highestScore(database).has_value());
}

// Each invented counter is drawn from its own range, which differs between the colours; over a
// hundred rounds every range is reached far above its floor.
TEST(BackgammonMockMatches, InventedCountersKeepToEachColoursRange) {
    const auto database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    BackgammonDatabaseStatistics::createMockMatches(100, database);
    struct Range {
        const char* counter;
        std::int64_t light;
        std::int64_t dark;
    };
    const Range ranges[] = {
        {"PiecesCaptured", 20, 20},
        {"PiecesNested", 20, 20},
        {"DiceRolled", 6, 50},
        {"DoublesRolled", 6, 50},
        {"PassesForced", 100, 50},
        {"RollsBlocked", 100, 50},
        {"ReentriesBlocked", 100, 10},
        {"Moves", 100, 100},
        {"Score", 100, 100},
        {"DoublingCubesAsked", 100, 50},
        {"DoublingCubesAccepted", 100, 50},
        {"DoublingCubesRejected", 100, 50},
    };
    for (const Range& range : ranges) {
        for (const auto& [colour, top] : {std::pair{"light", range.light}, std::pair{"dark", range.dark}}) {
            const std::string column = colour + std::string(range.counter);
            const auto [lowest, highest] = database.dbQueue->read([&](host::Database& db) {
                const auto row = db.fetchOne(R"(SELECT MIN(")" + column + R"(") AS "low", MAX(")" + column +
                                             R"(") AS "high" FROM "backgammonRounds")");
                return std::pair{row->get<std::int64_t>("low"), row->get<std::int64_t>("high")};
            });
            EXPECT_GE(lowest, 0) << column;
            EXPECT_LE(highest, top) << column;
            EXPECT_GT(highest, top / 2) << column;
        }
    }
}

} // namespace
} // namespace backgammon
