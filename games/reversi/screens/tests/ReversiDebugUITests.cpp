#include "games/reversi/screens/ReversiDebugUI.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "host/sql/SqlDate.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace reversi {
namespace {

using namespace std::chrono;

std::vector<std::string> createdAt(const platform::AppDatabase& database) {
    return database.dbQueue->read([](host::Database& db) {
        std::vector<std::string> dates;
        for (const auto& row : db.fetchAll(R"(SELECT "createdAt" FROM "reversiMatches" ORDER BY "createdAt")"))
            dates.push_back(row.get<std::string>("createdAt"));
        return dates;
    });
}

// "Add 30 days" writes 31 matches: now and each of the 30 days before, at the same time of day.
TEST(ReversiDebugStatistics, aSpanOfDaysAddsOneMatchADayAndToday) {
    host::TestMainLoop loop;
    auto database = platform::statisticsTestDatabase<ReversiDatabaseStatistics>();
    const auto now = system_clock::time_point(seconds(1'750'000'000) + milliseconds(250));
    ReversiDebugStatistics::addMatches(ReversiDebugStatistics::datesBefore(now, 30), database);
    const auto dates = createdAt(database);
    ASSERT_EQ(dates.size(), 31u);
    EXPECT_EQ(dates.back(), host::formatSqlDate(now));
    EXPECT_EQ(dates.front(), host::formatSqlDate(now - hours(24 * 30)));
    EXPECT_EQ(ReversiDatabaseStatistics::matchesPlayed(database), 31);
}

TEST(ReversiDebugStatistics, theFixedDatesAreSevenMomentsInGMT) {
    host::TestMainLoop loop;
    auto database = platform::statisticsTestDatabase<ReversiDatabaseStatistics>();
    ReversiDebugStatistics::addMatches(ReversiDebugStatistics::fixedDates(), database);
    EXPECT_EQ(createdAt(database),
              (std::vector<std::string>{"2024-07-22 08:12:00.000", "2024-07-23 06:28:00.000", "2024-07-28 08:40:00.000",
                                        "2024-07-29 05:30:00.000", "2024-07-30 06:23:00.000", "2024-08-02 02:03:00.000",
                                        "2024-08-04 04:33:00.000"}));
}

} // namespace
} // namespace reversi
