#include "platform/contract/SQLConfigurationService.hpp"

#include "host/storage/AppPaths.hpp"
#include "platform/contract/StoreFiles.hpp"
#include "platform/foundation/Logging.hpp"

namespace platform {

std::filesystem::path ConfigurationDatabase::path() {
    return host::AppPaths::documentsDirectory() / (std::string(bundleIdentifier) + ".sqlite");
}

void ConfigurationDatabase::defineTable(host::Database& db, const std::string& table,
                                        const std::string& payloadColumn) {
    db.execute("CREATE TABLE " + table +
               " (id INTEGER PRIMARY KEY AUTOINCREMENT, game TEXT NOT NULL UNIQUE ON CONFLICT REPLACE, " +
               payloadColumn + " TEXT NOT NULL)");
}

host::DatabaseMigrator ConfigurationDatabase::migrator() {
    host::DatabaseMigrator migrator;
    migrator.registerMigration("Create Stored Config",
                               [](host::Database& db) { defineTable(db, "storedConfig", "data"); });
    migrator.registerMigration("Create Stored Player Slots",
                               [](host::Database& db) { defineTable(db, "storedPlayerSlots", "slots"); });
    return migrator;
}

host::JsonOptions ConfigurationDatabase::jsonOptions() {
    host::JsonOptions options;
    options.sortedKeys = true;
    options.dateCoding = host::DateCoding::millisecondsSince1970;
    return options;
}

std::shared_ptr<host::DatabaseQueue> ConfigurationDatabase::open() {
    host::DatabaseConfiguration configuration;
    configuration.journalMode = host::JournalMode::wal;
    const auto file = path();
    const auto logger = loggerFor(LogCategory::appDatabase);
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string problem;
        try {
            auto queue = host::DatabaseQueue::open(file, configuration);
            migrator().migrate(*queue);
            return queue;
        } catch (const std::exception& e) {
            problem = e.what();
        }
        const auto aside = moveDatabaseAside(file, "unusable");
        if (aside.empty()) {
            logger.error("Unable to load app database due to: " + problem);
            break;
        }
        logger.error("Unable to load app database due to: " + problem + "; kept the old file as " +
                     aside.string() + " and started a new one");
    }
    // Configuration is a convenience: keep the menus working without remembering choices.
    logger.error("Failed to load configuration database; configuration is kept in memory for this run");
    auto queue = host::DatabaseQueue::inMemory();
    migrator().migrate(*queue);
    return queue;
}

} // namespace platform
