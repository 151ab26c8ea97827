/*
 * Tests the helpers that build SQL text, in two ways. Some tests compare the whole text, down to
 * line breaks and indentation, so a change in layout fails them as well as a change in meaning.
 * The others run the text on a test database and read the rows back, which shows what an upsert
 * keeps and what it replaces.
 */
#include "platform/contract/StatisticsTableText.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace sql = tabletext;

// Each item of the list gets a line of its own, indented by four spaces and parted by commas.
// Columns "e" and "f" are joined into one string by the caller, so they count as one item and
// share a line.
TEST(StatisticsTableText, ATableIsOneColumnOrClauseALine) {
    EXPECT_EQ(
        sql::createTable("duels", {sql::idKey(), sql::matchReference("matchId", "matches"), sql::integer("a"),
                                   sql::boolean("b"), sql::text("c"), sql::dateTime("d"),
                                   sql::column("e", "INTEGER") + ", " + sql::column("f", "DOUBLE NOT NULL"),
                                   sql::primaryKey({"a", "b"})}),
        "CREATE TABLE \"duels\" (\n    \"id\" TEXT NOT NULL PRIMARY KEY,\n    \"matchId\" TEXT NOT NULL "
        "REFERENCES "
        "\"matches\"(\"id\"),\n    \"a\" INTEGER NOT NULL,\n    \"b\" BOOLEAN NOT NULL,\n    \"c\" TEXT NOT "
        "NULL,\n    "
        "\"d\" DATETIME NOT NULL,\n    \"e\" INTEGER, \"f\" DOUBLE NOT NULL,\n    PRIMARY KEY (\"a\", "
        "\"b\"))");
}

// The texts hearts and yacht have always run for their tables of matches.
TEST(StatisticsTableText, AMatchCompletionTableAndItsUpsertReadAsTheyAlwaysDid) {
    EXPECT_EQ(sql::matchCompletionTable("yachtMatches"),
              "CREATE TABLE \"yachtMatches\" (\n    \"id\" TEXT NOT NULL PRIMARY KEY,\n    \"createdAt\" "
              "DATETIME NOT "
              "NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    \"completed\" BOOLEAN NOT NULL)");
    EXPECT_EQ(
        sql::matchCompletionUpsert("heartsMatches"),
        "INSERT INTO \"heartsMatches\" (\"id\", \"createdAt\", \"updatedAt\", \"completed\")\n    VALUES (?, "
        "?, ?, "
        "?)\n    ON CONFLICT (\"id\") DO UPDATE SET \"updatedAt\" = excluded.\"updatedAt\", \"completed\" = "
        "excluded.\"completed\"");
}

// The upsert keeps the first creation date and takes the rest anew.
TEST(StatisticsTableText, TheUpsertKeepsTheFirstCreationDate) {
    const AppDatabase database = statisticsTestDatabase([](host::DatabaseMigrator& migrator) {
        migrator.registerMigration(
            "Create matches", [](host::Database& db) { db.execute(sql::matchCompletionTable("matches")); });
    });
    database.dbQueue->write([](host::Database& db) {
        // Both writes use the id "A". The second brings a creation date of 2025-02-02, which is
        // ignored, while its update date of 2025-03-03 and completed = true replace the first
        // values.
        db.execute(sql::matchCompletionUpsert("matches"), {"A", "2025-01-01", "2025-01-01", false});
        db.execute(sql::matchCompletionUpsert("matches"), {"A", "2025-02-02", "2025-03-03", true});
    });
    const auto rows =
        database.dbQueue->read([](host::Database& db) { return db.fetchAll("SELECT * FROM matches"); });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].get<std::string>("createdAt"), "2025-01-01");
    EXPECT_EQ(rows[0].get<std::string>("updatedAt"), "2025-03-03");
    EXPECT_TRUE(rows[0].get<bool>("completed"));
}

// A row's upsert over a key of two columns: a second write of the same key replaces every column
// but the key's and the creation date; another key is a row of its own.
TEST(StatisticsTableText, ARowsUpsertReplacesAllButItsKeyAndCreationDate) {
    const AppDatabase database = statisticsTestDatabase([](host::DatabaseMigrator& migrator) {
        migrator.registerMigration("Create rounds", [](host::Database& db) {
            // The key over both columns is needed by the upsert: SQLite accepts a conflict target
            // only where a primary key or unique constraint covers exactly those columns.
            db.execute(
                sql::createTable("rounds", {sql::text("id"), sql::text("matchId"), sql::dateTime("createdAt"),
                                            sql::integer("score"), sql::primaryKey({"id", "matchId"})}));
        });
    });
    // Takes all columns first, then those of the key. The creation date is not named as part of
    // the key and is still kept.
    const std::string upsert =
        sql::upsert("rounds", {"id", "matchId", "createdAt", "score"}, {"id", "matchId"});
    database.dbQueue->write([&](host::Database& db) {
        // The first two writes share the key ("1", "A"), so the score goes from 3 to 5 in one row.
        // The third has the same id but match "B", which makes it a second row with its own score
        // of 7.
        db.execute(upsert, {"1", "A", "2025-01-01", 3});
        db.execute(upsert, {"1", "A", "2025-02-02", 5});
        db.execute(upsert, {"1", "B", "2025-03-03", 7});
    });
    // Sorting by match fixes which row is which: "A" comes at index 0 and "B" at index 1.
    const auto rows = database.dbQueue->read(
        [](host::Database& db) { return db.fetchAll("SELECT * FROM rounds ORDER BY matchId"); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].get<std::string>("createdAt"), "2025-01-01");
    EXPECT_EQ(rows[0].get<std::int64_t>("score"), 5);
    EXPECT_EQ(rows[1].get<std::int64_t>("score"), 7);
}

} // namespace
} // namespace platform
