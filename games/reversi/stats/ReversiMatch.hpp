#pragma once

#include "platform/contract/TwoSeatMatchRecord.hpp"

#include <cstdint>

namespace reversi {

// One row of "reversiMatches": the figures of one match, rewritten at every store.
struct ReversiMatch : platform::TwoSeatMatchRecord {
    static constexpr const char* databaseTableName = "reversiMatches";

    std::int64_t scoreWhite = 0;
    std::int64_t scoreBlack = 0;
    std::int64_t flipsWhite = 0;
    std::int64_t flipsBlack = 0;

    // Reads a row by column names; a malformed row throws host::DatabaseError.
    static ReversiMatch fromRow(const host::Row& row);

    friend bool operator==(const ReversiMatch&, const ReversiMatch&) = default;
};

} // namespace reversi
