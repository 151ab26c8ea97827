#pragma once

#include "host/async/Task.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/TwoSeatMatchWriter.hpp"
#include "platform/foundation/Logging.hpp"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// The writing half of a two-seat game's statistics, made from the game's table: the table's
// migrations, the writer the save queue awaits and the upsert of one match. The table describes
// how it stores a match:
//
//   using Figures = ...;                      // what the game hands the writer
//   std::string_view game;                    // as log lines name it, "checkers"
//   TwoSeatMatchStatistics matches;           // the table's and the seat columns' names
//   std::size_t firstSideSeat;                // the seat whose occupant plays the first side
//   TwoSeatStoredRowCheck storedRowCheck;     // reads the stored row back, or nullptr
//   void registerMigrations(host::DatabaseMigrator&) const;
//   std::vector<std::pair<std::string, host::SqlValue>> columnValues(const Figures&) const;
//
// `TwoSeatMatchTable` is such a table; a game whose stored table has columns of its own (chess)
// describes it in its own type. The game's statistics type derives from this with itself and its
// table and adds
//
//   static std::optional<RunningMatch> runningMatch(const CreationData&, const Configuration&);
//
// which works out the key and the figures of the match the save queue hands over, or answers
// nothing for a match it refuses (logged with `logRefusedMatch`).
//
// Nothing here throws to its caller: failures are logged under `statistics` and skipped. Database
// work blocks: the save queue runs the writer on a worker.
// A running match as a game's statistics hand it to the writer: its key and its figures.
template <typename Figures> struct TwoSeatRunningMatch {
    std::string matchId;
    Figures figures;
};

template <typename GameStatistics, const auto& Table> struct TwoSeatMatchStore {
    using Clock = std::chrono::system_clock;
    using Figures = typename std::remove_cvref_t<decltype(Table)>::Figures;
    using RunningMatch = TwoSeatRunningMatch<Figures>;

    static constexpr const auto& table = Table;

    static void registerMigrations(host::DatabaseMigrator& migrator) { Table.registerMigrations(migrator); }

    // Writes the row of a running match, created now. Seats come in seat order; each seat type
    // answers its occupant text (`analyticsName`). A match of two seats with fewer is a broken
    // invariant; it is logged as a fault and nothing is written, as stopping here, in the middle
    // of a save, would lose the player's game.
    template <typename CreationData, typename Configuration, typename SeatType>
    static host::Task<void> updateStatistics(CreationData creationData, Configuration config,
                                             std::vector<SeatType> playerSlots, AppDatabase database) {
        if (playerSlots.size() < 2) {
            logMessage(std::string(Table.game) + " statistics need two seats, got " +
                           std::to_string(playerSlots.size()),
                       LogCategory::guruMeditation);
            co_return;
        }
        const std::size_t first = Table.firstSideSeat;
        if (const std::optional<RunningMatch> match = GameStatistics::runningMatch(creationData, config))
            writeMatch(database, match->matchId, Clock::now(), playerSlots[first].analyticsName(),
                       playerSlots[1 - first].analyticsName(), match->figures);
        co_return;
    }

    // Upserts the match's row: `createdAt` keeps the first write's value, every other column
    // takes the new one. Players are occupant texts, the first side's first. Answers whether the
    // row was written.
    static bool writeMatch(const AppDatabase& database, const std::string& matchId,
                           Clock::time_point creationDate, const std::string& firstSidePlayer,
                           const std::string& secondSidePlayer, const Figures& figures) {
        return writeTwoSeatMatch(
            database, Table.matches,
            {matchId, creationDate, firstSidePlayer, secondSidePlayer, Table.columnValues(figures)},
            Table.storedRowCheck);
    }
};

} // namespace platform
