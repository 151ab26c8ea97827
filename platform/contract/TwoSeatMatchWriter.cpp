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

} // namespace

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
