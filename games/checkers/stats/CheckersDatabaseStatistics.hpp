#pragma once

#include "games/checkers/rules/CheckersEndingReason.hpp"
#include "games/checkers/rules/CheckersGameConfiguration.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"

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

namespace checkers {

struct Checkers;

// Checkers' statistics: the table "checkersMatches" with one row per match, its writer, the
// lifetime queries of the player of this device and a generator of debug matches. Nothing
// here throws to its caller: failures are logged under `statistics` and skipped, and a query
// then answers nothing. Database work blocks: the save queue runs the writer on a worker, and
// screens run the queries there too.
struct CheckersDatabaseStatistics : platform::TwoSeatStatisticsQueries<CheckersDatabaseStatistics> {
    using Game = Checkers;
    using Clock = std::chrono::system_clock;
    // The table the lifetime queries read: seat 0 plays white; "winner" holds the winning colour or "Draw".
    static constexpr platform::TwoSeatMatchStatistics matches{"checkersMatches", "playerWhite", "playerBlack", "White", "Black", "Draw"};

    static void registerMigrations(host::DatabaseMigrator& migrator);

    // Writes the row of a running match. Seats come in seat order: seat 0 plays white, seat 1
    // black; each seat type answers its occupant text (`analyticsName`).
    template <typename SeatType>
    static host::Task<void>
    updateStatistics(CheckersCreateSessionMessageData creationData, CheckersGameConfiguration config,
                     std::vector<SeatType> playerSlots, platform::AppDatabase database) {
        if (playerSlots.size() < 2) {
            platform::logMessage("checkers statistics need two seats, got " +
                                     std::to_string(playerSlots.size()),
                                 platform::LogCategory::statistics);
            co_return;
        }
        writeRunningMatch(creationData, config, playerSlots[0].analyticsName(),
                          playerSlots[1].analyticsName(), database);
        co_return;
    }

    // The body of updateStatistics: only a running match whose moves replay legally is written.
    static void writeRunningMatch(const CheckersCreateSessionMessageData& creationData,
                                  const CheckersGameConfiguration& config, const std::string& whitePlayer,
                                  const std::string& blackPlayer, const platform::AppDatabase& database);

    // Upserts the match's row: `createdAt` keeps the first write's value, every other column
    // takes the new one. Players are occupant texts.
    static void updateDatabase(const platform::AppDatabase& database, const host::UUID& matchId,
                               Clock::time_point creationDate, const std::string& whitePlayer,
                               const std::string& blackPlayer, const CheckersMatchTotals& stats);

    // Debug: random finished matches of the local player against a bot of random difficulty.
    static void createRandomMatch(Clock::time_point date, const platform::AppDatabase& database);
    // One match for today and each of the `dayCount` days before it.
    static void createRandomMatches(std::int64_t dayCount, const platform::AppDatabase& database);
    static void createRandomMatchesOnDates(const std::vector<Clock::time_point>& dates,
                                           const platform::AppDatabase& database);

    // Lifetime figures of the local player's finished matches.
    static std::optional<std::int64_t> averageMovesPerMatch(const platform::AppDatabase& in);
    static std::optional<std::int64_t> averageCapturesPerMatch(const platform::AppDatabase& in);
    static std::optional<std::int64_t> averageCrownsPerMatch(const platform::AppDatabase& in);
    static std::optional<std::int64_t> doubleJumps(const platform::AppDatabase& in);
    static std::optional<std::int64_t> tripleJumps(const platform::AppDatabase& in);
    static std::optional<std::int64_t> quadJumps(const platform::AppDatabase& in);
};

} // namespace checkers
