/*
 * Checks the made-up debug matches: the ranges of their figures, the rows written for given dates
 * or a number of days, and that equal seeds give equal matches. The draws come from seeded
 * generators, so a run repeats exactly. The writing generators run on a test main loop, and the
 * database is read once that run has returned.
 */
#include "games/chess/stats/ChessDatabaseStatistics.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "host/async/TestMainLoop.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <gtest/gtest.h>

#include <set>

namespace chess {
namespace {

using S = ChessDatabaseStatistics;

platform::AppDatabase database() {
    return platform::statisticsTestDatabase<S>();
}

// The closure owns its generator, which therefore outlives this function; it is mutable because
// each draw moves the generator on.
S::RandomDraws seeded(std::int64_t seed) {
    platform::SeededRandomNumberGenerator generator(seed);
    return {[generator]() mutable {
        return generator.next();
    }};
}

// The bounds 20, 6, 100 and 15 repeat the mostMadeUp values of chessSideFigures, so a change there
// needs one here.
TEST(ChessRandomMatches, StatisticsStayInTheirRangesAndEndCompleted) {
    auto random = seeded(11);
    std::set<std::string> results;
    for (int i = 0; i < 300; ++i) {
        const auto s = S::randomStatistics(random);
        for (auto checks :
             {s.whiteChecksGiven, s.whiteChecksReceived, s.blackChecksGiven, s.blackChecksReceived}) {
            EXPECT_GE(checks, 0);
            EXPECT_LE(checks, 20);
        }
        for (auto small :
             {s.whiteEnPassants, s.whitePromotionCount, s.blackEnPassants, s.blackPromotionCount}) {
            EXPECT_GE(small, 0);
            EXPECT_LE(small, 6);
        }
        EXPECT_LE(s.whiteMoveCount, 100);
        EXPECT_LE(s.blackCapturesCount, 15);
        EXPECT_GE(s.whiteDuration, 0.0);
        EXPECT_LE(s.blackDuration, 7200.0);
        EXPECT_TRUE(s.matchComplete);
        // Stops the test here if there is no result, because the next lines dereference it.
        ASSERT_TRUE(s.matchResult);
        results.insert(*s.matchResult);
        // A stalemate has no winner; every other end has one.
        EXPECT_EQ(s.winner.has_value(), *s.matchResult != "staleMate") << *s.matchResult;
    }
    // Equality of the sets fails for an ending never drawn as well as for an unexpected one; the
    // 300 rounds give each of the four its chance to appear.
    EXPECT_EQ(results, (std::set<std::string>{"checkMate", "forfeit", "outOfTime", "staleMate"}));
}

TEST(ChessRandomMatches, GeneratorsWriteOneBotMatchPerDate) {
    host::TestMainLoop loop;
    auto db = database();
    const std::vector<host::Date> dates{host::Date{1000}, host::Date{2000}, host::Date{3000}};
    loop.run([&] { return S::addRandomMatchesForDates(dates, db, seeded(3)); });
    auto rows = db.dbQueue->read([](host::Database& d) { return d.fetchAll("SELECT * FROM chessMatches"); });
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        const auto white = row.get<std::string>("whitePlayer");
        const auto black = row.get<std::string>("blackPlayer");
        // Unequal truth values mean that exactly one seat is the local player's.
        EXPECT_TRUE((white == "local") != (black == "local")) << white << " " << black;
        EXPECT_EQ((white == "local" ? black : white).substr(0, 3), "ai_");
        EXPECT_EQ(row.get<std::int64_t>("completed"), 1);
        // Dates count seconds from the start of 2001 in UTC, so even the last, 3000, is 00:50 on
        // the first of January.
        EXPECT_EQ(row.get<std::string>("createdAt").substr(0, 10), "2001-01-01");
    }

    auto days = database();
    // Both ends of the span count: 4 days give 5 matches, and 0 days below still give one. Each
    // call uses a new database, so no earlier rows add to the counts.
    loop.run([&] { return S::addRandomMatchesForDays(4, days, seeded(4)); });
    EXPECT_EQ(S::matchesPlayed(days), 5);
    auto none = database();
    loop.run([&] { return S::addRandomMatchesForDays(0, none, seeded(5)); });
    EXPECT_EQ(S::matchesPlayed(none), 1);
}

// Two separate generators are needed, as a second match from the same one would continue its
// sequence.
TEST(ChessRandomMatches, SameDrawsGiveTheSameMatch) {
    auto a = seeded(9);
    auto b = seeded(9);
    EXPECT_EQ(S::randomStatistics(a), S::randomStatistics(b));
}

} // namespace
} // namespace chess
