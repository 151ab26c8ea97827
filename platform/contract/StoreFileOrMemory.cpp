/*
 * Falls back from a store's file to a database in memory, so that a null from openStoreFile()
 * never reaches the caller.
 */
#include "platform/contract/StoreFileOrMemory.hpp"

#include "host/log/Log.hpp"

namespace platform {

std::shared_ptr<host::DatabaseQueue>
openStoreFileOrInMemory(const std::filesystem::path& file, const host::DatabaseMigrator& migrator,
                        const StoreOpenOptions& options, const host::Logger& logger,
                        const StoreDescription& store, std::string_view inMemoryLine) {
    if (auto queue = openStoreFile(file, migrator, options, logger, store))
        return queue;
    logger.error(inMemoryLine);
    auto queue = host::DatabaseQueue::inMemory();
    // The new database starts without tables, so the migrations must run before anyone queries it.
    migrator.migrate(*queue);
    return queue;
}

} // namespace platform
