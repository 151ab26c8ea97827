/*
 * Gives the statistics tests a database in memory, an in-memory stand for the old records and a
 * clock they can move. A test fills `cloud` if it needs old records, then calls `open()`, which
 * runs the migrations, and after that adds rows or calls the code under test. The clock works
 * through the static `WordGameDatabaseStatistics::now`, which is set before each test and put back
 * after it.
 */
#pragma once

#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"

#include "platform/foundation/DailyPeriods.hpp"

#include "games/wordgamecore/StartState.hpp"

#include "host/log/Log.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace wordgame::testing {

// Old records kept in memory in place of the cloud key-value store.
inline platform::GamePersistance
memoryPersistance(std::shared_ptr<std::map<std::string, host::Bytes>> store) {
    // The three functions save, load and remove. Each holds its own copy of the shared pointer, so
    // the map lives as long as the longest-lived of them.
    return {[store](const std::string& key, const host::Bytes& data) { (*store)[key] = data; },
            [store](const std::string& key) -> std::optional<host::Bytes> {
                // Uses `find` because `operator[]` would add an empty record for a key that was
                // merely asked for.
                auto found = store->find(key);
                if (found == store->end())
                    return std::nullopt;
                return found->second;
            },
            [store](const std::string& key) {
                store->erase(key);
            }};
}

inline host::Bytes bytesOf(const std::string& text) {
    return host::Bytes(text.begin(), text.end());
}

// A statistics database in memory with the word game's migrations, and a settable clock.
struct StatisticsTest : ::testing::Test {
    std::shared_ptr<std::map<std::string, host::Bytes>> cloud =
        std::make_shared<std::map<std::string, host::Bytes>>();
    double clock = 1749632400; // 2025-06-11T09:00:00Z, day 20250
    platform::AppDatabase database;

    void SetUp() override {
        // The lambda captures `this` and reads `clock` at each call, so a test can move the time
        // at any point.
        WordGameDatabaseStatistics::now = [this] {
            return host::Date::fromUnixSeconds(clock);
        };
    }
    // `now` outlives the fixture, so the lambda that points into it must be replaced before the
    // fixture is destroyed.
    void TearDown() override {
        WordGameDatabaseStatistics::now = [] {
            return host::Date::now();
        };
    }
    // Records put into `cloud` after this call come too late for the migrations. Calling it again
    // replaces the database with a new one.
    void open() {
        auto persistance = memoryPersistance(cloud);
        database = platform::statisticsTestDatabase([persistance](host::DatabaseMigrator& migrator) {
            WordGameDatabaseStatistics::registerMigrations(migrator, persistance);
        });
        // A failed ASSERT returns from `open()` alone; the test that called it goes on.
        ASSERT_TRUE(database.hasConnection());
    }
    void setToday(std::int64_t day) {
        // One hour past the start, so the clock stands inside the day and not on its edge.
        clock = platform::DailyPeriods::dayStart(day).timeIntervalSince1970() + 3600;
    }

    // T cannot be deduced from a lambda, so callers write it out: `read<std::int64_t>(...)`.
    template <class T> T read(std::function<T(host::Database&)> body) { return database.dbQueue->read(body); }
    void execute(const std::string& sql, const host::SqlArguments& arguments = {}) {
        database.dbQueue->write([&](host::Database& db) { db.execute(sql, arguments); });
    }
    std::vector<host::Row> rows(const std::string& sql, const host::SqlArguments& arguments = {}) {
        return database.dbQueue->read([&](host::Database& db) { return db.fetchAll(sql, arguments); });
    }
    // Empties both tables.
    void reset() {
        // Words go before matches because their `matchId` refers to a match row.
        execute("DELETE FROM wordgameWords");
        execute("DELETE FROM wordgameMatches");
    }
    // A match row and its words, as the writer would store them.
    void addMatch(std::int64_t day, Language language, std::int64_t level,
                  const std::vector<std::pair<std::string, bool>>& words) {
        const std::string id = WordGameDatabaseStatistics::matchIdentifier(day, language);
        // The statement names no columns, so the values must follow the column order of the final
        // table. Points and hints are 0.
        execute(
            R"(INSERT INTO wordgameMatches VALUES (?, '2025-01-01 00:00:00.000', '2025-01-01 00:00:00.000', 0,
                   'AB', 'C', ?, ?, 0, ?))",
            {id, std::string(languageCode(language)), day, level});
        for (const auto& [word, found] : words)
            execute("INSERT INTO wordgameWords (matchId, word, createdAt, updatedAt, found) VALUES (?, ?, "
                    "'', '', ?)",
                    {id, word, found});
    }
};

} // namespace wordgame::testing
