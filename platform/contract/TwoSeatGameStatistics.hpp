#pragma once

#include "host/json/UUID.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/TwoSeatMatchFigures.hpp"
#include "platform/contract/TwoSeatMatchStore.hpp"
#include "platform/contract/TwoSeatMatchWriter.hpp"
#include "platform/contract/TwoSeatStatisticsQueries.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <chrono>
#include <string>

namespace platform {

// A two-seat game's statistics, made from the game's table (`TwoSeatMatchTable`): the writing
// half (`TwoSeatMatchStore`: the table's migrations, the writer the save queue awaits, the upsert
// of one match) and the lifetime queries. The game's statistics type derives from this with itself
// and its table and adds its `runningMatch`.
//
// Nothing here throws to its caller: failures are logged under `statistics` and skipped, and a
// query then answers nothing. Database work blocks: the save queue runs the writer on a worker,
// and screens run the queries there too.
template <typename GameStatistics, const auto& Table>
struct TwoSeatGameStatistics : TwoSeatMatchStore<GameStatistics, Table>,
                               TwoSeatStatisticsQueries<GameStatistics> {
    using Store = TwoSeatMatchStore<GameStatistics, Table>;
    using typename Store::Clock;
    using typename Store::Figures;
    using typename Store::RunningMatch;
    using Own = TwoSeatOwnFigure;

    // The part of the table the lifetime queries read.
    static constexpr const TwoSeatMatchStatistics& matches = Table.matches;

    // Upserts the match's row, keyed by the match's UUID (see `TwoSeatMatchStore::writeMatch`).
    static void updateDatabase(const AppDatabase& database, const host::UUID& matchId,
                               Clock::time_point creationDate, const std::string& firstSidePlayer,
                               const std::string& secondSidePlayer, const Figures& figures) {
        Store::writeMatch(database, matchId.uuidString(), creationDate, firstSidePlayer, secondSidePlayer,
                          figures);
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
