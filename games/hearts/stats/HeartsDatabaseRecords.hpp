#pragma once

#include "host/json/UUID.hpp"
#include "host/sql/Row.hpp"

#include <cstdint>
#include <string>

namespace hearts {

// The rows of the three Hearts statistics tables. UUIDs are stored as their upper-case text and
// dates as UTC text "yyyy-MM-dd HH:mm:ss.SSS", as in every statistics table; booleans as 0/1.

// "heartsMatches": one row per match.
struct HeartsDatabaseMatch {
    host::UUID id;
    std::string createdAt;
    std::string updatedAt;
    bool completed = false;

    static HeartsDatabaseMatch fromRow(const host::Row& row);
};

// The key and dates of a seat's row in a match, which the players' and the rounds' rows share.
struct HeartsSeatRow {
    host::UUID matchId;
    std::int64_t playerSlot = 0;
    std::string createdAt;
    std::string updatedAt;

    static HeartsSeatRow fromRow(const host::Row& row);
};

// "heartsPlayers": one row per seat of a match.
struct HeartsDatabasePlayers : HeartsSeatRow {
    std::string playerType;

    static HeartsDatabasePlayers fromRow(const host::Row& row);
};

// "heartsRounds": one row per seat and round of a match.
struct HeartsDatabaseRounds : HeartsSeatRow {
    std::int64_t roundNumber = 0;
    std::int64_t numberOfPoints = 0;
    std::int64_t handsTaken = 0;
    bool shootTheMoon = false;
    bool completed = false;

    static HeartsDatabaseRounds fromRow(const host::Row& row);
};

} // namespace hearts
