#pragma once

#include "host/sql/Row.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace seabattle {

// One row of "seaBattleMatches": a match's figures by side (White is seat 0, Black seat 1),
// rewritten at every save of the match.
struct SeaBattleMatch {
    static constexpr const char* databaseTableName = "seaBattleMatches";

    // Column names, in the record's field order.
    struct Columns {
        static constexpr const char* id = "id";
        static constexpr const char* createdAt = "createdAt";
        static constexpr const char* updatedAt = "updatedAt";
        static constexpr const char* playerWhite = "playerWhite";
        static constexpr const char* playerBlack = "playerBlack";
        static constexpr const char* missilesFiredWhite = "missilesFiredWhite";
        static constexpr const char* missilesHitWhite = "missilesHitWhite";
        static constexpr const char* missilesMissedWhite = "missilesMissedWhite";
        static constexpr const char* shipsSunkWhite = "shipsSunkWhite";
        static constexpr const char* missilesFiredBlack = "missilesFiredBlack";
        static constexpr const char* missilesHitBlack = "missilesHitBlack";
        static constexpr const char* missilesMissedBlack = "missilesMissedBlack";
        static constexpr const char* shipsSunkBlack = "shipsSunkBlack";
        static constexpr const char* winner = "winner";
    };

    // The match's UUID, upper-case.
    std::string id;
    std::chrono::system_clock::time_point createdAt;
    std::chrono::system_clock::time_point updatedAt;
    // The seat's occupant text: "local", "human", "empty" or "ai_" and the difficulty.
    std::string playerWhite;
    std::string playerBlack;
    std::int64_t missilesFiredWhite = 0;
    std::int64_t missilesHitWhite = 0;
    std::int64_t missilesMissedWhite = 0;
    std::int64_t shipsSunkWhite = 0;
    std::int64_t missilesFiredBlack = 0;
    std::int64_t missilesHitBlack = 0;
    std::int64_t missilesMissedBlack = 0;
    std::int64_t shipsSunkBlack = 0;
    // "White", "Black" or nothing while no fleet is destroyed.
    std::optional<std::string> winner;

    // Reads a row by column names; a malformed row throws host::DatabaseError.
    static SeaBattleMatch fromRow(const host::Row& row);

    friend bool operator==(const SeaBattleMatch&, const SeaBattleMatch&) = default;
};

} // namespace seabattle
