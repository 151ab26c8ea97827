#include "platform/contract/SessionCache.hpp"

#include "host/sql/DatabaseError.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "host/storage/AppPaths.hpp"

#include <atomic>
#include <mutex>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<bool>& setAsideThisRun() {
    static std::atomic<bool> setAside{false};
    return setAside;
}

host::DatabaseMigrator sessionMigrator() {
    host::DatabaseMigrator migrator;
    migrator.registerMigration("Create SavedSessionDTO", [](host::Database& db) {
        db.execute("CREATE TABLE SavedSessionDTO (created TEXT, id TEXT, label TEXT, restoreSessionData "
                   "TEXT, version TEXT)");
        db.execute("CREATE INDEX SavedSessionDTO_id ON SavedSessionDTO (id)");
    });
    return migrator;
}

std::shared_ptr<host::DatabaseQueue> openStore(const StoreOpenOptions& options) {
    StoreOpenOptions walOptions = options;
    walOptions.configuration.journalMode = host::JournalMode::wal; // two services may have it open
    const auto logger = loggerFor(LogCategory::sessionCache);
    StoreDescription store{"saved sessions", "Unable to load persistent stores: ", nullptr};
    store.setAside = [] {
        setAsideThisRun().store(true);
    };
    // A file out of reach now is opened again when it can be; only a folder that cannot be made
    // leaves the saves of this run in memory.
    if (auto queue = openStoreFileOrLater(CoreDataSessionCache::storePath(), sessionMigrator(), walOptions,
                                          logger, store))
        return queue;
    logger.error("saved sessions are kept in memory for this run");
    auto queue = host::DatabaseQueue::inMemory();
    sessionMigrator().migrate(*queue);
    return queue;
}

SavedSessionDTO rowFrom(const host::Row& row) {
    SavedSessionDTO dto;
    if (auto created = row.get<std::optional<std::string>>("created")) {
        if (auto time = host::parseSqlDate(*created)) {
            const double ms = static_cast<double>(
                std::chrono::duration_cast<std::chrono::milliseconds>(time->time_since_epoch()).count());
            dto.created = host::Date::fromUnixMilliseconds(ms);
        }
    }
    dto.id = row.get<std::optional<std::string>>("id");
    dto.label = row.get<std::optional<std::string>>("label");
    dto.restoreSessionData = row.get<std::optional<std::string>>("restoreSessionData");
    dto.version = row.get<std::optional<std::string>>("version");
    return dto;
}

host::SqlValue dateText(const std::optional<host::Date>& date) {
    if (!date)
        return {};
    const auto ms = std::chrono::milliseconds(static_cast<std::int64_t>(date->millisecondsSince1970()));
    return host::SqlValue(host::formatSqlDate(std::chrono::system_clock::time_point(ms)));
}

void insert(host::Database& db, const SavedSessionDTO& row) {
    db.execute("INSERT INTO SavedSessionDTO (created, id, label, restoreSessionData, version) VALUES (?, ?, "
               "?, ?, ?)",
               {dateText(row.created), row.id, row.label, row.restoreSessionData, row.version});
}

// A thread of its own: a write that waits for a slow disk holds up no other worker.
struct SessionWriter {
    pid_t process = ::getpid();
    host::WorkerPool thread{1};
    host::SerialQueue queue{"saved sessions", thread};
};

} // namespace

bool CoreDataSessionCache::fileSetAsideThisRun() {
    return setAsideThisRun().load();
}

std::filesystem::path CoreDataSessionCache::storePath() {
    return host::AppPaths::applicationSupportDirectory() / "SessionCache.sqlite";
}

host::SerialQueue& CoreDataSessionCache::writer() {
    static std::mutex mutex;
    static std::unique_ptr<SessionWriter> current;
    const std::lock_guard lock(mutex);
    if (current && current->process != ::getpid()) {
        // A child made by fork has none of its parent's threads: the parent's writer is left
        // alone (joining or draining it here would wait forever) and the child makes its own.
        static_cast<void>(current.release());
    }
    if (!current)
        current = std::make_unique<SessionWriter>();
    return current->queue;
}

host::DatabaseQueue& CoreDataSessionCache::queue() {
    if (!queue_)
        queue_ = openStore(options_);
    return *queue_;
}

SavedSessionDTO CoreDataSessionCache::fetchSession(const std::string& id) {
    std::optional<host::Row> row;
    try {
        row = queue().read([&](host::Database& db) {
            return db.fetchOne("SELECT * FROM SavedSessionDTO WHERE id = ? LIMIT 1", {id});
        });
    } catch (const std::exception& e) {
        loggerFor(LogCategory::sessionCache).error(std::string("cannot read saved sessions: ") + e.what());
        throw SessionSaveError(SessionSaveError::Case::unableToLoad);
    }
    if (!row)
        throw SessionSaveError(SessionSaveError::Case::sessionNotFound);
    // A column of the wrong kind (a BLOB where text belongs) is a damaged row, not a crash.
    try {
        return rowFrom(*row);
    } catch (const std::exception& e) {
        logDamage(id, e);
        throw SessionSaveError(SessionSaveError::Case::unableToLoad);
    }
}

void CoreDataSessionCache::logDamage(const std::string& id, const std::exception& error) {
    const std::string line = "the saved session " + id + " is damaged: " + error.what();
    if (loggedDamage_.insert(line).second)
        loggerFor(LogCategory::sessionCache).error(line);
}

bool CoreDataSessionCache::hasSession(const std::string& id) {
    // Counted, not decoded: a damaged row is still a session (kept, and told of, not hidden).
    try {
        return queue().read([&](host::Database& db) {
            return db.fetchOne("SELECT count(*) AS n FROM SavedSessionDTO WHERE id = ?", {id})
                       ->get<std::int64_t>("n") > 0;
        });
    } catch (const std::exception& e) {
        loggerFor(LogCategory::sessionCache).error(std::string("cannot read saved sessions: ") + e.what());
        // A store out of reach for now (locked by another program, on a full disk) may well hold
        // the save: it counts as there, unreadable, so that no start writes over it before it can
        // be read again.
        const auto* database = dynamic_cast<const host::DatabaseError*>(&e);
        return database && database->isTroubleAroundFile();
    }
}

void CoreDataSessionCache::removeSession(const std::string& id) {
    printLine("CoreData: Remove session");
    // Counted, not decoded: a damaged row must still be removable.
    const bool exists = queue().read([&](host::Database& db) {
        return db.fetchOne("SELECT count(*) AS n FROM SavedSessionDTO WHERE id = ?", {id})
                   ->get<std::int64_t>("n") > 0;
    });
    if (!exists)
        return;
    if (willChange)
        willChange();
    queue().write([&](host::Database& db) { db.execute("DELETE FROM SavedSessionDTO WHERE id = ?", {id}); });
}

void CoreDataSessionCache::saveSession(const SavedSessionDTO& row) {
    printLine("CoreData: Save session");
    if (willChange)
        willChange();
    queue().write([&](host::Database& db) { insert(db, row); });
}

void CoreDataSessionCache::replaceSession(const SavedSessionDTO& row) {
    printLine("CoreData: Save session");
    if (willChange)
        willChange();
    queue().write([&](host::Database& db) {
        db.execute("DELETE FROM SavedSessionDTO WHERE id = ?", {row.id});
        insert(db, row);
    });
}

} // namespace platform
