#pragma once

#include "host/json/UUID.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/TwoSeatMatchFigures.hpp"
#include "platform/contract/TwoSeatMatchStatistics.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One two-seat match as its game's table stores it: the key, the dates, each seat's occupant
// text, the game's own figures and the winner text (nothing while the match runs).
struct TwoSeatMatchRow {
    host::UUID matchId;
    std::chrono::system_clock::time_point createdAt;
    std::string firstSeatOccupant;
    std::string secondSeatOccupant;
    // Column (our own constant) and value, in any order.
    std::vector<std::pair<std::string, std::int64_t>> figures;
    std::optional<std::string> winner;
};

// Upserts the match's row into the table: "createdAt" keeps the first write's value, every other
// column takes the new one and "updatedAt" is now. Logs "updated match with id: <id>" under
// `statistics`, or the failure, and answers whether the row was written.
bool writeTwoSeatMatch(const AppDatabase& database, const TwoSeatMatchStatistics& table,
                       const TwoSeatMatchRow& row);

void registerTwoSeatMatchMigrations(host::DatabaseMigrator& migrator, const TwoSeatMatchStatistics& table,
                                    const TwoSeatMatchMigrations& names,
                                    const std::vector<std::string>& figureColumns);

// The statements behind the migrations and the writer, as they run (kept to the byte: a table's
// creation text stays in every database made with it).
std::string twoSeatCreateStatement(const TwoSeatMatchStatistics& table,
                                   const std::vector<std::string>& figureColumns);
std::string twoSeatDroppingDifficultyStatement(const TwoSeatMatchStatistics& table);
std::string twoSeatUpsertStatement(const TwoSeatMatchStatistics& table,
                                   const std::vector<std::string>& figureColumns);

// Logs under `statistics` why a match's row was not written.
void logRefusedMatch(const host::UUID& matchId, const std::string& reason);

} // namespace platform
