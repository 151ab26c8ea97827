/*
 * Brings a database up to the registered schema and can rebuild tables that have since vanished
 * from it. Migrating reads the journal, runs the entries it lacks in registration order and writes
 * each identifier beside its changes, so the two cannot disagree. Rebuilding replays the same
 * migrations on an empty in-memory database, reads the resulting CREATE statements from
 * sqlite_master and runs those belonging to the missing tables. That schema is cached behind a
 * shared pointer which copies of a migrator hold in common until one of them registers something
 * more.
 */
#include "host/sql/DatabaseMigrator.hpp"

#include <algorithm>

namespace host {

namespace {
void createJournal(Database& db) {
    db.execute(std::string("CREATE TABLE IF NOT EXISTS ") + DatabaseMigrator::journalTable +
               " (identifier TEXT NOT NULL PRIMARY KEY)");
}
} // namespace

// The duplicate check comes before any change, so a refused identifier leaves the entries and the
// cached schema as they were.
void DatabaseMigrator::registerMigration(std::string identifier, Migration migration) {
    for (const Entry& entry : entries_) {
        if (entry.identifier == identifier) {
            throw DatabaseError(0, "already registered migration: " + identifier);
        }
    }
    entries_.push_back({std::move(identifier), std::move(migration)});
    // Copies made before share the old schema; this migrator's schema is worked out anew.
    schema_ = std::make_shared<SchemaCache>();
}

std::vector<std::string> DatabaseMigrator::migrations() const {
    std::vector<std::string> result;
    for (const Entry& entry : entries_)
        result.push_back(entry.identifier);
    return result;
}

// The exclusive transaction is begun by the overload below, and SQLite refuses a BEGIN inside
// another transaction, so the queue must not open one of its own here.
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
        // Read after the lock is taken, so no other connection can add entries between this look
        // and the loop. One reading is enough because registered identifiers are unique.
        const auto applied = appliedIdentifiers(db);
        for (const Entry& entry : entries_) {
            if (applied.count(entry.identifier))
                continue;
            // Each migration under its own savepoint: a failing one leaves nothing behind,
            // the ones before it stay applied.
            db.execute("SAVEPOINT migration");
            try {
                entry.migration(db);
                // Inside the migration's savepoint: if this insert fails, the schema changes are
                // undone with it.
                db.execute(std::string("INSERT INTO ") + journalTable + " (identifier) VALUES (?)",
                           {entry.identifier});
                db.execute("RELEASE SAVEPOINT migration");
            } catch (...) {
                // Some SQLite errors roll back the whole transaction by themselves; the savepoint
                // is then gone and these statements would fail and hide the real error. Otherwise
                // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE,
                // and COMMIT keeps the earlier migrations.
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
        // After a failed migration the inner handler has already committed, so this finds no
        // transaction and passes the error on. It acts when something outside a migration failed,
        // such as creating the journal.
        if (db.isInTransaction()) {
            // An error from the rollback is dropped so that the caller sees the one that caused
            // it.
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
    // A new file has no journal yet. Answering an empty set without creating the table lets this
    // run in a read access.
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
    // The last identifier stands for all of them because migrations are applied in order. This
    // relies on new migrations being registered after the existing ones.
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

const std::vector<DatabaseMigrator::SchemaObject>& DatabaseMigrator::migratedSchema() const {
    // Held while the schema is built, so a second caller waits and reuses the result. The
    // migrations run under this lock and must not ask the same migrator for its schema.
    std::lock_guard lock(schema_->mutex);
    if (!schema_->objects) {
        Database reference = Database::openInMemory();
        // Runs the migrations once more, on an empty database: they must cope with having no rows,
        // and anything they do outside the database happens again. If one throws, nothing is
        // cached and the next call starts over.
        migrate(reference);
        // SQLite keeps the stored CREATE TABLE text up to date through ALTER TABLE, so one
        // statement gives the final shape. Automatic indexes have no SQL and come back with their
        // table; the escaped underscore matches literally, leaving out SQLite's own sqlite_
        // objects.
        std::vector<SchemaObject> objects;
        // In the order they were made, so that a table is made before what refers to it.
        for (const Row& row :
             reference.fetchAll("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS "
                                "NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"))
            objects.push_back({row.get<std::string>("type"), row.get<std::string>("name"),
                               row.get<std::string>("tbl_name"), row.get<std::string>("sql")});
        schema_->objects = std::move(objects);
    }
    return *schema_->objects;
}

std::vector<std::string> DatabaseMigrator::migratedTables() const {
    std::vector<std::string> tables;
    for (const SchemaObject& object : migratedSchema())
        if (object.type == "table")
            tables.push_back(object.name);
    return tables;
}

std::vector<std::string> DatabaseMigrator::missingTables(Database& db) const {
    std::vector<std::string> missing;
    // Looks at tables alone: an index dropped from a table that still exists is not noticed.
    for (const SchemaObject& object : migratedSchema())
        if (object.type == "table" && !db.tableExists(object.name))
            missing.push_back(object.name);
    return missing;
}

std::vector<std::string> DatabaseMigrator::restoreMissingTables(Database& db) const {
    const auto& schema = migratedSchema();
    const std::vector<std::string> missing = missingTables(db);
    if (missing.empty())
        return missing;
    // Asked with the table an object belongs to, which for a table is its own name, so indexes and
    // triggers follow their missing table.
    const auto isMissing = [&](const std::string& table) {
        return std::find(missing.begin(), missing.end(), table) != missing.end();
    };
    // A savepoint: all or nothing, inside a caller's transaction or on its own.
    db.execute("SAVEPOINT restore_tables");
    try {
        for (const SchemaObject& object : schema)
            if (isMissing(object.table) &&
                (object.type == "table" || object.type == "index" || object.type == "trigger"))
                db.execute(object.sql);
    } catch (...) {
        db.execute("ROLLBACK TO SAVEPOINT restore_tables");
        db.execute("RELEASE SAVEPOINT restore_tables");
        throw;
    }
    db.execute("RELEASE SAVEPOINT restore_tables");
    return missing;
}

} // namespace host
