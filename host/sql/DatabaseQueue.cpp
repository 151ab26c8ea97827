#include "host/sql/DatabaseQueue.hpp"

namespace host {

std::shared_ptr<DatabaseQueue> DatabaseQueue::open(const std::filesystem::path& path,
                                                   const DatabaseConfiguration& configuration) {
    return std::make_shared<DatabaseQueue>(Database::open(path, configuration));
}

std::shared_ptr<DatabaseQueue> DatabaseQueue::inMemory(const DatabaseConfiguration& configuration) {
    return std::make_shared<DatabaseQueue>(Database::openInMemory(configuration));
}

DatabaseQueue::Access::Access(DatabaseQueue& queue) : queue_(queue) {
    if (queue_.owner_.load() == std::this_thread::get_id()) {
        throw DatabaseError(0, "database accesses are not reentrant");
    }
    queue_.mutex_.lock();
    queue_.owner_.store(std::this_thread::get_id());
}

DatabaseQueue::Access::~Access() {
    queue_.owner_.store(std::thread::id{});
    queue_.mutex_.unlock();
}

} // namespace host
