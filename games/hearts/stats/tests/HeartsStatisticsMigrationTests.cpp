/*
 * Checks the hearts tables from three sides: the schema the registered migrations leave in a new
 * file, the move of rows from the earlier schema, and the fit between the record types and the
 * tables. The earlier schema is rebuilt here by hand, filled with rows, and then migrated by the
 * real registration on the same queue. The record test is a template that runs the same two
 * upserts for a match, a player and a round. Several inserts give values by position, so they
 * depend on the column order that the first test pins.
 */
#include "games/hearts/stats/tests/HeartsStatsFixture.hpp"

#include "games/hearts/stats/HeartsDatabaseRecords.hpp"

#include "host/sql/DatabaseQueue.hpp"

#include <algorithm>
#include <type_traits>

namespace hearts {
namespace {

using namespace hearts::testing;

std::vector<std::string> columns(host::Database& db, const std::string& table) {
    std::vector<std::string> names;
    for (const host::Row& row : db.fetchAll("SELECT name FROM pragma_table_info(?)", {table})) {
        names.push_back(row.get<std::string>("name"));
    }
    return names;
}

// The schema of the first three migrations, as files written by earlier versions hold it.
void registerEarlierMigrations(host::DatabaseMigrator& migrator) {
    // The name is what ties a step already run on a file to the same step in another migrator. If
    // these three were spelled differently from the real registration, the full run would try to
    // create heartsMatches a second time and fail.
    migrator.registerMigration("Create Hearts Matches", [](host::Database& db) {
        db.execute(
            R"(CREATE TABLE "heartsMatches" ("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL,
            "updatedAt" DATETIME NOT NULL, "completed" BOOLEAN NOT NULL))");
    });
    migrator.registerMigration("Create Hearts Players Result", [](host::Database& db) {
        db.execute(R"(CREATE TABLE "heartsPlayers" ("id" TEXT NOT NULL PRIMARY KEY,
            "matchId" TEXT NOT NULL REFERENCES "heartsMatches"("id"), "playerSlot" INTEGER NOT NULL,
            "createdAt" DATETIME NOT NULL, "updatedAt" DATETIME NOT NULL, "playerType" TEXT NOT NULL,
            "difficulty" TEXT NOT NULL))");
    });
    migrator.registerMigration("Create Hearts Round Result", [](host::Database& db) {
        // The key is the row's own id, so nothing here stops two rows for the same match, seat and
        // round. The duplicate test below needs that freedom.
        db.execute(R"(CREATE TABLE "heartsRounds" ("id" TEXT NOT NULL PRIMARY KEY,
            "matchId" TEXT NOT NULL REFERENCES "heartsMatches"("id"), "playerSlot" INTEGER NOT NULL,
            "roundNumber" INTEGER NOT NULL, "createdAt" DATETIME NOT NULL, "updatedAt" DATETIME NOT NULL,
            "numberOfPoints" INTEGER NOT NULL, "handsTaken" INTEGER NOT NULL, "shootTheMoon" BOOLEAN NOT NULL,
            "completed" BOOLEAN NOT NULL))");
    });
}

