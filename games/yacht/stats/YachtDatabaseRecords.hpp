#pragma once

#include "host/sql/Row.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yacht {

// One row of "yachtMatches".
struct YachtDatabaseMatch {
    static constexpr std::string_view databaseTableName = "yachtMatches";
    enum class Columns { id, createdAt, updatedAt, completed };

    std::string id;
    std::chrono::system_clock::time_point createdAt;
    std::chrono::system_clock::time_point updatedAt;
    bool completed = false;

    // A malformed row (a date that is not "yyyy-MM-dd HH:mm:ss.SSS", say) throws host::DatabaseError.
    static YachtDatabaseMatch fromRow(const host::Row& row);
};

// One seat of a match in "yachtPlayersResult"; a category column is NULL while it is open.
struct YachtDatabasePlayerResult {
    static constexpr std::string_view databaseTableName = "yachtPlayersResult";
    // `id` names the column of the first layout; no query uses it.
    enum class Columns {
        id,
        playerId,
        matchId,
        createdAt,
        updatedAt,
        playerType,
        ones,
        twos,
        threes,
        fours,
        fives,
        sixes,
        fourOfAKind,
        fullHouse,
        fourInARow,
        fiveInARow,
        choice,
        yacht,
        totalScore,
    };

    std::string matchId;
    std::int64_t playerId = 0;
    std::chrono::system_clock::time_point createdAt;
    std::chrono::system_clock::time_point updatedAt;
    std::string playerType;
    std::optional<std::int64_t> ones, twos, threes, fours, fives, sixes, fourOfAKind, fullHouse, fourInARow,
        fiveInARow, choice, yacht, totalScore;

    // A malformed row throws host::DatabaseError.
    static YachtDatabasePlayerResult fromRow(const host::Row& row);
};

// The score categories' columns and the members they fill, in the table's order.
struct YachtCategoryColumn {
    std::string_view name;
    std::optional<std::int64_t> YachtDatabasePlayerResult::*member;
};
inline constexpr std::array<YachtCategoryColumn, 13> yachtCategoryColumns{
    {{"ones", &YachtDatabasePlayerResult::ones},
     {"twos", &YachtDatabasePlayerResult::twos},
     {"threes", &YachtDatabasePlayerResult::threes},
     {"fours", &YachtDatabasePlayerResult::fours},
     {"fives", &YachtDatabasePlayerResult::fives},
     {"sixes", &YachtDatabasePlayerResult::sixes},
     {"fourOfAKind", &YachtDatabasePlayerResult::fourOfAKind},
     {"fullHouse", &YachtDatabasePlayerResult::fullHouse},
     {"fourInARow", &YachtDatabasePlayerResult::fourInARow},
     {"fiveInARow", &YachtDatabasePlayerResult::fiveInARow},
     {"choice", &YachtDatabasePlayerResult::choice},
     {"yacht", &YachtDatabasePlayerResult::yacht},
     {"totalScore", &YachtDatabasePlayerResult::totalScore}}};

// The column's name: the case name.
std::string_view columnName(YachtDatabaseMatch::Columns column);
std::string_view columnName(YachtDatabasePlayerResult::Columns column);

} // namespace yacht
