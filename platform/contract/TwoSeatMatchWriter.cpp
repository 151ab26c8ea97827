#include "platform/contract/TwoSeatMatchWriter.hpp"

#include "host/sql/SqlDate.hpp"
#include "platform/foundation/Logging.hpp"

namespace platform {

namespace {

std::string quoted(std::string_view identifier) {
    return "\"" + std::string(identifier) + "\"";
}

// Table and column names are our own constants, never outside input; every value is bound.
std::string upsertStatement(const TwoSeatMatchStatistics& table, const TwoSeatMatchRow& row) {
    std::vector<std::string_view> columns{"id", "createdAt", "updatedAt", table.firstSeatColumn, table.secondSeatColumn};
    for (const auto& [column, value] : row.figures)
        columns.push_back(column);
    columns.push_back("winner");
    std::string names;
    std::string places;
    std::string updates;
    for (std::string_view column : columns) {
        const std::string separator = names.empty() ? "" : ", ";
        names += separator + quoted(column);
        places += separator + "?";
        if (column == "id" || column == "createdAt")
            continue;
        updates += (updates.empty() ? "" : ", ") + quoted(column) + " = excluded." + quoted(column);
    }
    return "INSERT INTO " + quoted(table.table) + " (" + names + ") VALUES (" + places + ") ON CONFLICT (\"id\") DO UPDATE SET " +
           updates;
}

std::string createStatement(const TwoSeatMatchStatistics& table,
                            const std::vector<std::string_view>& figureColumns) {
    std::string columns =
        R"("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL, "updatedAt" DATETIME NOT NULL, )";
    columns += quoted(table.firstSeatColumn) + " TEXT NOT NULL, " + quoted(table.secondSeatColumn) +
               " TEXT NOT NULL, ";
    columns += R"("aiDifficulty" TEXT NOT NULL, )";
    for (std::string_view column : figureColumns)
        columns += quoted(column) + " INTEGER NOT NULL, ";
    return "CREATE TABLE " + quoted(table.table) + " (" + columns + R"("winner" TEXT))";
}

} // namespace

void registerTwoSeatMatchMigrations(host::DatabaseMigrator& migrator, const TwoSeatMatchStatistics& table,
                                    const TwoSeatMatchMigrations& names,
                                    const std::vector<std::string_view>& figureColumns) {
    migrator.registerMigration(std::string(names.creation), [create = createStatement(table, figureColumns)](
                                                                host::Database& db) { db.execute(create); });
    migrator.registerMigration(
        std::string(names.droppingDifficulty),
        [drop = "ALTER TABLE " + quoted(table.table) + R"( DROP COLUMN "aiDifficulty")"](host::Database& db) {
            db.execute(drop);
        });
}

void logRefusedMatch(const host::UUID& matchId, const std::string& reason) {
    logMessage("refused match with id: " + matchId.uuidString() + ": " + reason, LogCategory::statistics);
}

bool writeTwoSeatMatch(const AppDatabase& database, const TwoSeatMatchStatistics& table, const TwoSeatMatchRow& row) {
    const std::string id = row.matchId.uuidString();
    host::SqlArguments values{id, host::formatSqlDate(row.createdAt),
                              host::formatSqlDate(std::chrono::system_clock::now()), row.firstSeatOccupant,
                              row.secondSeatOccupant};
    for (const auto& [column, value] : row.figures)
        values.emplace_back(value);
    values.emplace_back(row.winner);
    const bool written = database.writeOrLog("failed updating match with id: " + id, [&](host::Database& db) {
        db.execute(upsertStatement(table, row), values);
    });
    if (written)
        logMessage("updated match with id: " + id, LogCategory::statistics);
    return written;
}

} // namespace platform
