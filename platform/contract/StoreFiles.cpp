#include "platform/contract/StoreFiles.hpp"

#include "host/log/Log.hpp"
#include "host/sql/DatabaseError.hpp"
#include "host/storage/FileAside.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

namespace platform {

namespace {

std::filesystem::path damageMark(const std::filesystem::path& file) {
    return file.string() + ".damaged";
}

// Why an opened file cannot serve as the store, if it cannot.
std::optional<std::string> damageOf(host::Database& db, const host::DatabaseMigrator& migrator) {
    const auto check = db.fetchAll("PRAGMA quick_check(1)");
    const std::string* verdict = check.empty() ? nullptr : std::get_if<std::string>(&check.front().value(0).storage);
    if (!verdict || *verdict != "ok")
        return std::string("integrity");
    if (!db.tableExists(host::DatabaseMigrator::journalTable)) {
        const auto tables = db.fetchOne("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' AND "
                                        "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        if (tables && tables->get<std::int64_t>("n") > 0)
            return std::string("foreign");
    }
    if (migrator.hasBeenSuperseded(db))
        return std::string("superseded");
    return std::nullopt;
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
                                        const std::function<void(host::Database&)>& report) {
    migrator.migrate(queue);
    return queue.writeWithoutTransaction([&](host::Database& db) {
        std::optional<std::string> damage;
        if (!migrator.hasCompletedMigrations(db))
            damage = "incomplete";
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

std::shared_ptr<host::DatabaseQueue> openStoreFile(const std::filesystem::path& file,
                                                   const host::DatabaseMigrator& migrator,
                                                   const StoreOpenOptions& options, const host::Logger& logger,
                                                   const StoreDescription& store) {
    const std::string& storeName = store.name;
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
    }
    // Two rounds: the second runs on a fresh file when the first had to move the old one aside.
    for (int round = 0; round < 2; ++round) {
        if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0 && !error)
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
                {
                    auto examined = host::Database::open(file, judging);
                    found = storeDamage(examined, migrator);
                    if (found && store.report)
                        store.report(examined);
                }
                if (!found) {
                    auto queue = host::DatabaseQueue::open(file, options.configuration);
                    found = migrateStore(*queue, migrator, store.report);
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
            }
        }
        if (damage.empty()) {
            logger.error("cannot open the " + storeName + " store " + file.string() + " (" + problem +
                         "); the file is left as it is and this run goes on without it");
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
    }
    logger.error("a new " + storeName + " store could not be made either; this run goes on without it");
    return nullptr;
}

} // namespace platform
