#pragma once

#include "games/reversi/rules/ReversiGameConfiguration.hpp"
#include "games/reversi/rules/ReversiGameStatistics.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"

#include "host/async/Task.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/TwoSeatStatisticsQueries.hpp"
#include "platform/foundation/Logging.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace reversi {

struct Reversi;

// Reversi's statistics: the table "reversiMatches" with one row per match, its writers and
// the lifetime queries of the player of this device. Nothing here throws to its caller:
// failures are logged under `statistics` and skipped, and a query then answers nothing.
// Database work blocks: the save queue runs the writer on a worker, and screens run the
// queries there too.
struct ReversiDatabaseStatistics : platform::TwoSeatStatisticsQueries<ReversiDatabaseStatistics> {
    using Game = Reversi;
    using Clock = std::chrono::system_clock;
    // The table the lifetime queries read: "winner" holds the winning colour or "Draw".
    static constexpr platform::TwoSeatMatchStatistics matches{"reversiMatches", "playerWhite", "playerBlack", "White", "Black", "Draw"};

    static void registerMigrations(host::DatabaseMigrator& migrator);

    // Writes the row of a running match. Seats come in seat order: seat 0 plays black, seat 1
    // white; each seat type answers its occupant text (`analyticsName`).
    template <typename SeatType>
    static host::Task<void>
    updateStatistics(ReversiGameCreationData creationData, ReversiGameConfiguration config,
                     std::vector<SeatType> playerSlots, platform::AppDatabase database) {
        (void)config;
        if (playerSlots.size() < 2) {
            platform::logMessage("reversi statistics need two seats, got " +
                                     std::to_string(playerSlots.size()),
                                 platform::LogCategory::statistics);
            co_return;
        }
        writeRunningMatch(creationData, playerSlots[1].analyticsName(), playerSlots[0].analyticsName(),
                          database);
        co_return;
    }

    // The body of updateStatistics: only a running match whose record replays legally is written.
    static void writeRunningMatch(const ReversiGameCreationData& creationData, const std::string& whitePlayer,
                                  const std::string& blackPlayer, const platform::AppDatabase& database);

    // Upserts the match's row: `createdAt` keeps the first write's value, every other column
    // takes the new one. Players are occupant texts.
    static void updateDatabase(const platform::AppDatabase& database, const host::UUID& matchId,
                               Clock::time_point creationDate, const std::string& whitePlayer,
                               const std::string& blackPlayer, const ReversiGameStatistics& stats);

    // Debug: one random finished match against a bot of random difficulty, created at `date`.
    static void createMockMatch(Clock::time_point date, const platform::AppDatabase& database);

    // Lifetime figures of the local player's finished matches.
    static std::optional<std::int64_t> averageScorePerMatch(const platform::AppDatabase& in);
    static std::optional<std::int64_t> averageFlipsPerMatch(const platform::AppDatabase& in);
};

} // namespace reversi
