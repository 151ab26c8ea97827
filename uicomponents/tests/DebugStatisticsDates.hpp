#pragma once

// A game's developer statistics filling: one match written on each date a button of the
// debug statistics screen gives, stamped with that date.

#include "host/async/TestMainLoop.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "uicomponents/menus/DebugStatisticsScreen.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace ui::testing {

// The "createdAt" column of a statistics table, oldest first.
inline std::vector<std::string> matchDates(const platform::AppDatabase& database, const std::string& table) {
    return database.dbQueue->read([&](host::Database& db) {
        std::vector<std::string> dates;
        for (const auto& row :
             db.fetchAll(R"(SELECT "createdAt" FROM ")" + table + R"(" ORDER BY "createdAt")"))
            dates.push_back(row.get<std::string>("createdAt"));
        return dates;
    });
}

using AddDebugMatches = void (*)(const std::vector<DebugStatistics::TimePoint>&,
                                 const platform::AppDatabase&);

// "Add 30 days" writes 31 matches into `table`: now and each of the 30 days before, at the same
// time of day (to the millisecond); the fixed dates write seven moments in GMT.
template <typename Statistics>
void expectOneMatchOnEachDebugDate(AddDebugMatches addMatches, const std::string& table) {
    host::TestMainLoop loop;
    {
        SCOPED_TRACE("thirty days back");
        auto database = platform::statisticsTestDatabase<Statistics>();
        const DebugStatistics::TimePoint now{std::chrono::seconds(1'750'000'000) +
                                             std::chrono::milliseconds(250)};
        addMatches(DebugStatistics::datesBefore(now, 30), database);
        const auto dates = matchDates(database, table);
        ASSERT_EQ(dates.size(), 31u);
        EXPECT_EQ(dates.back(), host::formatSqlDate(now));
        EXPECT_EQ(dates.front(), host::formatSqlDate(now - std::chrono::hours(24 * 30)));
        EXPECT_EQ(Statistics::matchesPlayed(database), 31);
    }
    {
        SCOPED_TRACE("the fixed dates");
        auto database = platform::statisticsTestDatabase<Statistics>();
        addMatches(DebugStatistics::fixedDates(), database);
        EXPECT_EQ(matchDates(database, table),
                  (std::vector<std::string>{"2024-07-22 08:12:00.000", "2024-07-23 06:28:00.000",
                                            "2024-07-28 08:40:00.000", "2024-07-29 05:30:00.000",
                                            "2024-07-30 06:23:00.000", "2024-08-02 02:03:00.000",
                                            "2024-08-04 04:33:00.000"}));
    }
}

} // namespace ui::testing
