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
    static constexpr const char* tableName = "heartsMatches";
    struct Columns {
        static constexpr const char* id = "id";
        static constexpr const char* createdAt = "createdAt";
        static constexpr const char* updatedAt = "updatedAt";
        static constexpr const char* completed = "completed";
    };

    host::UUID id;
    std::string createdAt;
    std::string updatedAt;
    bool completed = false;

    static HeartsDatabaseMatch fromRow(const host::Row& row);
};

// "heartsPlayers": one row per seat of a match.
struct HeartsDatabasePlayers {
    static constexpr const char* tableName = "heartsPlayers";
    struct Columns {
        static constexpr const char* matchId = "matchId";
        static constexpr const char* playerSlot = "playerSlot";
        static constexpr const char* createdAt = "createdAt";
        static constexpr const char* updatedAt = "updatedAt";
        static constexpr const char* playerType = "playerType";
    };

    host::UUID matchId;
    std::int64_t playerSlot = 0;
    std::string createdAt;
    std::string updatedAt;
    std::string playerType;

    static HeartsDatabasePlayers fromRow(const host::Row& row);
};

// "heartsRounds": one row per seat and round of a match.
struct HeartsDatabaseRounds {
    static constexpr const char* tableName = "heartsRounds";
    struct Columns {
        static constexpr const char* matchId = "matchId";
        static constexpr const char* playerSlot = "playerSlot";
        static constexpr const char* createdAt = "createdAt";
        static constexpr const char* updatedAt = "updatedAt";
        static constexpr const char* roundNumber = "roundNumber";
        static constexpr const char* numberOfPoints = "numberOfPoints";
        static constexpr const char* handsTaken = "handsTaken";
        static constexpr const char* shootTheMoon = "shootTheMoon";
        static constexpr const char* completed = "completed";
    };

    host::UUID matchId;
    std::int64_t playerSlot = 0;
    std::string createdAt;
    std::string updatedAt;
    std::int64_t roundNumber = 0;
    std::int64_t numberOfPoints = 0;
    std::int64_t handsTaken = 0;
    bool shootTheMoon = false;
    bool completed = false;

    static HeartsDatabaseRounds fromRow(const host::Row& row);
};

} // namespace hearts
