/*
 * Pins the day arithmetic: a day starts at 08:00 UTC, and a week runs from Monday to Sunday, also
 * for days before 1970.
 */
#include "platform/foundation/DailyPeriods.hpp"

#include <gtest/gtest.h>

using platform::DailyPeriods;

namespace {
host::Date utc(double unixSeconds) {
    return host::Date::fromUnixSeconds(unixSeconds);
}
} // namespace

TEST(DayNumbers, DaysStartAtEightUtc) {
    // 2024-12-16T08:00:00Z is the start of day 20073.
    const double origin = 1734336000;
    // 20073 * 86400 + 28800 = 1734336000; one second less belongs to the day before.
    EXPECT_EQ(DailyPeriods::dayNumber(utc(origin)), 20073);
    EXPECT_EQ(DailyPeriods::dayNumber(utc(origin - 1)), 20072);
    EXPECT_EQ(DailyPeriods::dayStart(20073), utc(origin));
    EXPECT_EQ(DailyPeriods::dayNumber(utc(0)), -1); // 1970-01-01T00:00Z is still 1969-12-31 in GMT-8
    EXPECT_EQ(DailyPeriods::dayNumber(utc(28800)), 0);
}

TEST(DayNumbers, IsoWeeksRunMondayToSunday) {
    const host::Date wednesday = DailyPeriods::dayStart(20201); // 2025-04-23
    EXPECT_EQ(DailyPeriods::weekdayOrdinal(wednesday), 3);
    EXPECT_EQ(DailyPeriods::weekdayOrdinal(DailyPeriods::dayStart(20233)), 7); // Sunday 2025-05-25
    const auto week = DailyPeriods::dayNumbersOfWeek(wednesday);
    // Wednesday has ordinal 3, so the week starts two days earlier, at 20201 - 2 = 20199, and ends
    // six days after that.
    EXPECT_EQ(week.front(), 20199);
    EXPECT_EQ(week.back(), 20205);
    EXPECT_EQ(DailyPeriods::weekdayOrdinal(DailyPeriods::dayStart(-1)), 3); // 1969-12-31, a Wednesday
}
