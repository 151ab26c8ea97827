#pragma once

#include "platform/contract/AppDatabase.hpp"

#include <functional>
#include <string>
#include <utility>

namespace platform {

// A migrated in-memory statistics database holding one game's tables, for the games' statistics
// tests.
inline AppDatabase statisticsTestDatabase(std::function<void(host::DatabaseMigrator&)> registerMigrations) {
    return AppDatabase::inMemory({{"statistics under test", std::move(registerMigrations)}});
}

// The same for a statistics type whose migrations need nothing but the migrator.
template <typename Statistics> AppDatabase statisticsTestDatabase() {
    return statisticsTestDatabase(
        [](host::DatabaseMigrator& migrator) { Statistics::registerMigrations(migrator); });
}

} // namespace platform
