#pragma once

#include "host/json/Json.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "host/sql/DatabaseQueue.hpp"
#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/contract/StoreFiles.hpp"
#include "platform/foundation/Logging.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The shared file of the configuration store and how it is opened.
struct ConfigurationDatabase {
    // "<Documents>/com.playden.app.sqlite": named after the bundle identifier, never renamed.
    static std::filesystem::path path();
    // Opens the file with write-ahead logging (several stores read while one writes) and runs
    // its migrations (openStoreFile): a damaged file is moved aside with a log line and a fresh
    // one made; when the file cannot be had (locked past the waits, out of reach) the store runs
    // in memory for this run and the file is left alone.
    static std::shared_ptr<host::DatabaseQueue> open(const StoreOpenOptions& options = {});
    static host::DatabaseMigrator migrator();
    // Both tables: "id" INTEGER PRIMARY KEY AUTOINCREMENT, "game" TEXT NOT NULL UNIQUE ON
    // CONFLICT REPLACE, and the payload column as TEXT NOT NULL.
    static void defineTable(host::Database& db, const std::string& table, const std::string& payloadColumn);
    // The JSON form of stored values: sorted keys, Base64 data, dates in milliseconds since 1970.
    static host::JsonOptions jsonOptions();
    // A load or save that failed is one line on the standard output, outside the log's categories.
    static void tell(const std::string& line);
};

// Remembers each game's last chosen configuration and seating between runs, one row per
// game and table, keyed by the game's persistedDataKey. Never fails towards its callers:
// a failure is a line on the standard output and the game's default (or the earlier row) stands.
template <typename Game> class SQLConfigurationService {
public:
    using Configuration = typename Game::ConfigurationType;
    using Slots = std::vector<PlayerSlotState<Game>>;

    struct StoredConfig {
        std::optional<std::int64_t> id;
        std::string game;
        Configuration data;
    };
    struct StoredPlayerSlots {
        std::optional<std::int64_t> id;
        std::string game;
        Slots slots;
    };

    SQLConfigurationService() : databaseQueue_(ConfigurationDatabase::open()) {}
    explicit SQLConfigurationService(std::shared_ptr<host::DatabaseQueue> queue)
        : databaseQueue_(std::move(queue)) {}

    Configuration loadConfiguration() const {
        return load<Configuration>("storedConfig", "data", "error when loading config: ", [] {
            return Game::defaultConfiguration();
        });
    }
    void saveConfiguration(const Configuration& configuration) const {
        save("storedConfig", "data", configuration, "error when saving configuration: ");
    }
    Slots loadPlayerSlots() const {
        return load<Slots>("storedPlayerSlots", "slots",
                           "error when loading player slots: ", [] { return defaultPlayerSlots<Game>(); });
    }
    void savePlayerSlots(const Slots& slots) const {
        save("storedPlayerSlots", "slots", slots, "error when saving player slots: ");
    }
    // Both in one transaction: a configuration is never kept with the seating of another one.
    void saveConfigurationAndPlayerSlots(const Configuration& configuration, const Slots& slots) const {
        try {
            const std::string configurationJson =
                host::encodeJson(configuration, ConfigurationDatabase::jsonOptions());
            const std::string slotsJson = host::encodeJson(slots, ConfigurationDatabase::jsonOptions());
            databaseQueue_->write([&](host::Database& db) {
                insert(db, "storedConfig", "data", configurationJson);
                insert(db, "storedPlayerSlots", "slots", slotsJson);
            });
        } catch (const std::exception& e) {
            logError(std::string("error when saving configuration and player slots: ") + e.what());
        }
    }

    const std::shared_ptr<host::DatabaseQueue>& databaseQueue() const { return databaseQueue_; }

private:
    static std::string key() { return Game::metaData().persistedDataKey; }

    template <typename T, typename Fallback>
    T load(const std::string& table, const std::string& column, const char* message,
           Fallback fallback) const {
        try {
            auto text = databaseQueue_->read([&](host::Database& db) -> std::optional<std::string> {
                // Table and column names are our own constants; the key is bound.
                auto row =
                    db.fetchOne("SELECT " + column + " FROM " + table + " WHERE game = ? LIMIT 1", {key()});
                if (!row)
                    return std::nullopt;
                return row->get<std::string>(column);
            });
            if (!text)
                return fallback();
            return host::decodeJson<T>(*text, ConfigurationDatabase::jsonOptions());
        } catch (const std::exception& e) {
            logError(message + std::string(e.what()));
            return fallback();
        }
    }

    template <typename T>
    void save(const std::string& table, const std::string& column, const T& value,
              const char* message) const {
        try {
            const std::string json = host::encodeJson(value, ConfigurationDatabase::jsonOptions());
            databaseQueue_->write([&](host::Database& db) { insert(db, table, column, json); });
        } catch (const std::exception& e) {
            logError(message + std::string(e.what()));
        }
    }

    static void insert(host::Database& db, const std::string& table, const std::string& column,
                       const std::string& json) {
        // Table and column names are our own constants; the values are bound.
        db.execute("INSERT INTO " + table + " (game, " + column + ") VALUES (?, ?)", {key(), json});
    }
    static void logError(const std::string& line) { ConfigurationDatabase::tell(line); }

    std::shared_ptr<host::DatabaseQueue> databaseQueue_;
};

} // namespace platform
