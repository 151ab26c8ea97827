/*
 * Builds SQL text by joining strings; nothing here touches a database. The small column helpers
 * all end in column(), which quotes the name, and their results are the lines that createTable()
 * joins into one statement. The upserts leave a question mark for each value, so the caller must
 * bind values in the order the columns are listed.
 */
#include "platform/contract/StatisticsTableText.hpp"

#include <algorithm>

namespace platform::tabletext {

std::string quotedName(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

std::string createTable(std::string_view table, const std::vector<std::string>& lines) {
    std::string text = "CREATE TABLE " + quotedName(table) + " (";
    // The separator goes before each line but the first, so no comma trails the last one.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "\n    " : ",\n    ") + lines[i];
    return text + ")";
}

std::string column(std::string_view name, std::string_view declaration) {
    return quotedName(name) + " " + std::string(declaration);
}

std::string integer(std::string_view name) {
    return column(name, "INTEGER NOT NULL");
}

std::string boolean(std::string_view name) {
    return column(name, "BOOLEAN NOT NULL");
}

std::string text(std::string_view name) {
    return column(name, "TEXT NOT NULL");
}

std::string dateTime(std::string_view name) {
    return column(name, "DATETIME NOT NULL");
}

std::string matchReference(std::string_view name, std::string_view matchTable) {
    return column(name, "TEXT NOT NULL REFERENCES " + quotedName(matchTable) + "(\"id\")");
}

std::string primaryKey(const std::vector<std::string_view>& columns) {
    std::string names;
    for (std::string_view name : columns)
        names += (names.empty() ? "" : ", ") + quotedName(name);
    return "PRIMARY KEY (" + names + ")";
}

// With columns id, createdAt and score and the default key, three question marks are written and
// only score is updated on a conflict. At least one column must lie outside the key and createdAt,
// or nothing would follow SET. SQLite also needs a primary key or unique index on exactly the key
// columns.
std::string upsert(std::string_view table, const std::vector<std::string>& columns,
                   const std::vector<std::string_view>& key) {
    std::string names;
    std::string places;
    for (const std::string& column : columns) {
        names += (names.empty() ? "" : ", ") + quotedName(column);
        places += places.empty() ? "?" : ", ?";
    }
    std::string keyNames;
    for (std::string_view name : key)
        keyNames += (keyNames.empty() ? "" : ", ") + quotedName(name);
    std::string updates;
    for (const std::string& column : columns) {
        // Key columns already match when a conflict arises, and skipping createdAt keeps the date
        // of the first insert.
        if (column == "createdAt" || std::find(key.begin(), key.end(), column) != key.end())
            continue;
        updates += (updates.empty() ? "" : ", ") + quotedName(column) + " = excluded." + quotedName(column);
    }
    return "INSERT INTO " + quotedName(table) + " (" + names + ") VALUES (" + places + ") ON CONFLICT (" +
           keyNames + ") DO UPDATE SET " + updates;
}

std::string idKey() {
    return column("id", "TEXT NOT NULL PRIMARY KEY");
}

std::string matchCompletionTable(std::string_view table) {
    return createTable(table, {idKey(), dateTime("createdAt"), dateTime("updatedAt"), boolean("completed")});
}

std::string matchCompletionUpsert(std::string_view table) {
    // Values are bound as id, createdAt, updatedAt, completed, the column order of
    // matchCompletionTable(), whose primary key is what the conflict clause relies on.
    return "INSERT INTO " + quotedName(table) + R"( ("id", "createdAt", "updatedAt", "completed")
    VALUES (?, ?, ?, ?)
    ON CONFLICT ("id") DO UPDATE SET "updatedAt" = excluded."updatedAt", "completed" = excluded."completed")";
}

} // namespace platform::tabletext
