#pragma once

#include "host/sql/Database.hpp"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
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

    explicit DatabaseQueue(Database database) : database_(std::move(database)) {}

    // A read access: runs in a read-only transaction, so it sees one consistent
    // state and cannot change anything.
    template <typename Body> auto read(Body&& body) -> std::invoke_result_t<Body, Database&> {
        Access access(*this);
        database_.execute("BEGIN DEFERRED TRANSACTION");
        database_.setRefusingWrites(true);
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
        } restore{database_};
        return body(database_);
    }

    // A write access: everything `body` does lands in one transaction, or nothing
    // does if it throws.
    template <typename Body> auto write(Body&& body) -> std::invoke_result_t<Body, Database&> {
        Access access(*this);
        using Result = std::invoke_result_t<Body, Database&>;
        if constexpr (std::is_void_v<Result>) {
            database_.inTransaction([&](Database& db) { body(db); });
        } else {
            std::optional<Result> result;
            database_.inTransaction([&](Database& db) { result.emplace(body(db)); });
            return std::move(*result);
        }
    }

    // An access outside any transaction, for work that manages its own (the migrator).
    template <typename Body>
    auto writeWithoutTransaction(Body&& body) -> std::invoke_result_t<Body, Database&> {
        Access access(*this);
        return body(database_);
    }

    const std::string& path() const { return database_.path(); }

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

    std::mutex mutex_;
    std::atomic<std::thread::id> owner_{};
    Database database_;
};

} // namespace host
