#pragma once

#include "host/sql/DatabaseMigrator.hpp"
#include "host/sql/DatabaseQueue.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace host {
class Logger;
}

namespace platform {

// Writes one line to the standard output and flushes it: what the stores print there (the
// configuration store's failures, the saved-session store's operations) reaches it at once.
void printLine(const std::string& line);

// Moves a database file that cannot be used (with its -journal, -wal and -shm companions) aside
// as "<name>.<reason>-<UTC time>", so that a fresh file can take its place and nothing is lost.
// Returns the new path of the main file, or an empty path when it could not be moved.
std::filesystem::path moveDatabaseAside(const std::filesystem::path& file, const std::string& reason);

// Whether a failure of a store's file means the file itself is damaged (not a database,
// malformed, a table of another shape) rather than trouble around it (locked by another
// process, no permission, disk full, an I/O error), which never justifies moving it aside.
bool isStoreDamage(const std::exception& error);

// Whether a failure says the file's pages are malformed (SQLite's corrupt or not-a-database).
bool isMalformedStore(const std::exception& error);

// Leaves a mark beside a store whose write failed as malformed, so that the next start sets the
// file aside and makes a new one (the running program keeps its connection).
void markStoreDamaged(const std::filesystem::path& file);

// What keeps an opened store from serving, judged in one read snapshot that changes nothing:
// "integrity" (SQLite's quick check fails), "foreign" (tables but no migration journal: another
// program's file) or "superseded" (the journal names migrations this migrator does not know);
// nothing when it can serve. Throws DatabaseError when the file cannot even be read.
std::optional<std::string> storeDamage(host::Database& db, const host::DatabaseMigrator& migrator);

// Brings a store judged sound up to date: "incomplete" when its migrations still do not all
// show as applied afterwards. A table the migrations made that is gone (dropped while the journal
// still lists it) is made anew, empty, and named to `restored`. `report`, when given, then sees
// the store. Throws DatabaseError from a migration or a table that fails.
std::optional<std::string> migrateStore(host::DatabaseQueue& queue, const host::DatabaseMigrator& migrator,
                                        const std::function<void(host::Database&)>& report = {},
                                        const std::function<void(const std::string&)>& restored = {});

// How a store file is opened. Tests shorten the busy wait.
struct StoreOpenOptions {
    host::DatabaseConfiguration configuration;
    // How many times opening and migrating is tried while another process holds the file's
    // lock, each waiting the busy timeout: the default waits about 10 seconds in all.
    int attemptsWhileLocked = 2;
    // Seconds between the tries of openStoreFileOrLater to have a file it could not have.
    double retrySeconds = 1.0;
};

// Opens a store's file and brings it up to date with its migrations, telling damage from trouble.
// - Damage moves the file (with its companions) aside as "<name>.<reason>-<time>", logged, and a
//   fresh file is made: not a database, malformed, failing the quick integrity check, tables of
//   another program (no migration journal), a journal naming migrations this version does not
//   know (a newer version's file), migrations that cannot complete, or a mark left by a write
//   that failed as malformed. A zero-length file is logged as it is made anew.
// - Trouble (a lock held past every attempt, no permission, a full disk) is logged and answers
//   nothing: the caller runs this start without the file, which is left exactly as it was.
// - A table of its migrations that is gone is made anew, empty, with a log line naming it.
// - A sound file this process may only read is left as it is, with one log line: the store reads
//   it and every write fails, or (`readOnlyInMemory`, or when the file would need a change to
//   serve) the store works on a copy of it in memory for this run.
// `name` names the store in log lines ("statistics", "saved sessions"...); a file set aside is
// logged as "<damageLinePrefix><what is wrong>; kept the old file as <path> and started a new one".
// `report`, when given, sees the opened file once it is judged (a log of its migrations).
struct StoreDescription {
    std::string name;
    std::string damageLinePrefix;
    std::function<void(host::Database&)> report;
    // A store that must take writes (its users have no answer to a failed one) works on a copy
    // in memory when its file is read-only.
    bool readOnlyInMemory = false;
    // Told when the file was moved aside as damaged (what it held is not read this run).
    std::function<void()> setAside = nullptr;
};
std::shared_ptr<host::DatabaseQueue> openStoreFile(const std::filesystem::path& file,
                                                   const host::DatabaseMigrator& migrator,
                                                   const StoreOpenOptions& options,
                                                   const host::Logger& logger, const StoreDescription& store);

// Opens a store like openStoreFile, but a file that is there and cannot be had now (locked by
// another program past the waits, not permitted, a full disk) is not given up for the run: the
// queue answered opens it at the first access that finds it reachable again (tried at most once a
// second, without the long waits), and until then every access fails as trouble around the file,
// so that a write is told as any failed write is. Nothing when the store's folder cannot be made
// or something other than a file stands where the file belongs. The description is kept for that later
// opening: its callbacks hold no caller's locals.
std::shared_ptr<host::DatabaseQueue> openStoreFileOrLater(const std::filesystem::path& file,
                                                          const host::DatabaseMigrator& migrator,
                                                          const StoreOpenOptions& options,
                                                          const host::Logger& logger,
                                                          const StoreDescription& store);

} // namespace platform
