/*
 * Serialises access to one SQLite connection, which may be there from the start or be opened by a
 * later access. An access takes the mutex and records its thread, then asks for the connection,
 * which calls the opener if the file is still awaited. Either the database or the waiting state is
 * present, not both.
 */
#include "host/sql/DatabaseQueue.hpp"

#include <sqlite3.h>

#include <algorithm>

namespace host {

std::shared_ptr<DatabaseQueue> DatabaseQueue::open(const std::filesystem::path& path,
                                                   const DatabaseConfiguration& configuration) {
    return std::make_shared<DatabaseQueue>(Database::open(path, configuration));
}

std::shared_ptr<DatabaseQueue> DatabaseQueue::inMemory(const DatabaseConfiguration& configuration) {
    return std::make_shared<DatabaseQueue>(Database::openInMemory(configuration));
}

std::shared_ptr<DatabaseQueue> DatabaseQueue::openedLater(const std::filesystem::path& path, Opener open,
                                                          double retrySeconds) {
    // A negative interval counts as zero, which means a try at each access.
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(retrySeconds, 0.0)));
    return std::shared_ptr<DatabaseQueue>(
        new DatabaseQueue(path.string(), Later{std::move(open), interval, std::nullopt}));
}

bool DatabaseQueue::isOpen() {
    // Locks directly, not through Access, so it must not be called from inside an access. It does
    // not try to open the file.
    const std::lock_guard lock(mutex_);
    return database_.has_value();
}

Database& DatabaseQueue::connection() {
    if (database_)
        return *database_;
    const auto now = std::chrono::steady_clock::now();
    if (!later_->lastAttempt || now - *later_->lastAttempt >= later_->retryInterval) {
        // Set before the call, so a failed try also counts. With an interval of 1 second and a
        // failure at 0 s, an access at 0.4 s throws at once and one at 1.0 s tries again.
        later_->lastAttempt = now;
        std::shared_ptr<DatabaseQueue> opened;
        try {
            opened = later_->open ? later_->open() : nullptr;
            later_->troubleCode = 0;
            later_->trouble.clear();
        } catch (const DatabaseError& error) {
            later_->troubleCode = error.code();
            later_->trouble = error.what();
        }
        if (opened) {
            // Taken over whole: the opener's queue is not used again.
            const std::lock_guard lock(opened->mutex_);
            if (opened->database_) {
                database_.emplace(std::move(*opened->database_));
                later_.reset();
                return *database_;
            }
        }
    }
    const std::string said = later_->trouble.empty() ? "" : " (" + later_->trouble + ")";
    throw DatabaseError(later_->troubleCode != 0 ? later_->troubleCode : SQLITE_CANTOPEN,
                        "unable to open the store " + path_ + " yet" + said);
}

DatabaseQueue::Access::Access(DatabaseQueue& queue) : queue_(queue) {
    // Readable without the lock: no other thread can store this thread's id.
    if (queue_.owner_.load() == std::this_thread::get_id()) {
        throw DatabaseError(0, "database accesses are not reentrant");
    }
    queue_.mutex_.lock();
    queue_.owner_.store(std::this_thread::get_id());
}

DatabaseQueue::Access::~Access() {
    // Cleared before unlocking; afterwards it could erase the id of the next holder.
    queue_.owner_.store(std::thread::id{});
    queue_.mutex_.unlock();
}

} // namespace host
