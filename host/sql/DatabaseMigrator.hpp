#pragma once

#include "host/sql/Database.hpp"
#include "host/sql/DatabaseQueue.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host {

// Applies named schema migrations in registration order and records each applied
// identifier in a journal table inside the same database, so that every migration
// runs exactly once per file. All pending migrations of one call run inside one exclusive
// transaction (two processes opening a new file never race), each under its own savepoint:
// a failing migration leaves neither its changes nor its journal entry behind.
class DatabaseMigrator {
public:
    using Migration = std::function<void(Database&)>;

    // The journal table's name inside every migrated database.
    static constexpr const char* journalTable = "migration_journal";

    // Identifiers are unique per migrator; registering one twice throws DatabaseError.
    void registerMigration(std::string identifier, Migration migration);

    // Registered identifiers, in registration order.
    std::vector<std::string> migrations() const;

    // Applies every registered migration that the journal does not list yet.
    // Throws DatabaseError from the first migration that fails; earlier ones stay applied.
    void migrate(DatabaseQueue& queue) const;
    void migrate(Database& db) const;

    // Identifiers the journal lists (empty when the journal does not exist yet).
    static std::set<std::string> appliedIdentifiers(Database& db);
    // True when nothing is registered or the last registered migration is applied.
    bool hasCompletedMigrations(Database& db) const;
    // True when the journal lists an identifier that is not registered: the file was
    // written by a version with other migrations.
    bool hasBeenSuperseded(Database& db) const;

    // Makes anew, empty, every table the migrations made that the database lacks (dropped by
    // hand or by another program while the journal still lists its migration), with the indexes
    // and triggers of each: all or none, under a savepoint (inside a transaction or not). The
    // tables' shapes are those an empty database has after every registered migration. Answers
    // the names of the tables made, in the order they were made; throws DatabaseError when one
    // cannot be made.
    std::vector<std::string> restoreMissingTables(Database& db) const;
    // The tables restoreMissingTables would make, changing nothing.
    std::vector<std::string> missingTables(Database& db) const;
    // The tables an empty database holds after every registered migration (the journal's too).
    std::vector<std::string> migratedTables() const;

private:
    struct Entry {
        std::string identifier;
        Migration migration;
    };
    // One statement of the schema every migration leaves behind.
    struct SchemaObject {
        std::string type;
        std::string name;
        std::string table;
        std::string sql;
    };
    // The schema, worked out once per set of migrations (on an empty database in memory).
    struct SchemaCache {
        std::mutex mutex;
        std::optional<std::vector<SchemaObject>> objects;
    };
    const std::vector<SchemaObject>& migratedSchema() const;

    std::vector<Entry> entries_;
    std::shared_ptr<SchemaCache> schema_ = std::make_shared<SchemaCache>();
};

} // namespace host
