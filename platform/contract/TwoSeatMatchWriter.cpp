/*
 * Builds the SQL texts of a two-seat match table from its names and writes matches through them.
 * The migrations take their statements ready made and run them when the migrator calls. For a
 * match, writeTwoSeatMatch lays out its values in the column order that twoSeatMatchUpsert fixes,
 * so the two must change together. A failure inside the write ends in a log line and a false
 * answer.
 */
#include "platform/contract/TwoSeatMatchWriter.hpp"

#include "host/sql/SqlDate.hpp"
#include "platform/contract/StatisticsTableText.hpp"
#include "platform/foundation/Logging.hpp"

#include <exception>

namespace platform {

using tabletext::quotedName;

// Table and column names are our own constants, never outside input; every value is bound.
std::string twoSeatMatchUpsert(const TwoSeatMatchStatistics& table, const std::vector<std::string>& columns) {
    // Values are bound by position, so these five must keep the order in which writeTwoSeatMatch
    // starts its list of values.
    std::vector<std::string> all{"id", "createdAt", "updatedAt", table.firstSeatColumn(),
                                 table.secondSeatColumn()};
    all.insert(all.end(), columns.begin(), columns.end());
    return tabletext::upsert(table.table, all);
}

std::string twoSeatUpsertStatement(const TwoSeatMatchStatistics& table,
                                   const std::vector<std::string>& figureColumns) {
    std::vector<std::string> columns = figureColumns;
    // The winner follows the figures, as in the creation text: movesWhite and movesBlack give
    // movesWhite, movesBlack, winner.
    columns.emplace_back("winner");
    return twoSeatMatchUpsert(table, columns);
}

std::string twoSeatCreateStatement(const TwoSeatMatchStatistics& table,
                                   const std::vector<std::string>& figureColumns) {
    std::string columns =
        R"("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL, "updatedAt" DATETIME NOT NULL, )";
    columns += quotedName(table.firstSeatColumn()) + " TEXT NOT NULL, " +
               quotedName(table.secondSeatColumn()) + " TEXT NOT NULL, ";
    // This column is NOT NULL without a default and the upsert does not name it, so rows can be
    // inserted only once the second migration has dropped it.
    columns += R"("aiDifficulty" TEXT NOT NULL, )";
    for (const std::string& column : figureColumns)
        columns += quotedName(column) + " INTEGER NOT NULL, ";
    // Unlike the figures, the winner may be null, as a running match has none.
    return "CREATE TABLE " + quotedName(table.table) + " (" + columns + R"("winner" TEXT))";
}

std::string twoSeatDroppingDifficultyStatement(const TwoSeatMatchStatistics& table) {
    return "ALTER TABLE " + quotedName(table.table) + R"( DROP COLUMN "aiDifficulty")";
}

void registerTwoSeatMatchMigrations(host::DatabaseMigrator& migrator, const TwoSeatMatchMigrations& names,
                                    std::string creation, std::vector<std::string> droppingDifficulty) {
    // Both closures own their statements, since the caller's strings may be gone when a migration
    // runs.
    migrator.registerMigration(
        std::string(names.creation),
        [creation = std::move(creation)](host::Database& db) { db.execute(creation); });
    migrator.registerMigration(std::string(names.droppingDifficulty),
                               [drops = std::move(droppingDifficulty)](host::Database& db) {
                                   for (const std::string& drop : drops)
                                       db.execute(drop);
                               });
}

void registerTwoSeatMatchMigrations(host::DatabaseMigrator& migrator, const TwoSeatMatchStatistics& table,
                                    const TwoSeatMatchMigrations& names,
                                    const std::vector<std::string>& figureColumns) {
    registerTwoSeatMatchMigrations(migrator, names, twoSeatCreateStatement(table, figureColumns),
                                   {twoSeatDroppingDifficultyStatement(table)});
}

void logRefusedMatch(const host::UUID& matchId, const std::string& reason) {
    logMessage("refused match with id: " + matchId.uuidString() + ": " + reason, LogCategory::statistics);
}

bool writeTwoSeatMatch(const AppDatabase& database, const TwoSeatMatchStatistics& table,
                       const TwoSeatMatchRow& row, TwoSeatStoredRowCheck check) {
    // "updatedAt" is set inside the write, as it runs.
    host::SqlArguments values{row.matchId, host::formatSqlDate(row.createdAt), nullptr, row.firstSeatOccupant,
                              row.secondSeatOccupant};
    std::vector<std::string> columns;
    // One loop fills both lists, so the column at index i here has its value at index 5 + i.
    for (const auto& [column, value] : row.columns) {
        columns.push_back(column);
        values.push_back(value);
    }
    const std::string upsert = twoSeatMatchUpsert(table, columns);
    const bool written = database.writeOr(
        [&](host::Database& db) {
            // Index 2 is the null left for "updatedAt", third in the column order.
            values[2] = host::formatSqlDate(std::chrono::system_clock::now());
            // With a check, the one statement both writes and returns the row. A throw from the
            // check leaves this closure before the success line is logged, and the write is
            // undone.
            if (!check) {
                db.execute(upsert, values);
            } else if (const auto stored = db.fetchOne(upsert + " RETURNING *", values)) {
                check(*stored);
            }
            // Still inside the write, as the upsert has landed.
            logMessage("updated match with id: " + row.matchId, LogCategory::statistics);
        },
        // The failure itself is told by the write (an error-level line with its description).
        [&](const std::exception& error) {
            // This closure runs in place of the success line, so a match logs one or the other.
            logMessage(
                "failed updating match with id: " + row.matchId +
                    (table.failureNamesError ? std::string(", error: ") + error.what() : std::string()),
                LogCategory::statistics);
        });
    return written;
}

} // namespace platform
