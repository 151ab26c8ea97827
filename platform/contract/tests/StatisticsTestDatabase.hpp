#pragma once

#include "host/async/TestMainLoop.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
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

// The creation text of every table a database holds, by table name, as SQLite keeps it: the text
// the table was made with, where a rename changes only the name and a dropped column its own part.
inline std::map<std::string, std::string> storedTableTexts(const AppDatabase& database) {
    return database.dbQueue->read([](host::Database& db) {
        std::map<std::string, std::string> texts;
        for (const auto& row :
             db.fetchAll(R"(SELECT "name", "sql" FROM "sqlite_master" WHERE "type" = 'table')"))
            texts[row.get<std::string>("name")] = row.get<std::string>("sql");
        return texts;
    });
}

// A new database holds exactly these tables, with these creation texts, beside the migrations'
// journal: the texts every database made by the same migrations holds.
inline void expectTableTexts(const AppDatabase& database,
                             const std::map<std::string, std::string>& expected) {
    auto texts = storedTableTexts(database);
    texts.erase("migration_journal");
    EXPECT_EQ(texts, expected);
}

// The seats a two-seat game's statistics are given: a player or a bot of some difficulty.
struct StatisticsTestGame {
    using AiConfigurationType = EmberwickAIConfiguration;
};
using StatisticsTestSeat = PlayerSlotOccupantType<StatisticsTestGame>;

// One game's statistics over a migrated in-memory database, with a loop to run its writes on.
template <typename Statistics> struct StatisticsUnderTest {
    host::TestMainLoop loop;
    AppDatabase database = statisticsTestDatabase<Statistics>();

    // Records a match as the game does when it ends.
    template <typename Data, typename Configuration, typename Seats>
    void store(const Data& data, const Configuration& configuration, const Seats& seats) {
        loop.run([&] { return Statistics::updateStatistics(data, configuration, seats, database); });
    }

    // Every row of `table` oldest first, read with `Row::fromRow`.
    template <typename Row> std::vector<Row> rows(const std::string& table) {
        return database.dbQueue->read([&](host::Database& db) {
            return db.fetchAll<Row>("SELECT * FROM \"" + table + "\" ORDER BY \"createdAt\"", {},
                                    Row::fromRow);
        });
    }
};

} // namespace platform
