#include "games/checkers/screens/CheckersDebugUI.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "platform/contract/tests/DebugStatisticsSheet.hpp"

#include "uicomponents/menus/DebugStatisticsScreen.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace checkers {
namespace {

TEST(CheckersDebugUI, EachButtonClosesTheSheetAndWritesItsMatches) {
    platform::testing::expectEachDebugButtonClosesTheSheetAndWritesItsMatches<Checkers,
                                                                              CheckersDatabaseStatistics>(
        &CheckersDebugUI, Checkers::defaultConfiguration(), CheckersCreateSessionMessageData{});
}

// "N days back" is N calendar days at the same time of day where the player is: across the spring
// change of the clocks a day back is 23 hours back.
TEST(CheckersDebugUI, DaysBackAreCalendarDaysAtTheSameTimeOfDay) {
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    // 2024-03-31 12:00 in Berlin (summer time began at 02:00 that morning) is 10:00 UTC.
    const auto noon = std::chrono::system_clock::from_time_t(1711879200);
    const auto dates = ui::DebugStatistics::datesBefore(noon, 2);
    if (before)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_EQ(dates[0], noon);
    EXPECT_EQ(noon - dates[1], std::chrono::hours(23));
    EXPECT_EQ(dates[1] - dates[2], std::chrono::hours(24));
}

} // namespace
} // namespace checkers
