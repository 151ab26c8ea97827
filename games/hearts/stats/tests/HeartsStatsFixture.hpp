/*
 * Gives the hearts statistics tests a database built for them, occupant lists made from type
 * names, and a count read back with plain SQL.
 */
#pragma once

#include "games/hearts/stats/HeartsDatabaseStatistics.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

namespace hearts::testing {

inline platform::AppDatabase heartsDatabase() {
    return platform::statisticsTestDatabase<HeartsDatabaseStatistics>();
}

// Each occupant's number is its index: {"a", "b"} gives {a, 0} and {b, 1}.
inline std::vector<HeartsOccupant> occupants(std::vector<std::string> types) {
    std::vector<HeartsOccupant> list;
    for (std::size_t i = 0; i < types.size(); ++i) {
        list.push_back({types[i], static_cast<std::int64_t>(i)});
    }
    return list;
}

// The query must name its column "n" and yield a row, since the result is dereferenced directly.
inline std::int64_t countRows(const platform::AppDatabase& database, const std::string& sql,
                              const host::SqlArguments& arguments = {}) {
    return database.dbQueue->read(
        [&](host::Database& db) { return db.fetchOne(sql, arguments)->get<std::int64_t>("n"); });
}

} // namespace hearts::testing
