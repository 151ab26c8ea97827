#pragma once

#include "platform/contract/TwoSeatMatchRecord.hpp"

#include <cstdint>

namespace seabattle {

// One row of "seaBattleMatches": a match's figures by side (White is seat 0, Black seat 1),
// rewritten at every save of the match; "winner" is "White", "Black" or nothing while no fleet
// is destroyed.
struct SeaBattleMatch : platform::TwoSeatMatchRecord {
    static constexpr const char* databaseTableName = "seaBattleMatches";

    std::int64_t missilesFiredWhite = 0;
    std::int64_t missilesHitWhite = 0;
    std::int64_t missilesMissedWhite = 0;
    std::int64_t shipsSunkWhite = 0;
    std::int64_t missilesFiredBlack = 0;
    std::int64_t missilesHitBlack = 0;
    std::int64_t missilesMissedBlack = 0;
    std::int64_t shipsSunkBlack = 0;

    // Reads a row by column names; a malformed row throws host::DatabaseError.
    static SeaBattleMatch fromRow(const host::Row& row);

    friend bool operator==(const SeaBattleMatch&, const SeaBattleMatch&) = default;
};

} // namespace seabattle
