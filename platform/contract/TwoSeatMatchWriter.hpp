#pragma once

#include "host/json/UUID.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "host/sql/Row.hpp"
#include "host/sql/SqlValue.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/TwoSeatMatchStatistics.hpp"

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One two-seat match as its game's table stores it: the key, the creation date, each seat's
// occupant text and the game's own columns.
struct TwoSeatMatchRow {
    // The match's key: a UUID's text, or the number a game keys its matches by.
    std::string matchId;
    std::chrono::system_clock::time_point createdAt;
    std::string firstSeatOccupant;
    std::string secondSeatOccupant;
    // The columns after the seats (our own constant names) with their values, in the table's
    // order: the game's figures, its winner and whatever else it keeps.
    std::vector<std::pair<std::string, host::SqlValue>> columns;
};

// Reads a row back as the table holds it after the write and throws host::DatabaseError when it
// is not whole, which undoes the write.
using TwoSeatStoredRowCheck = void (*)(const host::Row&);

// Upserts the match's row into the table: "createdAt" keeps the first write's value, every other
// column takes the new one and "updatedAt" is now. With a check, the statement returns the stored
// row and the check reads it. Logs "updated match with id: <id>" under `statistics` inside the
// write, or a failed write as every statistics write does (with its description) and then
// "failed updating match with id: <id>" (with ", error: <description>" for a table whose
// `failureNamesError` is set), and answers whether the row was written; without a database it
// answers false at once.
bool writeTwoSeatMatch(const AppDatabase& database, const TwoSeatMatchStatistics& table,
                       const TwoSeatMatchRow& row, TwoSeatStoredRowCheck check = nullptr);

// The names of the two migrations every two-seat match table went through.
struct TwoSeatMatchMigrations {
    // Makes the table: the key, the dates, each seat's occupant text, the difficulty of old, the
    // game's own columns.
    std::string_view creation;
    // Drops the difficulty again: a seat's occupant text names the bot's difficulty.
    std::string_view droppingDifficulty;
};

// Registers the two migrations, each running its statements in order.
void registerTwoSeatMatchMigrations(host::DatabaseMigrator& migrator, const TwoSeatMatchMigrations& names,
                                    std::string creation, std::vector<std::string> droppingDifficulty);
// The same for a table made of the shared columns, the figures' columns and "winner".
void registerTwoSeatMatchMigrations(host::DatabaseMigrator& migrator, const TwoSeatMatchStatistics& table,
                                    const TwoSeatMatchMigrations& names,
                                    const std::vector<std::string>& figureColumns);

// The statements behind the migrations and the writer, as they run (kept to the byte: a table's
// creation text stays in every database made with it).
std::string twoSeatCreateStatement(const TwoSeatMatchStatistics& table,
                                   const std::vector<std::string>& figureColumns);
std::string twoSeatDroppingDifficultyStatement(const TwoSeatMatchStatistics& table);
// The upsert of the key, the dates, the seats and the given columns.
std::string twoSeatMatchUpsert(const TwoSeatMatchStatistics& table, const std::vector<std::string>& columns);
// The same with the figures' columns and "winner".
std::string twoSeatUpsertStatement(const TwoSeatMatchStatistics& table,
                                   const std::vector<std::string>& figureColumns);

// Logs under `statistics` why a match's row was not written.
void logRefusedMatch(const host::UUID& matchId, const std::string& reason);

} // namespace platform
