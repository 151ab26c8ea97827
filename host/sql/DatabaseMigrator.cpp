#include "host/sql/DatabaseMigrator.hpp"

namespace host {

namespace {
void createJournal(Database& db) {
    db.execute(std::string("CREATE TABLE IF NOT EXISTS ") + DatabaseMigrator::journalTable +
               " (identifier TEXT NOT NULL PRIMARY KEY)");
}
} // namespace

void DatabaseMigrator::registerMigration(std::string identifier, Migration migration) {
    for (const Entry& entry : entries_) {
        if (entry.identifier == identifier) {
            throw DatabaseError(0, "already registered migration: " + identifier);
        }
    }
    entries_.push_back({std::move(identifier), std::move(migration)});
}

std::vector<std::string> DatabaseMigrator::migrations() const {
    std::vector<std::string> result;
    for (const Entry& entry : entries_)
        result.push_back(entry.identifier);
    return result;
}

void DatabaseMigrator::migrate(DatabaseQueue& queue) const {
    queue.writeWithoutTransaction([&](Database& db) { migrate(db); });
}

void DatabaseMigrator::migrate(Database& db) const {
    // One exclusive transaction from reading the journal to the last migration: a second
    // process starting on the same file waits, then finds everything applied, instead of
    // racing to create the same tables.
    db.execute("BEGIN EXCLUSIVE TRANSACTION");
    try {
        createJournal(db);
        const auto applied = appliedIdentifiers(db);
        for (const Entry& entry : entries_) {
            if (applied.count(entry.identifier))
                continue;
            // Each migration under its own savepoint: a failing one leaves nothing behind,
            // the ones before it stay applied.
            db.execute("SAVEPOINT migration");
            try {
                entry.migration(db);
                db.execute(std::string("INSERT INTO ") + journalTable + " (identifier) VALUES (?)",
                           {entry.identifier});
                db.execute("RELEASE SAVEPOINT migration");
            } catch (...) {
                if (db.isInTransaction()) {
                    db.execute("ROLLBACK TO SAVEPOINT migration");
                    db.execute("RELEASE SAVEPOINT migration");
                    db.execute("COMMIT TRANSACTION");
                }
                throw;
            }
        }
        db.execute("COMMIT TRANSACTION");
    } catch (...) {
        if (db.isInTransaction()) {
            try {
                db.execute("ROLLBACK TRANSACTION");
            } catch (...) {
            }
        }
        throw;
    }
}

std::set<std::string> DatabaseMigrator::appliedIdentifiers(Database& db) {
    std::set<std::string> result;
    if (!db.tableExists(journalTable))
        return result;
    for (const Row& row : db.fetchAll(std::string("SELECT identifier FROM ") + journalTable)) {
        result.insert(row.get<std::string>("identifier"));
    }
    return result;
}

bool DatabaseMigrator::hasCompletedMigrations(Database& db) const {
    if (entries_.empty())
        return true;
    return appliedIdentifiers(db).count(entries_.back().identifier) > 0;
}

bool DatabaseMigrator::hasBeenSuperseded(Database& db) const {
    for (const std::string& identifier : appliedIdentifiers(db)) {
        bool known = false;
        for (const Entry& entry : entries_)
            known = known || entry.identifier == identifier;
        if (!known)
            return true;
    }
    return false;
}

} // namespace host
