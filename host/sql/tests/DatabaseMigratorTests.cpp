/*
 * Exercises the migrator against in-memory databases through a queue. The tests migrate, then look
 * at the journal and the tables in separate accesses, covering order, repeated runs, failure,
 * unknown journal entries, duplicates and the rebuilding of dropped tables.
 */
#include "host/sql/DatabaseMigrator.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace host {
namespace {

// The identifiers sort alphabetically against their registration order, so running them by name
// would fail: the second one alters the table the first one makes.
TEST(DatabaseMigrator, AppliesInRegistrationOrderOnceAndJournalsIdentifiers) {
    auto queue = DatabaseQueue::inMemory();
    std::vector<std::string> ran;
    DatabaseMigrator migrator;
    migrator.registerMigration("b first", [&](Database& db) {
        ran.push_back("b first");
        db.execute("CREATE TABLE a (x)");
    });
    migrator.registerMigration("a second", [&](Database& db) {
        ran.push_back("a second");
        db.execute("ALTER TABLE a ADD COLUMN y");
    });
    migrator.migrate(*queue);
    // The second call must find both identifiers in the journal; a repeated run would lengthen the
    // list and fail on the existing table.
    migrator.migrate(*queue);
    EXPECT_EQ(ran, (std::vector<std::string>{"b first", "a second"}));
    queue->read([&](Database& db) {
        EXPECT_EQ(DatabaseMigrator::appliedIdentifiers(db), (std::set<std::string>{"a second", "b first"}));
        EXPECT_TRUE(migrator.hasCompletedMigrations(db));
        EXPECT_FALSE(migrator.hasBeenSuperseded(db));
    });
}

// Two migrators stand for two releases of a program that open the same database one after the
// other.
TEST(DatabaseMigrator, LaterVersionAppliesOnlyItsNewMigration) {
    auto queue = DatabaseQueue::inMemory();
    DatabaseMigrator v1;
    v1.registerMigration("one", [](Database& db) { db.execute("CREATE TABLE a (x)"); });
    v1.migrate(*queue);
    int runs = 0;
    DatabaseMigrator v2;
    // Shares its identifier with the migration v1 applied but only counts. Had it run as well, the
    // count would be 2 instead of 1; the journal goes by identifier, not by what the migration
    // does.
    v2.registerMigration("one", [&](Database&) { ++runs; });
    v2.registerMigration("two", [&](Database& db) {
        ++runs;
        db.execute("CREATE TABLE b (x)");
    });
    queue->read([&](Database& db) { EXPECT_FALSE(v2.hasCompletedMigrations(db)); });
    v2.migrate(*queue);
    EXPECT_EQ(runs, 1);
    queue->read([&](Database& db) { EXPECT_TRUE(v2.hasCompletedMigrations(db)); });
}

TEST(DatabaseMigrator, FailingMigrationLeavesNeitherItsChangesNorItsJournalEntry) {
    auto queue = DatabaseQueue::inMemory();
    DatabaseMigrator migrator;
    migrator.registerMigration("good", [](Database& db) { db.execute("CREATE TABLE a (x)"); });
    migrator.registerMigration("bad", [](Database& db) {
        // The table is made before the throw, so its absence afterwards shows that the savepoint
        // was rolled back.
        db.execute("CREATE TABLE b (x)");
        throw std::runtime_error("boom");
    });
    // The error is not a DatabaseError, which shows that the migrator passes on whatever a
    // migration throws.
    EXPECT_THROW(migrator.migrate(*queue), std::runtime_error);
    // This read begins a transaction of its own, which SQLite would refuse if the failed run had
    // left one open.
    queue->read([&](Database& db) {
        EXPECT_EQ(DatabaseMigrator::appliedIdentifiers(db), (std::set<std::string>{"good"}));
        EXPECT_TRUE(db.tableExists("a"));
        EXPECT_FALSE(db.tableExists("b"));
        EXPECT_FALSE(migrator.hasCompletedMigrations(db));
    });
}

TEST(DatabaseMigrator, JournalEntryNoLongerRegisteredMeansSuperseded) {
    auto queue = DatabaseQueue::inMemory();
    DatabaseMigrator old;
    old.registerMigration("renamed later", [](Database&) {});
    old.migrate(*queue);
    DatabaseMigrator current;
    current.registerMigration("new name", [](Database&) {});
    // Applies "new name" beside the old entry, so the journal lists both. Being up to date does
    // not prevent being superseded: "renamed later" is still unknown to this migrator.
    current.migrate(*queue);
    queue->read([&](Database& db) { EXPECT_TRUE(current.hasBeenSuperseded(db)); });
}

TEST(DatabaseMigrator, DuplicateIdentifierIsRefused) {
    DatabaseMigrator migrator;
    migrator.registerMigration("x", [](Database&) {});
    EXPECT_THROW(migrator.registerMigration("x", [](Database&) {}), DatabaseError);
    // With nothing registered the answer is true even though this database has no journal table.
    DatabaseMigrator empty;
    auto queue = DatabaseQueue::inMemory();
    queue->read([&](Database& db) { EXPECT_TRUE(empty.hasCompletedMigrations(db)); });
}

// A table dropped behind the journal's back comes back empty, in the shape the migrations leave
// (a column a later migration added included), with its index; tables still there keep their rows.
TEST(DatabaseMigrator, AMissingTableIsMadeAnewEmptyWithItsIndexesAndTheOthersKeepTheirRows) {
    auto queue = DatabaseQueue::inMemory();
    DatabaseMigrator migrator;
    migrator.registerMigration("scores", [](Database& db) {
        db.execute("CREATE TABLE scores (player TEXT); CREATE INDEX scores_player ON scores (player)");
    });
    migrator.registerMigration("names", [](Database& db) { db.execute("CREATE TABLE names (name TEXT)"); });
    // Registered after an unrelated table, so the expected shape of scores is spread over two
    // migrations and a rebuild from the first alone would lack the column.
    migrator.registerMigration("score value", [](Database& db) {
        db.execute("ALTER TABLE scores ADD COLUMN value INTEGER NOT NULL DEFAULT 0");
    });
    // A table that the migrations themselves drop is not part of the final schema and must not
    // count as missing.
    migrator.registerMigration(
        "retired", [](Database& db) { db.execute("CREATE TABLE retired (x); DROP TABLE retired"); });
    migrator.migrate(*queue);
    queue->write([](Database& db) {
        db.execute("INSERT INTO scores VALUES ('a', 3); INSERT INTO names VALUES ('kept')");
    });
    // Nothing is missing yet, so the answer is empty. Running inside a write also shows that the
    // restore works within a caller's transaction.
    EXPECT_TRUE(queue->write([&](Database& db) { return migrator.restoreMissingTables(db); }).empty());

    // SQLite drops a table's indexes with it, so scores_player has to be made again too.
    queue->write([](Database& db) { db.execute("DROP TABLE scores"); });
    const auto restored = queue->write([&](Database& db) { return migrator.restoreMissingTables(db); });
    EXPECT_EQ(restored, std::vector<std::string>{"scores"});
    queue->read([](Database& db) {
        EXPECT_EQ(db.fetchOne("SELECT count(*) AS n FROM scores")->get<std::int64_t>("n"), 0);
        // Names both columns, so it throws if the rebuilt table lacks the one added later.
        db.execute("SELECT player, value FROM scores");
        EXPECT_TRUE(
            db.fetchOne("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'scores_player'"));
        EXPECT_EQ(db.fetchOne("SELECT name FROM names")->get<std::string>("name"), "kept");
        EXPECT_FALSE(db.tableExists("retired"));
    });
    // A copy of the migrator knows the same schema; one that registers more knows more.
    DatabaseMigrator later = migrator;
    // Until this call the copy shares the schema cache filled above. Registering gives it a fresh
    // one; with the old one, "extra" would not be known.
    later.registerMigration("extra", [](Database& db) { db.execute("CREATE TABLE extra (x)"); });
    queue->write([](Database& db) { db.execute("DROP TABLE names"); });
    // The copy was not migrated on this database, so "extra" is missing along with the dropped
    // table. The names come in the order the migrations made them.
    EXPECT_EQ(queue->write([&](Database& db) { return later.restoreMissingTables(db); }),
              (std::vector<std::string>{"names", "extra"}));
}

} // namespace
} // namespace host
