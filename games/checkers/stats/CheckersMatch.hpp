#pragma once

#include "host/sql/Row.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace checkers {

// One row of "checkersMatches": the totals of one match, rewritten at every store.
struct CheckersMatch {
    static constexpr const char* databaseTableName = "checkersMatches";

    // The 18 column names in the record's field order (the table groups them by colour).
    static constexpr std::array<const char*, 18> columns{"id",
                                                         "createdAt",
                                                         "updatedAt",
                                                         "playerWhite",
                                                         "playerBlack",
                                                         "movesWhite",
                                                         "movesBlack",
                                                         "capturesWhite",
                                                         "capturesBlack",
                                                         "crownsWhite",
                                                         "crownsBlack",
                                                         "doubleJumpsWhite",
                                                         "doubleJumpsBlack",
                                                         "tripleJumpsWhite",
                                                         "tripleJumpsBlack",
                                                         "quadJumpsWhite",
                                                         "quadJumpsBlack",
                                                         "winner"};

    std::string id;
    std::chrono::system_clock::time_point createdAt;
    std::chrono::system_clock::time_point updatedAt;
    // The seat's occupant text: "local", "human", "empty" or "ai_" and the difficulty.
    std::string playerWhite;
    std::string playerBlack;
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
    std::optional<std::string> winner;

    // Reads a row by column names; a malformed row throws host::DatabaseError.
    static CheckersMatch fromRow(const host::Row& row);

    friend bool operator==(const CheckersMatch&, const CheckersMatch&) = default;
};

} // namespace checkers
