#pragma once

#include "platform/contract/TwoSeatMatchRecord.hpp"

#include <cstdint>

namespace checkers {

// One row of "checkersMatches": the totals of one match, rewritten at every store.
struct CheckersMatch : platform::TwoSeatMatchRecord {
    static constexpr const char* databaseTableName = "checkersMatches";

    std::int64_t movesWhite = 0;
    std::int64_t movesBlack = 0;
    std::int64_t capturesWhite = 0;
    std::int64_t capturesBlack = 0;
    std::int64_t crownsWhite = 0;
    std::int64_t crownsBlack = 0;
    std::int64_t doubleJumpsWhite = 0;
    std::int64_t doubleJumpsBlack = 0;
    std::int64_t tripleJumpsWhite = 0;
    std::int64_t tripleJumpsBlack = 0;
    std::int64_t quadJumpsWhite = 0;
    std::int64_t quadJumpsBlack = 0;

    // Reads a row by column names; a malformed row throws host::DatabaseError.
    static CheckersMatch fromRow(const host::Row& row);

    friend bool operator==(const CheckersMatch&, const CheckersMatch&) = default;
};

} // namespace checkers