TEST(HeartsStatisticsMigrations, ANewFileEndsWithTheFinalSchema) {
    const auto database = heartsDatabase();
    ASSERT_TRUE(database.dbQueue);
    database.dbQueue->read([](host::Database& db) {
        // Vectors compare in order, so moving a column fails here even if the set of columns is
        // unchanged.
        EXPECT_EQ(columns(db, "heartsMatches"),
                  (std::vector<std::string>{"id", "createdAt", "updatedAt", "completed"}));
        // The seat comes before the match here, while heartsRounds has them the other way round.
        // An insert without column names has to follow each table's own order.
        EXPECT_EQ(
            columns(db, "heartsPlayers"),
            (std::vector<std::string>{"playerSlot", "matchId", "createdAt", "updatedAt", "playerType"}));
        EXPECT_EQ(columns(db, "heartsRounds"),
                  (std::vector<std::string>{"matchId", "playerSlot", "roundNumber", "createdAt", "updatedAt",
                                            "numberOfPoints", "handsTaken", "shootTheMoon", "completed"}));
        // The tables of the earlier form stay in the file under a new name, next to the keyed
        // ones, and the old players table keeps its difficulty column.
        EXPECT_TRUE(db.tableExists("heartsRounds_with_id"));
        const auto old = columns(db, "heartsPlayers_with_id");
        EXPECT_NE(std::find(old.begin(), old.end(), "difficulty"), old.end());
    });
    host::DatabaseMigrator migrator;
    HeartsDatabaseStatistics::registerMigrations(migrator);
    // Registering needs no database, so the list can be read directly. Indexes 3 and 4 are the
    // steps that follow the three earlier ones.
    EXPECT_EQ(migrator.migrations().size(), 5u);
    EXPECT_EQ(migrator.migrations()[3],
              "2025-05-26 remove player and round id and make it a composite primary key");
    EXPECT_EQ(migrator.migrations()[4], "2025-05-28 remove difficulty from hearts");
}

// Each record's columns are its table's, in whatever order, and its upsert writes a row that
// reads back as the record, then rewrites it keeping the first write's creation date.
template <typename Record> void expectTheRecordMapsItsTable(Record record, Record rewrite) {
    const auto database = heartsDatabase();
    database.dbQueue->write([&](host::Database& db) {
        // Both lists are sorted copies, so a record may name its columns in another order than the
        // table, but a missing or extra column still fails.
        auto stored = columns(db, std::string(Record::tableName));
        std::vector<std::string> named(Record::columnNames.begin(), Record::columnNames.end());
        std::sort(stored.begin(), stored.end());
        std::sort(named.begin(), named.end());
        EXPECT_EQ(stored, named) << Record::tableName;
        // Players and rounds refer to a match, so its row has to exist before theirs. For the
        // match record itself the branch is discarded at compile time; a row written here would
        // already hold a creation date.
        if constexpr (!std::is_same_v<Record, HeartsDatabaseMatch>) {
            db.execute(upsertStatement<HeartsDatabaseMatch>(),
                       HeartsDatabaseMatch{record.matchId, "2025-01-01 00:00:00.000",
                                           "2025-01-01 00:00:00.000", false}
                           .values());
        }
        // Both writes carry the same key, so the second must turn into an update. A plain insert
        // would throw, and a wrong conflict key could leave two rows.
        db.execute(upsertStatement<Record>(), record.values());
        db.execute(upsertStatement<Record>(), rewrite.values());
        const auto rows = db.fetchAll("SELECT * FROM \"" + std::string(Record::tableName) + "\"");
        // ASSERT leaves only the lambda, and it keeps rows[0] from being read when there is no
        // row.
        ASSERT_EQ(rows.size(), 1u) << Record::tableName;
        // The expected row is the rewrite with the first creation date: created 2025-03-01,
        // updated 2025-03-02, and the remaining values from the second write.
        rewrite.createdAt = record.createdAt;
        const Record read = Record::fromRow(rows[0]);
        EXPECT_EQ(read.values(), rewrite.values()) << Record::tableName;
    });
}

TEST(HeartsStatisticsMigrations, EachRecordMapsItsTableByColumnName) {
    const host::UUID match = *host::UUID::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    const std::string first = "2025-03-01 12:00:00.000", later = "2025-03-02 12:00:00.000";
    // In each pair the key stays the same and every other column changes, so an upsert that left
    // one column out of its update would show up.
    expectTheRecordMapsItsTable(HeartsDatabaseMatch{match, first, first, false},
                                HeartsDatabaseMatch{match, later, later, true});
    expectTheRecordMapsItsTable(HeartsDatabasePlayers{{match, 2, first, first}, "ai_hard"},
                                HeartsDatabasePlayers{{match, 2, later, later}, "human"});
    expectTheRecordMapsItsTable(HeartsDatabaseRounds{{match, 3, first, first}, 1, 13, 4, false, false},
                                HeartsDatabaseRounds{{match, 3, later, later}, 1, 0, 13, true, true});
}

