/*
 * Supplies what the per-game configuration service needs to reach its store: the file's location,
 * its table layout, its JSON settings and an opened queue. Opening joins the path and the
 * migrations with a write-ahead copy of the caller's options and hands them to the shared
 * open-or-in-memory helper.
 */
#include "platform/contract/StoreNotices.hpp"
#include "platform/contract/SQLConfigurationService.hpp"

#include "host/storage/AppPaths.hpp"
#include "platform/contract/StoreFileOrMemory.hpp"
#include "platform/foundation/Logging.hpp"

namespace platform {

std::filesystem::path ConfigurationDatabase::path() {
    return host::AppPaths::documentsDirectory() / (std::string(bundleIdentifier) + ".sqlite");
}

void ConfigurationDatabase::defineTable(host::Database& db, const std::string& table,
                                        const std::string& payloadColumn) {
    // SQL cannot bind identifiers, so both names are spliced in and must be constants. The
    // conflict clause lets the service save with a plain INSERT: a second row for a game replaces
    // the first and gets a new id.
    db.execute("CREATE TABLE " + table +
               " (id INTEGER PRIMARY KEY AUTOINCREMENT, game TEXT NOT NULL UNIQUE ON CONFLICT REPLACE, " +
               payloadColumn + " TEXT NOT NULL)");
}

host::DatabaseMigrator ConfigurationDatabase::migrator() {
    host::DatabaseMigrator migrator;
    // Table and column names here must match the literals the service passes when loading and
    // saving.
    migrator.registerMigration("Create Stored Config",
                               [](host::Database& db) { defineTable(db, "storedConfig", "data"); });
    migrator.registerMigration("Create Stored Player Slots",
                               [](host::Database& db) { defineTable(db, "storedPlayerSlots", "slots"); });
    return migrator;
}

host::JsonOptions ConfigurationDatabase::jsonOptions() {
    host::JsonOptions options;
    options.sortedKeys = true;
    // Loading decodes with these same options, so another date coding would misread dates in rows
    // already stored.
    options.dateCoding = host::DateCoding::millisecondsSince1970;
    return options;
}

void ConfigurationDatabase::tell(const std::string& line) {
    printLine(line);
}

std::shared_ptr<host::DatabaseQueue> ConfigurationDatabase::open(const StoreOpenOptions& options) {
    StoreOpenOptions walOptions = options;
    walOptions.configuration.journalMode = host::JournalMode::wal;
    const auto logger = loggerFor(LogCategory::appDatabase);
    StoreDescription store{"configuration", "Unable to load app database due to: ", nullptr};
    store.setAside = [] {
        noteStoreNotice(StoreNotice::configurationSetAside);
    };
    // Configuration is a convenience: keep the menus working without remembering choices.
    return openStoreFileOrInMemory(
        path(), migrator(), walOptions, logger, store,
        "Failed to load configuration database; configuration is kept in memory for this run");
}

} // namespace platform
