#include "platform/contract/StatisticsTableText.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace sql = tabletext;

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

} // namespace
} // namespace platform