TEST(HeartsStatisticsMigrations, EarlierRowsMoveToTheKeyedTablesAndDuplicatesDoNotFailTheMigration) {
    auto queue = host::DatabaseQueue::inMemory();
    host::DatabaseMigrator earlier;
    registerEarlierMigrations(earlier);
    // Leaves the queue as a file with three steps applied. The full migrator below runs on this
    // same queue, so only its last two steps remain.
    earlier.migrate(*queue);
    queue->write([](host::Database& db) {
        // Values go by position in the earlier layout, where the row id comes first.
        db.execute("INSERT INTO heartsMatches VALUES ('M', '2024-01-01 00:00:00.000', '2024-01-01 "
                   "00:00:00.000', 1)");
        db.execute("INSERT INTO heartsPlayers VALUES ('p0', 'M', 0, 'a', 'a', 'local', 'none')");
        db.execute("INSERT INTO heartsPlayers VALUES ('p1', 'M', 1, 'a', 'a', 'ai', 'hard')");
        db.execute("INSERT INTO heartsRounds VALUES ('r0', 'M', 0, 0, 'a', '2024-01-01', 5, 3, 0, 1)");
        db.execute("INSERT INTO heartsRounds VALUES ('r1', 'M', 1, 0, 'a', '2024-01-01', 21, 10, 0, 1)");
        // The same seat and round twice: the later update is kept.
        db.execute("INSERT INTO heartsRounds VALUES ('r2', 'M', 1, 0, 'a', '2024-01-02', 20, 9, 0, 1)");
    });

    host::DatabaseMigrator full;
    HeartsDatabaseStatistics::registerMigrations(full);
    // Copying r1 and r2 as they are would break the new key of match, seat and round, so the move
    // has to choose between them.
    ASSERT_NO_THROW(full.migrate(*queue));
    queue->read([](host::Database& db) {
        // Three old rows hold two distinct keys, seat 0 and seat 1 of round 0, so two rows remain.
        EXPECT_EQ(db.fetchOne("SELECT COUNT(*) AS n FROM heartsRounds")->get<std::int64_t>("n"), 2);
        // r2 was updated on 2024-01-02 and r1 on 2024-01-01, so seat 1 has 20 points and not 21.
        EXPECT_EQ(db.fetchOne("SELECT numberOfPoints FROM heartsRounds WHERE playerSlot = 1")
                      ->get<std::int64_t>("numberOfPoints"),
                  20);
        // The row that lost its place is still in the renamed table, which keeps all three.
        EXPECT_EQ(db.fetchOne("SELECT COUNT(*) AS n FROM heartsRounds_with_id")->get<std::int64_t>("n"), 3);
        EXPECT_EQ(db.fetchOne("SELECT playerType FROM heartsPlayers WHERE playerSlot = 0")
                      ->get<std::string>("playerType"),
                  "local");
        EXPECT_EQ(db.fetchOne("SELECT COUNT(*) AS n FROM heartsPlayers_with_id")->get<std::int64_t>("n"), 2);
        EXPECT_EQ(columns(db, "heartsPlayers").size(), 5u);
    });
    // Running again applies nothing.
    EXPECT_TRUE(queue->read([&](host::Database& db) { return full.hasCompletedMigrations(db); }));
    // A step applied twice would try to create or rename tables that are already there, and throw.
    ASSERT_NO_THROW(full.migrate(*queue));
}

