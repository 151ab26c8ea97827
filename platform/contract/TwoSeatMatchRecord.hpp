#pragma once

#include "host/sql/Row.hpp"

#include <chrono>
#include <optional>
#include <string>

namespace platform {

// The columns every two-seat match table has, in their order: a game's record of one row derives
// from this and adds its own figures.
struct TwoSeatMatchRecord {
    // The match's UUID, upper-case.
    std::string id;
    std::chrono::system_clock::time_point createdAt;
    std::chrono::system_clock::time_point updatedAt;
    // The seat's occupant text: "local", "human", "empty" or "ai_" and the difficulty.
    std::string playerWhite;
    std::string playerBlack;
    // "White", "Black", "Draw" where the game knows draws, or nothing while the match runs.
    std::optional<std::string> winner;

    // Reads the shared columns by name; a malformed row throws host::DatabaseError.
    static TwoSeatMatchRecord fromRow(const host::Row& row);

    friend bool operator==(const TwoSeatMatchRecord&, const TwoSeatMatchRecord&) = default;
};

} // namespace platform
