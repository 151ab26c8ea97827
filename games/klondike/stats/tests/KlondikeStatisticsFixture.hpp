/*
 * Gives statistics tests a migrated database and small builders for the states, creation data and
 * configurations the writers take. SetUp() calls open(), which hands a store over the in-memory
 * record to the migrations, so the importing one reads whatever that record holds at that moment.
 * A test wraps state() with running(), pairs it with custom() or daily(), passes both to a writer,
 * then checks the result through rows() or a query.
 */
#pragma once

#include "games/klondike/rules/KlondikeDeal.hpp"
#include "games/klondike/stats/KlondikeDatabaseStatistics.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace klondike::testing {

// A player's record kept in memory.
struct MemoryRecord {
    std::shared_ptr<std::map<std::string, host::Bytes>> values =
        std::make_shared<std::map<std::string, host::Bytes>>();

    KlondikePersonalBestStore store() const {
        // The closures capture the shared map, not this object, so a store stays usable after the
        // record is gone and sees text written later.
        auto v = values;
        return KlondikePersonalBestStore(platform::GamePersistance{
            [v](const std::string& key, const host::Bytes& data) { (*v)[key] = data; },
            [v](const std::string& key) -> std::optional<host::Bytes> {
                auto it = v->find(key);
                return it == v->end() ? std::nullopt : std::optional<host::Bytes>(it->second);
            },
            [v](const std::string& key) {
                v->erase(key);
            }});
    }
    void write(const std::string& json) const {
        (*values)["PersonalBest_2"] = host::Bytes(json.begin(), json.end());
    }
};

// A migrated in-memory statistics database.
struct StatisticsFixture : ::testing::Test {
    MemoryRecord record;
    platform::AppDatabase database;

    void SetUp() override { open(); }
    void open() {
        const KlondikePersonalBestStore store = record.store();
        database = platform::statisticsTestDatabase([store](host::DatabaseMigrator& migrator) {
            KlondikeDatabaseStatistics::registerMigrations(migrator, store);
        });
    }

    static KlondikeGameStateData state(bool won, std::int64_t moves = 10, std::int64_t flips = 1,
                                       double seconds = 60) {
        KlondikeGameStateData s;
        s.currentSeed = 42;
        s.cards = KlondikeDeal::dealtTable(42, KlondikeGameMode::oneCardDraw);
        if (won) {
            // One foundation pile takes all the cards whatever their suit; the writers still store
            // such a table as completed.
            for (auto& card : s.cards) {
                card.pile = KlondikePile::foundationSpades;
            }
        }
        // The order here is deck flips, moves, seconds, unlike the parameters. Both counts are
        // integers, so swapping them would compile unnoticed.
        s.statistics = {flips, moves, seconds};
        return s;
    }
    static KlondikeCreateSessionMessageData running(const host::UUID& id, const KlondikeGameStateData& s) {
        return {KlondikeCreateSessionMessageData::runningGame{id, s}};
    }
    // The default difficulty carries no day number, so updateStatistics() sends this configuration
    // to the custom table.
    static KlondikeGameConfiguration custom(KlondikeGameMode mode = KlondikeGameMode::oneCardDraw) {
        KlondikeGameConfiguration c;
        c.gameMode = mode;
        return c;
    }
    static KlondikeGameConfiguration daily(std::int64_t day) {
        KlondikeGameConfiguration c;
        c.initialDifficulty = KlondikeDifficulty::makeDaily(day);
        c.scoring = KlondikeScoringSystem::standard;
        return c;
    }
    // Noon of a day, GMT-8.
    static KlondikeDatabaseStatistics::Clock::time_point noonOf(std::int64_t day) {
        // Noon is 43200 seconds after the day's start, so a test can add a minute without leaving
        // the day.
        const double seconds = platform::DailyPeriods::dayStart(day).timeIntervalSince1970() + 12 * 3600;
        return KlondikeDatabaseStatistics::Clock::time_point(
            std::chrono::seconds(static_cast<std::int64_t>(seconds)));
    }
    static host::Date noonDate(std::int64_t day) {
        return host::Date::fromUnixSeconds(platform::DailyPeriods::dayStart(day).timeIntervalSince1970() +
                                           12 * 3600);
    }
    std::vector<host::Row> rows(const std::string& sql) const {
        return database.dbQueue->read([&](host::Database& db) { return db.fetchAll(sql); });
    }
};

} // namespace klondike::testing