// SQLite keeps each table's creation text in the file: a new file holds the texts every file made
// by the same migrations holds (the tables of the first forms renamed, the players' difficulty
// dropped).
TEST(HeartsStatisticsMigrations, ANewFileHoldsTheTableTextsItAlwaysHeld) {
    // The line breaks and indents inside the strings belong to the expected text, so laying out a
    // migration's SQL differently changes what a new file holds even when the columns are the
    // same. SQLite rewrites the stored text when a table is renamed, which is why the old tables
    // appear under their new names.
    platform::expectTableTexts(
        heartsDatabase(),
        {
            {"heartsMatches",
             "CREATE TABLE \"heartsMatches\" (\n    \"id\" TEXT NOT NULL PRIMARY KEY,\n    \"createdAt\" "
             "DATETIME NOT NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    \"completed\" BOOLEAN NOT NULL)"},
            {"heartsPlayers",
             "CREATE TABLE \"heartsPlayers\" (\n    \"playerSlot\" INTEGER NOT NULL,\n    \"matchId\" TEXT "
             "NOT NULL REFERENCES \"heartsMatches\"(\"id\"),\n    \"createdAt\" DATETIME NOT NULL,\n    "
             "\"updatedAt\" DATETIME NOT NULL,\n    \"playerType\" TEXT NOT NULL,\n    PRIMARY KEY "
             "(\"playerSlot\", \"matchId\"))"},
            {"heartsPlayers_with_id",
             "CREATE TABLE \"heartsPlayers_with_id\" (\n    \"id\" TEXT NOT NULL PRIMARY KEY,\n    "
             "\"matchId\" TEXT NOT NULL REFERENCES \"heartsMatches\"(\"id\"),\n    \"playerSlot\" INTEGER "
             "NOT NULL,\n    \"createdAt\" DATETIME NOT NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    "
             "\"playerType\" TEXT NOT NULL,\n    \"difficulty\" TEXT NOT NULL)"},
            {"heartsRounds",
             "CREATE TABLE \"heartsRounds\" (\n    \"matchId\" TEXT NOT NULL REFERENCES "
             "\"heartsMatches\"(\"id\"),\n    \"playerSlot\" INTEGER NOT NULL,\n    \"roundNumber\" INTEGER "
             "NOT NULL,\n    \"createdAt\" DATETIME NOT NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    "
             "\"numberOfPoints\" INTEGER NOT NULL,\n    \"handsTaken\" INTEGER NOT NULL,\n    "
             "\"shootTheMoon\" BOOLEAN NOT NULL,\n    \"completed\" BOOLEAN NOT NULL,\n    PRIMARY KEY "
             "(\"matchId\", \"playerSlot\", \"roundNumber\"))"},
            {"heartsRounds_with_id",
             "CREATE TABLE \"heartsRounds_with_id\" (\n    \"id\" TEXT NOT NULL PRIMARY KEY,\n    "
             "\"matchId\" TEXT NOT NULL REFERENCES \"heartsMatches\"(\"id\"),\n    \"playerSlot\" INTEGER "
             "NOT NULL,\n    \"roundNumber\" INTEGER NOT NULL,\n    \"createdAt\" DATETIME NOT NULL,\n    "
             "\"updatedAt\" DATETIME NOT NULL,\n    \"numberOfPoints\" INTEGER NOT NULL,\n    \"handsTaken\" "
             "INTEGER NOT NULL,\n    \"shootTheMoon\" BOOLEAN NOT NULL,\n    \"completed\" BOOLEAN NOT "
             "NULL)"},
        });
}

TEST(HeartsStatisticsMigrations, KeysAreEnforced) {
    const auto database = heartsDatabase();
    database.dbQueue->write([](host::Database& db) {
        // The match goes in first because the round refers to it.
        db.execute("INSERT INTO heartsMatches VALUES ('M', 'a', 'a', 0)");
        db.execute("INSERT INTO heartsRounds VALUES ('M', 0, 0, 'a', 'a', 0, 0, 0, 0)");
    });
    EXPECT_THROW(database.dbQueue->write([](host::Database& db) {
        // Same match, seat and round as the row above, so the composite primary key refuses it.
        db.execute("INSERT INTO heartsRounds VALUES ('M', 0, 0, 'a', 'a', 0, 0, 0, 0)");
    }),
                 host::DatabaseError);
    EXPECT_THROW(database.dbQueue->write([](host::Database& db) {
        // No match has this id. SQLite checks references only on connections where foreign keys
        // are switched on, so this also shows that the queue's connection has them on.
        db.execute("INSERT INTO heartsPlayers VALUES (0, 'nobody', 'a', 'a', 'local')");
    }),
                 host::DatabaseError);
}

} // namespace
} // namespace hearts
