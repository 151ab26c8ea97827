#pragma once

#include "host/sql/DatabaseMigrator.hpp"
#include "host/sql/DatabaseQueue.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The handle of the statistics database that all games share. Copies share one
// connection. Without a connection (the file could not be opened even after moving a
// bad one aside) the program runs without statistics: every user checks `dbQueue`.
struct AppDatabase {
    std::shared_ptr<host::DatabaseQueue> dbQueue;

    bool hasConnection() const { return dbQueue != nullptr; }

    // One game's migrations, registered on the shared migrator. Identifiers must be unique
    // across all games.
    struct GameRegistration {
        std::string gameName;
        std::function<void(host::DatabaseMigrator&)> registerMigrations;
    };

    // Opens "<Application Support>/app_database/db.sqlite" and brings every game's tables
    // up to date, games in the given order. A file that cannot be opened, migrated, or that
    // a later version wrote (superseded) is moved aside as "db.sqlite.<reason>-<time>" with
    // a log line and a fresh file is made; if that fails too the result has no connection.
    static AppDatabase create(const std::vector<GameRegistration>& games);
    // The same over a private in-memory database (tests, fallbacks).
    static AppDatabase inMemory(const std::vector<GameRegistration>& games);

    // Steps of `create`, exposed for tests.
    static std::filesystem::path databasePath(const std::string& folderName = "app_database");
    static std::shared_ptr<host::DatabaseQueue> openDatabase(const std::string& folderName);
};

// The registration of game type G: its statistics type's migrations, under its name.
template <typename G> AppDatabase::GameRegistration statisticsRegistration(std::string gameName) {
    return {std::move(gameName), [](host::DatabaseMigrator& migrator) {
                G::GameStatisticsType::registerMigrations(migrator);
            }};
}

} // namespace platform
