#pragma once

#include "platform/contract/StoreFiles.hpp"

#include <string_view>

namespace platform {

// Opens a store like openStoreFile; when the file cannot serve this run (trouble, see there), logs
// `inMemoryLine` as an error and answers a fresh store in memory brought up to date by the same
// migrations: for stores whose users are better off remembering nothing past this run than
// stopping (configuration, saved sessions, the local game service).
std::shared_ptr<host::DatabaseQueue>
openStoreFileOrInMemory(const std::filesystem::path& file, const host::DatabaseMigrator& migrator,
                        const StoreOpenOptions& options, const host::Logger& logger,
                        const StoreDescription& store, std::string_view inMemoryLine);

} // namespace platform
