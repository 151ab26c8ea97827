#pragma once

#include "host/sql/Database.hpp"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>

namespace host {

// A serial connection: one Database whose accesses run one at a time, from any
// thread, each to completion before the next starts. Shared by every copy of the
// handle that holds it; the connection closes when the last owner lets go.
class DatabaseQueue {
public:
    static std::shared_ptr<DatabaseQueue> open(const std::filesystem::path& path,
                                               const DatabaseConfiguration& configuration = {});
    static std::shared_ptr<DatabaseQueue> inMemory(const DatabaseConfiguration& configuration = {});

    explicit DatabaseQueue(Database database) : path_(database.path()), database_(std::move(database)) {}

    // What opens a store that could not be had when first asked for: a queue over it, or null
    // while it still cannot be had (its own log line says why). It may instead throw the
    // DatabaseError that keeps the file out of reach (a full disk, a lock).
    using Opener = std::function<std::shared_ptr<DatabaseQueue>()>;
    // A queue over the file at `path` that opens it at the first access that finds it reachable:
    // an access first calls `open` (at most once every `retrySeconds`) and, while it cannot,
    // fails with a DatabaseError of trouble around the file: the code of the opener's last
    // error (so that a full disk is told as one), else SQLite's "unable to open";
    // once it answers a queue, that queue's connection serves every owner of this one. For a
    // store locked by another program or out of reach at start, which must not be given up for
    // the whole run.
    static std::shared_ptr<DatabaseQueue> openedLater(const std::filesystem::path& path, Opener open,
                                                      double retrySeconds = 1.0);
    // Whether the connection is there (a queue opened later may still be waiting for its file).
    bool isOpen();

    // A read access: runs in a read-only transaction, so it sees one consistent
    // state and cannot change anything.
    template <typename Body> auto read(Body&& body) -> std::invoke_result_t<Body, Database&> {
        Access access(*this);
        Database& database = connection();
        database.execute("BEGIN DEFERRED TRANSACTION");
        database.setRefusingWrites(true);
        struct Restore {
            Database& db;
            ~Restore() {
                db.setRefusingWrites(false);
                try {
                    if (db.isInTransaction())
                        db.execute("COMMIT TRANSACTION");
                } catch (...) {
                }
            }
        } restore{database};
        return body(database);
    }

    // A write access: everything `body` does lands in one transaction, or nothing
    // does if it throws.
    template <typename Body> auto write(Body&& body) -> std::invoke_result_t<Body, Database&> {
        Access access(*this);
        Database& database = connection();
        using Result = std::invoke_result_t<Body, Database&>;
        if constexpr (std::is_void_v<Result>) {
            database.inTransaction([&](Database& db) { body(db); });
        } else {
            std::optional<Result> result;
            database.inTransaction([&](Database& db) { result.emplace(body(db)); });
            return std::move(*result);
        }
    }

    // An access outside any transaction, for work that manages its own (the migrator).
    template <typename Body>
    auto writeWithoutTransaction(Body&& body) -> std::invoke_result_t<Body, Database&> {
        Access access(*this);
        return body(connection());
    }

    const std::string& path() const { return path_; }

private:
    // Holds the lock for one access and refuses re-entry from the same thread,
    // which would otherwise deadlock.
    class Access {
    public:
        explicit Access(DatabaseQueue& queue);
        ~Access();
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;

    private:
        DatabaseQueue& queue_;
    };

    // A queue still waiting for its file (see openedLater).
    struct Later {
        Opener open;
        std::chrono::steady_clock::duration retryInterval;
        std::optional<std::chrono::steady_clock::time_point> lastAttempt;
        // Why the last try failed, when the opener said: SQLite's code and its text.
        int troubleCode = 0;
        std::string trouble = {};
    };
    DatabaseQueue(std::string path, Later later) : path_(std::move(path)), later_(std::move(later)) {}

    // The connection, opened now if it is still waited for. Called inside an access.
    Database& connection();

    std::mutex mutex_;
    std::atomic<std::thread::id> owner_{};
    const std::string path_;
    std::optional<Database> database_;
    std::optional<Later> later_;
};

} // namespace host
