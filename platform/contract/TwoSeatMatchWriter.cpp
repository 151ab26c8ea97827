#include "platform/contract/TwoSeatMatchWriter.hpp"

#include "host/sql/SqlDate.hpp"
#include "platform/contract/StatisticsTableText.hpp"
#include "platform/foundation/Logging.hpp"

namespace platform {

using tabletext::quotedName;

// Table and column names are our own constants, never outside input; every value is bound.
std::string twoSeatUpsertStatement(const TwoSeatMatchStatistics& table,
                                   const std::vector<std::string>& figureColumns) {
    std::vector<std::string> columns{"id", "createdAt", "updatedAt", table.firstSeatColumn(),
                                     table.secondSeatColumn()};
    columns.insert(columns.end(), figureColumns.begin(), figureColumns.end());
    columns.push_back("winner");
    return tabletext::upsert(table.table, columns);
}

std::string twoSeatCreateStatement(const TwoSeatMatchStatistics& table,
                                   const std::vector<std::string>& figureColumns) {
    std::string columns =
        R"("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL, "updatedAt" DATETIME NOT NULL, )";
    columns += quotedName(table.firstSeatColumn()) + " TEXT NOT NULL, " +
               quotedName(table.secondSeatColumn()) + " TEXT NOT NULL, ";
    columns += R"("aiDifficulty" TEXT NOT NULL, )";
    for (const std::string& column : figureColumns)
        columns += quotedName(column) + " INTEGER NOT NULL, ";
    return "CREATE TABLE " + quotedName(table.table) + " (" + columns + R"("winner" TEXT))";
}

std::string twoSeatDroppingDifficultyStatement(const TwoSeatMatchStatistics& table) {
    return "ALTER TABLE " + quotedName(table.table) + R"( DROP COLUMN "aiDifficulty")";
}

void registerTwoSeatMatchMigrations(host::DatabaseMigrator& migrator, const TwoSeatMatchStatistics& table,
                                    const TwoSeatMatchMigrations& names,
                                    const std::vector<std::string>& figureColumns) {
    migrator.registerMigration(
        std::string(names.creation),
        [create = twoSeatCreateStatement(table, figureColumns)](host::Database& db) { db.execute(create); });
    migrator.registerMigration(
        std::string(names.droppingDifficulty),
        [drop = twoSeatDroppingDifficultyStatement(table)](host::Database& db) { db.execute(drop); });
}

void logRefusedMatch(const host::UUID& matchId, const std::string& reason) {
    logMessage("refused match with id: " + matchId.uuidString() + ": " + reason, LogCategory::statistics);
}

bool writeTwoSeatMatch(const AppDatabase& database, const TwoSeatMatchStatistics& table,
                       const TwoSeatMatchRow& row) {
    const std::string id = row.matchId.uuidString();
    host::SqlArguments values{id, host::formatSqlDate(row.createdAt),
                              host::formatSqlDate(std::chrono::system_clock::now()), row.firstSeatOccupant,
                              row.secondSeatOccupant};
    std::vector<std::string> figureColumns;
    for (const auto& [column, value] : row.figures) {
        figureColumns.push_back(column);
        values.emplace_back(value);
    }
    values.emplace_back(row.winner);
    const bool written = database.writeOrLog("failed updating match with id: " + id, [&](host::Database& db) {
        db.execute(twoSeatUpsertStatement(table, figureColumns), values);
    });
    if (written)
        logMessage("updated match with id: " + id, LogCategory::statistics);
    return written;
}

} // namespace platform
