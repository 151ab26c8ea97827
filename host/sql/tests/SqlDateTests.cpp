/*
 * Checks that SQL date text and clock times convert into each other without loss, and that text
 * which is malformed or outside the clock's range gives no value.
 */
#include "host/sql/SqlDate.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace std::chrono;

TEST(SqlDate, FormatsUtcWithMillisecondsAndReadsItBack) {
    const auto t = sys_days{2026y / 3 / 9} + 7h + 5min + 3s + 42ms;
    EXPECT_EQ(formatSqlDate(t), "2026-03-09 07:05:03.042");
    EXPECT_EQ(parseSqlDate("2026-03-09 07:05:03.042"), t);
    EXPECT_EQ(formatSqlDate(system_clock::time_point{}), "1970-01-01 00:00:00.000");
    // One millisecond before the epoch the count is negative. Rounding towards zero instead of
    // down would land on the wrong day.
    EXPECT_EQ(formatSqlDate(sys_days{1969y / 12 / 31} + 23h + 59min + 59s + 999ms),
              "1969-12-31 23:59:59.999");
}

TEST(SqlDate, ReadsShorterFormsAndRefusesMalformedText) {
    EXPECT_EQ(parseSqlDate("2026-03-09"), sys_days{2026y / 3 / 9});
    EXPECT_EQ(parseSqlDate("2026-03-09T10:11"), sys_days{2026y / 3 / 9} + 10h + 11min);
    // Among the refused: a day February lacks, a month of one digit, an hour past 23, a fraction
    // of one digit and a trailing zone letter.
    for (const char* bad : {"", "2026-02-30", "2026-3-09", "2026-03-09 25:00:00", "2026-03-09 10:00:00.1",
                            "2026-03-09 10:00:00.123Z", "not a date"}) {
        EXPECT_EQ(parseSqlDate(bad), std::nullopt) << bad;
    }
}

TEST(SqlDate, DatesTheClockCannotHoldAreRefusedAndItsEdgesRead) {
    // The clock counts nanoseconds in 64 bits: about 1677-09-21 to 2262-04-11.
    for (const char* outside : {"1012-05-01 12:00:00.000", "0000-01-01", "1677-09-21 00:00:00.000",
                                "2262-04-12 00:00:00.000", "9999-12-31 23:59:59.999"}) {
        EXPECT_EQ(parseSqlDate(outside), std::nullopt) << outside;
    }
    for (const char* inside :
         {"1678-01-01 00:00:00.000", "2261-12-31 23:59:59.999", "1970-01-01 00:00:00.000"}) {
        const auto date = parseSqlDate(inside);
        ASSERT_TRUE(date) << inside;
        EXPECT_EQ(formatSqlDate(*date), inside);
    }
}

} // namespace
} // namespace host
