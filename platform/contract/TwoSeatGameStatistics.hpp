#pragma once

#include "host/async/Task.hpp"
#include "host/json/UUID.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/TwoSeatMatchFigures.hpp"
#include "platform/contract/TwoSeatMatchWriter.hpp"
#include "platform/contract/TwoSeatStatisticsQueries.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// A two-seat game's statistics, made from the game's table (`TwoSeatMatchTable`): the table's
// migrations, the writer the save queue awaits, the upsert of one match and the lifetime queries.
// The game's statistics type derives from this with itself and its table and adds what is its own:
//
//   static void writeRunningMatch(const CreationData&, const Configuration&, const std::string& firstSide,
//                                 const std::string& secondSide, const AppDatabase&);
//
// which works out the match's figures (or refuses the match) and calls `updateDatabase`.
//
// Nothing here throws to its caller: failures are logged under `statistics` and skipped, and a
// query then answers nothing. Database work blocks: the save queue runs the writer on a worker,
// and screens run the queries there too.
template <typename GameStatistics, const auto& Table>
struct TwoSeatGameStatistics : TwoSeatStatisticsQueries<GameStatistics> {
    using Clock = std::chrono::system_clock;
    using Figures = typename std::remove_cvref_t<decltype(Table)>::Figures;

    // The game's table, and the part of it the lifetime queries read.
    static constexpr const auto& table = Table;
    static constexpr const TwoSeatMatchStatistics& matches = Table.matches;

    static void registerMigrations(host::DatabaseMigrator& migrator) {
        registerTwoSeatMatchMigrations(migrator, Table.matches, Table.migrations, Table.figureColumns());
    }

    // Writes the row of a running match. Seats come in seat order; each seat type answers its
    // occupant text (`analyticsName`). Fewer than two seats are logged and write nothing.
    template <typename CreationData, typename Configuration, typename SeatType>
    static host::Task<void> updateStatistics(CreationData creationData, Configuration config,
                                             std::vector<SeatType> playerSlots, AppDatabase database) {
        if (playerSlots.size() < 2) {
            logMessage(std::string(Table.game) + " statistics need two seats, got " +
                           std::to_string(playerSlots.size()),
                       LogCategory::statistics);
            co_return;
        }
        const std::size_t first = Table.firstSideSeat;
        GameStatistics::writeRunningMatch(creationData, config, playerSlots[first].analyticsName(),
                                          playerSlots[1 - first].analyticsName(), database);
        co_return;
    }

    // Upserts the match's row: `createdAt` keeps the first write's value, every other column
    // takes the new one. Players are occupant texts, the first side's first.
    static void updateDatabase(const AppDatabase& database, const host::UUID& matchId,
                               Clock::time_point creationDate, const std::string& firstSidePlayer,
                               const std::string& secondSidePlayer, const Figures& figures) {
        writeTwoSeatMatch(database, Table.matches,
                          {matchId, creationDate, firstSidePlayer, secondSidePlayer,
                           Table.figureValues(figures), figures.winner});
    }

    // Debug: a fresh match of the local player against a bot of a random difficulty, on a side
    // drawn with one half each, created at `date` with the given figures.
    static void writeMockMatch(Clock::time_point date, const AppDatabase& database, const Figures& figures) {
        PsuedoRandomNumberGenerator random;
        const bool localIsFirst = randomBool(random);
        const std::string bot = aiOccupant(*randomElement(random, EmberwickAIConfiguration::allCases()));
        updateDatabase(database, host::UUID::random(), date, localIsFirst ? "local" : bot,
                       localIsFirst ? bot : "local", figures);
    }
};

} // namespace platform
