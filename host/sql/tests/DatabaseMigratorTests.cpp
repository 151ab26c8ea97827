#include "host/sql/DatabaseMigrator.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace host {
namespace {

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
    migrator.migrate(*queue);
    EXPECT_EQ(ran, (std::vector<std::string>{"b first", "a second"}));
    queue->read([&](Database& db) {
        EXPECT_EQ(DatabaseMigrator::appliedIdentifiers(db), (std::set<std::string>{"a second", "b first"}));
        EXPECT_TRUE(migrator.hasCompletedMigrations(db));
        EXPECT_FALSE(migrator.hasBeenSuperseded(db));
    });
}

TEST(DatabaseMigrator, LaterVersionAppliesOnlyItsNewMigration) {
    auto queue = DatabaseQueue::inMemory();
    DatabaseMigrator v1;
    v1.registerMigration("one", [](Database& db) { db.execute("CREATE TABLE a (x)"); });
    v1.migrate(*queue);
    int runs = 0;
    DatabaseMigrator v2;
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
        db.execute("CREATE TABLE b (x)");
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(migrator.migrate(*queue), std::runtime_error);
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
    current.migrate(*queue);
    queue->read([&](Database& db) { EXPECT_TRUE(current.hasBeenSuperseded(db)); });
}

TEST(DatabaseMigrator, DuplicateIdentifierIsRefused) {
    DatabaseMigrator migrator;
    migrator.registerMigration("x", [](Database&) {});
    EXPECT_THROW(migrator.registerMigration("x", [](Database&) {}), DatabaseError);
    DatabaseMigrator empty;
    auto queue = DatabaseQueue::inMemory();
    queue->read([&](Database& db) { EXPECT_TRUE(empty.hasCompletedMigrations(db)); });
}

} // namespace
} // namespace host
