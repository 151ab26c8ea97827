#include "platform/contract/StoreFiles.hpp"

#include "host/log/Log.hpp"
#include "host/sql/DatabaseError.hpp"
#include "host/storage/FileAside.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>

namespace platform {

void printLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

namespace {

std::filesystem::path damageMark(const std::filesystem::path& file) {
    return file.string() + ".damaged";
}

// Why an opened file cannot serve as the store, if it cannot.
std::optional<std::string> damageOf(host::Database& db, const host::DatabaseMigrator& migrator) {
    const auto check = db.fetchAll("PRAGMA quick_check(1)");
    const std::string* verdict =
        check.empty() ? nullptr : std::get_if<std::string>(&check.front().value(0).storage);
    if (!verdict || *verdict != "ok")
        return std::string("integrity");
    if (!db.tableExists(host::DatabaseMigrator::journalTable)) {
        // Tables but no journal: another program's file, unless every table is one of ours (a
        // file of ours made before it kept a journal, which its migrations take as it is).
        const auto ours = migrator.migratedTables();
        for (const host::Row& row : db.fetchAll("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))
            if (std::find(ours.begin(), ours.end(), row.get<std::string>("name")) == ours.end())
                return std::string("foreign");
    }
    if (migrator.hasBeenSuperseded(db))
        return std::string("superseded");
    return std::nullopt;
}

// A sound file this process may only read: read as it is, or copied into memory where the store
// must take writes or the file would need a change (a migration, a table made anew) to serve.
std::shared_ptr<host::DatabaseQueue> openReadOnly(const std::filesystem::path& file,
                                                  const host::DatabaseMigrator& migrator,
                                                  const host::DatabaseConfiguration& configuration,
                                                  const host::Logger& logger, const StoreDescription& store) {
    auto db = host::Database::open(file, configuration);
    const bool servesAsItIs =
        !store.readOnlyInMemory && migrator.hasCompletedMigrations(db) && migrator.missingTables(db).empty();
    if (servesAsItIs) {
        logger.error("the " + store.name + " store " + file.string() +
                     " is read-only; it is read as it is and every change fails this run");
        return std::make_shared<host::DatabaseQueue>(std::move(db));
    }
    logger.error("the " + store.name + " store " + file.string() +
                 " is read-only; this run works on a copy of it in memory and leaves the file as it is");
    auto queue = std::make_shared<host::DatabaseQueue>(db.copyInMemory(configuration));
    migrateStore(*queue, migrator, store.report);
    return queue;
}

} // namespace

std::optional<std::string> storeDamage(host::Database& db, const host::DatabaseMigrator& migrator) {
    // One snapshot: another process may be committing its first migrations meanwhile, and a
    // half-seen file would look like another program's.
    db.execute("BEGIN DEFERRED TRANSACTION");
    std::optional<std::string> damage;
    try {
        damage = damageOf(db, migrator);
    } catch (...) {
        try {
            if (db.isInTransaction())
                db.execute("ROLLBACK TRANSACTION");
        } catch (...) {
        }
        throw;
    }
    db.execute("COMMIT TRANSACTION");
    return damage;
}

std::optional<std::string> migrateStore(host::DatabaseQueue& queue, const host::DatabaseMigrator& migrator,
                                        const std::function<void(host::Database&)>& report,
                                        const std::function<void(const std::string&)>& restored) {
    migrator.migrate(queue);
    return queue.writeWithoutTransaction([&](host::Database& db) {
        std::optional<std::string> damage;
        if (!migrator.hasCompletedMigrations(db))
            damage = "incomplete";
        else
            for (const std::string& table : migrator.restoreMissingTables(db))
                if (restored)
                    restored(table);
        if (report)
            report(db);
        return damage;
    });
}

std::filesystem::path moveDatabaseAside(const std::filesystem::path& file, const std::string& reason) {
    return host::moveFileAside(file, reason, {"-journal", "-wal", "-shm"});
}

bool isStoreDamage(const std::exception& error) {
    // Anything else (a folder that cannot be made, a file out of reach) is trouble, not damage.
    const auto* database = dynamic_cast<const host::DatabaseError*>(&error);
    return database && !database->isTroubleAroundFile();
}

bool isMalformedStore(const std::exception& error) {
    const auto* database = dynamic_cast<const host::DatabaseError*>(&error);
    return database && database->isMalformed();
}

void markStoreDamaged(const std::filesystem::path& file) {
    std::ofstream(damageMark(file)) << "a write failed as malformed\n";
}

namespace {

// What kept a store's file out of reach: SQLite's code (0 for none, or another kind of failure)
// and its text.
struct Trouble {
    int code = 0;
    std::string what;
};

// openStoreFile, which also says what trouble kept a file out of reach.
std::shared_ptr<host::DatabaseQueue> openOrTellTrouble(const std::filesystem::path& file,
                                                       const host::DatabaseMigrator& migrator,
                                                       const StoreOpenOptions& options,
                                                       const host::Logger& logger,
                                                       const StoreDescription& store, Trouble& trouble) {
    trouble = {};
    const std::string& storeName = store.name;
    const auto restoredLine = [&](const std::string& table) {
        logger.error("the " + storeName + " store " + file.string() + " had lost its table " + table +
                     "; made it anew, empty");
    };
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        logger.error("cannot make the folder of the " + storeName + " store (" + error.message() +
                     "); running without it this time");
        return nullptr;
    }
    if (std::filesystem::exists(damageMark(file), error)) {
        const auto aside = moveDatabaseAside(file, "malformed");
        logger.error("a write to the " + storeName + " store failed as malformed last time; " +
                     (aside.empty() ? std::string("the file could not be moved aside")
                                    : "kept the old file as " + aside.string() + " and started a new one"));
        std::filesystem::remove(damageMark(file), error);
        if (!aside.empty() && store.setAside)
            store.setAside();
    }
    // Two rounds: the second runs on a fresh file when the first had to move the old one aside.
    for (int round = 0; round < 2; ++round) {
        if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0 &&
            !error)
            logger.error("the " + storeName + " store " + file.string() + " was empty; making it anew");
        std::string damage;
        std::string problem;
        for (int attempt = 0; attempt < std::max(1, options.attemptsWhileLocked); ++attempt) {
            try {
                // Judged as found, over a connection that changes nothing (not even the journal
                // mode), so that a file set aside is exactly the file that was there.
                host::DatabaseConfiguration judging = options.configuration;
                judging.journalMode = host::JournalMode::automatic;
                std::optional<std::string> found;
                bool readOnly = false;
                {
                    auto examined = host::Database::open(file, judging);
                    found = storeDamage(examined, migrator);
                    readOnly = examined.isReadOnly();
                    if (found && store.report)
                        store.report(examined);
                }
                if (!found && readOnly)
                    return openReadOnly(file, migrator, judging, logger, store);
                if (!found) {
                    auto queue = host::DatabaseQueue::open(file, options.configuration);
                    found = migrateStore(*queue, migrator, store.report, restoredLine);
                    if (!found)
                        return queue;
                }
                damage = *found;
                problem = damage == "superseded"   ? "database has been superseeded"
                          : damage == "incomplete" ? "failed to complete migrations"
                                                   : "the file is damaged (" + damage + ")";
                break;
            } catch (const std::exception& e) {
                problem = e.what();
                if (isStoreDamage(e)) {
                    damage = "unusable";
                    break;
                }
                // A lock or another trouble around the file: wait and try again, never move it.
                const auto* database = dynamic_cast<const host::DatabaseError*>(&e);
                trouble = {database ? database->code() : 0, problem};
            }
        }
        if (damage.empty()) {
            logger.error("cannot open the " + storeName + " store " + file.string() + " (" + problem +
                         "); the file is left as it is");
            return nullptr;
        }
        const auto aside = moveDatabaseAside(file, damage);
        if (aside.empty()) {
            logger.error("the " + storeName + " store " + file.string() + " cannot be used (" + problem +
                         ") and could not be moved aside; this run goes on without it");
            return nullptr;
        }
        logger.error(store.damageLinePrefix + problem + "; kept the old file as " + aside.string() +
                     " and started a new one");
        if (store.setAside)
            store.setAside();
    }
    logger.error("a new " + storeName + " store could not be made either; this run goes on without it");
    return nullptr;
}

} // namespace

std::shared_ptr<host::DatabaseQueue>
openStoreFile(const std::filesystem::path& file, const host::DatabaseMigrator& migrator,
              const StoreOpenOptions& options, const host::Logger& logger, const StoreDescription& store) {
    Trouble trouble;
    return openOrTellTrouble(file, migrator, options, logger, store, trouble);
}

std::shared_ptr<host::DatabaseQueue> openStoreFileOrLater(const std::filesystem::path& file,
                                                          const host::DatabaseMigrator& migrator,
                                                          const StoreOpenOptions& options,
                                                          const host::Logger& logger,
                                                          const StoreDescription& store) {
    if (auto queue = openStoreFile(file, migrator, options, logger, store))
        return queue;
    // A folder that cannot be made, or something else where the file belongs, does not mend
    // by itself: only a file that is there, or can be made, is tried again.
    std::error_code error;
    const bool folderThere = std::filesystem::is_directory(file.parent_path(), error);
    const bool otherThingThere =
        std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error);
    if (!folderThere || otherThingThere)
        return nullptr;
    logger.error("the " + store.name + " store is tried again when next used");
    // A try at a use waits only briefly for a lock: a frame may be waiting on it.
    StoreOpenOptions quick = options;
    quick.attemptsWhileLocked = 1;
    quick.configuration.busyTimeoutMilliseconds =
        std::min(options.configuration.busyTimeoutMilliseconds, 100);
    const int busyTimeout = options.configuration.busyTimeoutMilliseconds;
    return host::DatabaseQueue::openedLater(
        file,
        [file, migrator, quick, logger, store, busyTimeout]() -> std::shared_ptr<host::DatabaseQueue> {
            Trouble trouble;
            auto queue = openOrTellTrouble(file, migrator, quick, logger, store, trouble);
            // Told to every access until the next try, so that a full disk is told as one.
            if (!queue && trouble.code != 0)
                throw host::DatabaseError(trouble.code, trouble.what);
            if (!queue)
                return nullptr;
            queue->writeWithoutTransaction([&](host::Database& db) {
                db.execute("PRAGMA busy_timeout = " + std::to_string(busyTimeout));
            });
            logger.info("the " + store.name + " store " + file.string() + " could be opened again");
            return queue;
        },
        options.retrySeconds);
}

} // namespace platform
