#pragma once

#include "host/json/UUID.hpp"
#include "host/sql/Row.hpp"
#include "host/sql/SqlValue.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hearts {

// The rows of the three Hearts statistics tables. UUIDs are stored as their upper-case text and
// dates as UTC text "yyyy-MM-dd HH:mm:ss.SSS", as in every statistics table; booleans as 0/1.
// Each record names its table and its columns (`Columns`, in the record's field order, each
// one's name by `columnName`), and is read by column names and written through `upsert`: a new
// key inserts the row, a known one takes every column but the key and `createdAt`.

// "heartsMatches": one row per match.
struct HeartsDatabaseMatch {
    static constexpr std::string_view tableName = "heartsMatches";
    enum class Columns { id, createdAt, updatedAt, completed };
    static constexpr std::array<std::string_view, 4> columnNames{"id", "createdAt", "updatedAt", "completed"};
    static constexpr std::array<Columns, 1> key{Columns::id};
    static constexpr std::string_view columnName(Columns column) {
        return columnNames[static_cast<std::size_t>(column)];
    }

    host::UUID id;
    std::string createdAt;
    std::string updatedAt;
    bool completed = false;

    static HeartsDatabaseMatch fromRow(const host::Row& row);
    // The values of the columns, in `Columns` order.
    host::SqlArguments values() const;
};

// The key and dates of a seat's row in a match, which the players' and the rounds' rows share.
struct HeartsSeatRow {
    host::UUID matchId;
    std::int64_t playerSlot = 0;
    std::string createdAt;
    std::string updatedAt;

    static HeartsSeatRow fromRow(const host::Row& row);
};

// "heartsPlayers": one row per seat of a match, keyed by seat and match.
struct HeartsDatabasePlayers : HeartsSeatRow {
    static constexpr std::string_view tableName = "heartsPlayers";
    enum class Columns { matchId, playerSlot, createdAt, updatedAt, playerType };
    static constexpr std::array<std::string_view, 5> columnNames{"matchId", "playerSlot", "createdAt",
                                                                 "updatedAt", "playerType"};
    static constexpr std::array<Columns, 2> key{Columns::playerSlot, Columns::matchId};
    static constexpr std::string_view columnName(Columns column) {
        return columnNames[static_cast<std::size_t>(column)];
    }

    std::string playerType;

    static HeartsDatabasePlayers fromRow(const host::Row& row);
    host::SqlArguments values() const;
};

// "heartsRounds": one row per seat and round of a match, keyed by match, seat and round.
struct HeartsDatabaseRounds : HeartsSeatRow {
    static constexpr std::string_view tableName = "heartsRounds";
    enum class Columns {
        matchId,
        playerSlot,
        createdAt,
        updatedAt,
        roundNumber,
        numberOfPoints,
        handsTaken,
        shootTheMoon,
        completed,
    };
    static constexpr std::array<std::string_view, 9> columnNames{
        "matchId",        "playerSlot", "createdAt",    "updatedAt", "roundNumber",
        "numberOfPoints", "handsTaken", "shootTheMoon", "completed"};
    static constexpr std::array<Columns, 3> key{Columns::matchId, Columns::playerSlot, Columns::roundNumber};
    static constexpr std::string_view columnName(Columns column) {
        return columnNames[static_cast<std::size_t>(column)];
    }

    std::int64_t roundNumber = 0;
    std::int64_t numberOfPoints = 0;
    std::int64_t handsTaken = 0;
    bool shootTheMoon = false;
    bool completed = false;

    static HeartsDatabaseRounds fromRow(const host::Row& row);
    host::SqlArguments values() const;
};

// The record's upsert: all its columns in `Columns` order, the values bound as `values()` gives
// them; on its key, every other column but "createdAt" takes the new value.
template <typename Record> std::string upsertStatement() {
    const auto quoted = [](std::string_view name) {
        return "\"" + std::string(name) + "\"";
    };
    std::string columns, places, key, updates;
    for (std::size_t i = 0; i < Record::columnNames.size(); ++i) {
        const std::string_view name = Record::columnNames[i];
        columns += (i ? ", " : "") + quoted(name);
        places += i ? ", ?" : "?";
        bool inKey = false;
        for (const auto column : Record::key)
            inKey = inKey || Record::columnName(column) == name;
        if (!inKey && name != "createdAt")
            updates += (updates.empty() ? "" : ", ") + quoted(name) + " = excluded." + quoted(name);
    }
    for (const auto column : Record::key)
        key += (key.empty() ? "" : ", ") + quoted(Record::columnName(column));
    return "INSERT INTO " + quoted(Record::tableName) + " (" + columns + ") VALUES (" + places +
           ") ON CONFLICT (" + key + ") DO UPDATE SET " + updates;
}

} // namespace hearts
