#pragma once

#include "host/sql/Row.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace reversi {

// One row of "reversiMatches": the figures of one match, rewritten at every store.
struct ReversiMatch {
    static constexpr const char* databaseTableName = "reversiMatches";

    // Column names, in the record's field order.
    struct Columns {
        static constexpr const char* id = "id";
        static constexpr const char* createdAt = "createdAt";
        static constexpr const char* updatedAt = "updatedAt";
        static constexpr const char* playerWhite = "playerWhite";
        static constexpr const char* playerBlack = "playerBlack";
        static constexpr const char* scoreWhite = "scoreWhite";
        static constexpr const char* scoreBlack = "scoreBlack";
        static constexpr const char* flipsWhite = "flipsWhite";
        static constexpr const char* flipsBlack = "flipsBlack";
        static constexpr const char* winner = "winner";
    };

    std::string id;
    std::chrono::system_clock::time_point createdAt;
    std::chrono::system_clock::time_point updatedAt;
    // The seat's occupant text: "local", "human", "empty" or "ai_" and the difficulty.
    std::string playerWhite;
    std::string playerBlack;
    std::int64_t scoreWhite = 0;
    std::int64_t scoreBlack = 0;
    std::int64_t flipsWhite = 0;
    std::int64_t flipsBlack = 0;
    std::optional<std::string> winner;

    // Reads a row by column names; a malformed row throws host::DatabaseError.
    static ReversiMatch fromRow(const host::Row& row);

    friend bool operator==(const ReversiMatch&, const ReversiMatch&) = default;
};

} // namespace reversi
