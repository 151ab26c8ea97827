#include "games/reversi/screens/ReversiDebugUI.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "uicomponents/tests/DebugStatisticsDates.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace reversi {
namespace {

// Each button's dates get one match each in the reversi table.
TEST(ReversiDebugStatistics, EachDateOfAButtonGetsOneMatch) {
    ui::testing::expectOneMatchOnEachDebugDate<ReversiDatabaseStatistics>(&ReversiDebugStatistics::addMatches,
                                                                          "reversiMatches");
}

// The days back are days of the local calendar: across a change of the clocks each date keeps
// the time of day, so it lies an hour off a count of 24-hour steps.
TEST(ReversiDebugStatistics, TheDaysBackKeepTheTimeOfDayAcrossAChangeOfClocks) {
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // 2025-04-10 12:00 in Berlin (summer time, UTC+2); 30 days before lies in winter time.
    const ui::DebugStatistics::TimePoint now{std::chrono::seconds(1'744'279'200)};
    const auto dates = ui::DebugStatistics::datesBefore(now, 30);
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ASSERT_EQ(dates.size(), 31u);
    EXPECT_EQ(dates.front(), now);
    EXPECT_EQ(dates.back(), now - std::chrono::hours(24 * 30) + std::chrono::hours(1))
        << "noon in winter time is an hour later in UTC";
}

} // namespace
} // namespace reversi
