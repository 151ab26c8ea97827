/*
 * Reads rows of the two yacht tables into structs and gives the column names for queries that are
 * put together as text. Values are fetched by column name, so the order of a query's columns does
 * not matter.
 */
#include "games/yacht/stats/YachtDatabaseRecords.hpp"

#include "platform/contract/AppDatabase.hpp"

#include <array>

namespace yacht {

using platform::AppDatabase;

YachtDatabaseMatch YachtDatabaseMatch::fromRow(const host::Row& row) {
    // The flag is stored as a whole number; anything but 0 counts as completed.
    return {row.get<std::string>("id"), AppDatabase::dateColumn(row, "createdAt"),
            AppDatabase::dateColumn(row, "updatedAt"), row.get<std::int64_t>("completed") != 0};
}

YachtDatabasePlayerResult YachtDatabasePlayerResult::fromRow(const host::Row& row) {
    YachtDatabasePlayerResult r;
    r.matchId = row.get<std::string>("matchId");
    r.playerId = row.get<std::int64_t>("playerId");
    r.createdAt = AppDatabase::dateColumn(row, "createdAt");
    r.updatedAt = AppDatabase::dateColumn(row, "updatedAt");
    r.playerType = row.get<std::string>("playerType");
    // A NULL stays empty instead of becoming 0, which keeps an open category apart from one scored
    // with no points.
    for (const YachtCategoryColumn& category : yachtCategoryColumns)
        r.*category.member = row.get<std::optional<std::int64_t>>(category.name);
    return r;
}

std::string_view columnName(YachtDatabaseMatch::Columns column) {
    // Indexed by the enumerator's value, so names and enumerators must keep the same order.
    static constexpr std::array<std::string_view, 4> names = {"id", "createdAt", "updatedAt", "completed"};
    return names[static_cast<std::size_t>(column)];
}

std::string_view columnName(YachtDatabasePlayerResult::Columns column) {
    // The same pairing by position: `ones` has the value 6 and finds the seventh name. A column
    // added to the enumeration needs its name at the same place here.
    static constexpr std::array<std::string_view, 19> names = {
        "id",         "playerId",   "matchId", "createdAt", "updatedAt",  "playerType",  "ones",
        "twos",       "threes",     "fours",   "fives",     "sixes",      "fourOfAKind", "fullHouse",
        "fourInARow", "fiveInARow", "choice",  "yacht",     "totalScore",
    };
    return names[static_cast<std::size_t>(column)];
}

} // namespace yacht
