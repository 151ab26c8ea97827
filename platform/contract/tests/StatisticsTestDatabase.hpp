#pragma once

#include "host/async/TestMainLoop.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// The seats a two-seat game's statistics are given: a player or a bot of some difficulty.
struct StatisticsTestGame {
    using AiConfigurationType = EmberwickAIConfiguration;
};
using StatisticsTestSeat = PlayerSlotOccupantType<StatisticsTestGame>;

// One game's statistics over a migrated in-memory database, with a loop to run its writes on.
template <typename Statistics>
struct StatisticsUnderTest {
    host::TestMainLoop loop;
    AppDatabase database = statisticsTestDatabase<Statistics>();

    // Records a match as the game does when it ends.
    template <typename Data, typename Configuration, typename Seats>
    void store(const Data& data, const Configuration& configuration, const Seats& seats) {
        loop.run([&] { return Statistics::updateStatistics(data, configuration, seats, database); });
    }

    // Every row of `table` oldest first, read with `Row::fromRow`.
    template <typename Row>
    std::vector<Row> rows(const std::string& table) {
        return database.dbQueue->read([&](host::Database& db) {
            return db.fetchAll<Row>("SELECT * FROM \"" + table + "\" ORDER BY \"createdAt\"", {}, Row::fromRow);
        });
    }
};

} // namespace platform
