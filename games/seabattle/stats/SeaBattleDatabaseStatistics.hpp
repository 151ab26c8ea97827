#pragma once

#include "games/seabattle/rules/SeaBattleConfiguration.hpp"
#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"

#include "host/async/Task.hpp"
#include "host/json/UUID.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/TwoSeatStatisticsQueries.hpp"
#include "platform/foundation/Logging.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace seabattle {

struct SeaBattle;

// The sea battle's statistics: the table "seaBattleMatches" with one row per match, its writer
// and the lifetime figures of the player of this device. Nothing here throws to its caller:
// failures are logged under `statistics`, and a query then answers nothing. Without an open
// database every call returns at once, silently.
//
// Which rows count: every figure, counts, percentages and means alike, is taken over the
// local player's finished matches only (a winner recorded). A row is rewritten at every save
// while its match runs, so an unfinished row holds half a match (or an abandoned one); counting
// it in a mean but not in the number of matches played would make the figures disagree.
struct SeaBattleDatabaseStatistics : platform::TwoSeatStatisticsQueries<SeaBattleDatabaseStatistics> {
    using Game = SeaBattle;
    using Clock = std::chrono::system_clock;
    // The table the lifetime queries read: seat 0 is White; the sea battle has no draws.
    static constexpr platform::TwoSeatMatchStatistics matches{"seaBattleMatches", "playerWhite", "playerBlack", "White", "Black", "Draw"};

    static void registerMigrations(host::DatabaseMigrator& migrator);

    // Writes the row of a running match from its snapshot. Seats come in seat order (seat 0 is
    // White); each seat type answers its occupant text (`analyticsName`).
    template <typename SeatType>
    static host::Task<void> updateStatistics(SeaBattleCreateSessionMessageData creationData,
                                             SeaBattleConfiguration config, std::vector<SeatType> playerSlots,
                                             platform::AppDatabase database) {
        (void)config;
        if (playerSlots.size() < 2) {
            platform::logMessage("sea battle statistics need two seats, got " + std::to_string(playerSlots.size()),
                                 platform::LogCategory::statistics);
            co_return;
        }
        writeRunningMatch(creationData.currentState, playerSlots[0].analyticsName(), playerSlots[1].analyticsName(),
                          database);
        co_return;
    }

    // The body of updateStatistics: the match's figures from its boards, written as its row. A
    // snapshot that is no match is logged and not written.
    static void writeRunningMatch(const SeaBattleGameSerialized& match, const std::string& whitePlayer,
                                  const std::string& blackPlayer, const platform::AppDatabase& database);

    // Upserts the match's row: `createdAt` keeps the first write's value, every other column
    // takes the new one.
    static void updateDatabase(const platform::AppDatabase& database, const host::UUID& matchId,
                               Clock::time_point creationDate, const std::string& whitePlayer,
                               const std::string& blackPlayer, const SeaBattleGameStatistics& stats);

    // Debug data for the statistics screens.
    static SeaBattleGameStatistics randomSample();
    static void insertSampleMatch(Clock::time_point date, const platform::AppDatabase& database);
    // Today and each of the `days` days before it (negative days write nothing).
    static void insertSampleMatches(std::int64_t days, const platform::AppDatabase& database);
    static void insertSampleMatches(const std::vector<std::optional<Clock::time_point>>& dates,
                                    const platform::AppDatabase& database);

    // Lifetime figures of the local player's finished matches.
    static std::optional<std::int64_t> averageMisslesFiredPerMatch(const platform::AppDatabase& in);
    static std::optional<std::int64_t> averageMissilesHitPerMatch(const platform::AppDatabase& in);
    static std::optional<float> missilesHitPercentage(const platform::AppDatabase& in);
    static std::optional<std::int64_t> averageMissilesMissedPerMatch(const platform::AppDatabase& in);
    static std::optional<std::int64_t> averageSunkenShipsPerMatch(const platform::AppDatabase& in);
};

} // namespace seabattle
