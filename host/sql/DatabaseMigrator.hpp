#pragma once

#include "host/sql/Database.hpp"
#include "host/sql/DatabaseQueue.hpp"

#include <functional>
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

private:
    struct Entry {
        std::string identifier;
        Migration migration;
    };
    std::vector<Entry> entries_;
};

} // namespace host
