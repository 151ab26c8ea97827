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

std::shared_ptr<host::DatabaseQueue> ConfigurationDatabase::open(const StoreOpenOptions& options) {
    StoreOpenOptions walOptions = options;
    walOptions.configuration.journalMode = host::JournalMode::wal;
    const auto logger = loggerFor(LogCategory::appDatabase);
    if (auto queue = openStoreFile(path(), migrator(), walOptions, logger,
                                   {"configuration", "Unable to load app database due to: ", nullptr}))
        return queue;
    // Configuration is a convenience: keep the menus working without remembering choices.
    logger.error("Failed to load configuration database; configuration is kept in memory for this run");
    auto queue = host::DatabaseQueue::inMemory();
    migrator().migrate(*queue);
    return queue;
}

} // namespace platform
