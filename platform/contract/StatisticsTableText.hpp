#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts of the statistics tables our migrations make, built from their columns. The texts stay
// to the byte what they always were: SQLite keeps a table's creation text in every database.
namespace platform::tabletext {

// A table's or column's name quoted as our statements write them: `"<name>"`.
std::string quotedName(std::string_view name);

// `CREATE TABLE "<table>" (`, then one line a column (or several, or a key clause), each indented
// by four, separated by commas, and `)` after the last.
std::string createTable(std::string_view table, const std::vector<std::string>& lines);

// `"<name>" <declaration>`.
std::string column(std::string_view name, std::string_view declaration);
std::string integer(std::string_view name);  // INTEGER NOT NULL
std::string boolean(std::string_view name);  // BOOLEAN NOT NULL
std::string text(std::string_view name);     // TEXT NOT NULL
std::string dateTime(std::string_view name); // DATETIME NOT NULL
// `"<name>" TEXT NOT NULL REFERENCES "<table>"("id")`: the row's match in the table of matches.
std::string matchReference(std::string_view name, std::string_view matchTable);
// `PRIMARY KEY ("a", "b")`.
std::string primaryKey(const std::vector<std::string_view>& columns);
// `"id" TEXT NOT NULL PRIMARY KEY`.
std::string idKey();

// `INSERT INTO "<table>" ("<column>", ...) VALUES (?, ...) ON CONFLICT ("<key>", ...) DO UPDATE SET
// "<column>" = excluded."<column>", ...`: a row's upsert, its values bound in column order. On a
// conflict every column but the key's and "createdAt" takes the new value.
std::string upsert(std::string_view table, const std::vector<std::string>& columns,
                   const std::vector<std::string_view>& key = {"id"});

// A table of one row per match that says only whether the match is finished (hearts and yacht
// keep one beside their seats' rows): the key, the dates and "completed", and its upsert, which
// keeps the first "createdAt".
std::string matchCompletionTable(std::string_view table);
std::string matchCompletionUpsert(std::string_view table);

} // namespace platform::tabletext
