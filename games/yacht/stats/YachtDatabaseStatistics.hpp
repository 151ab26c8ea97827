#pragma once

#include "games/yacht/rules/YachtGameConfiguration.hpp"
#include "games/yacht/rules/YachtMessages.hpp"
#include "games/yacht/stats/YachtDatabaseRecords.hpp"
#include "host/async/Task.hpp"
#include "host/sql/Database.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AppDatabase.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace yacht {

struct Yacht;

// Yacht's statistics: one row per match in "yachtMatches" and one per seat in
// "yachtPlayersResult", rewritten as a match goes on, and the local player's figures over
// completed matches. Nothing here throws to its caller: a failed write is logged and skipped, a
// failed read (a corrupt file, say) is logged under `statistics` and answers nothing.
struct YachtDatabaseStatistics {
    using Game = Yacht;
    using Clock = std::chrono::system_clock;

    // The four named steps, in order.
    static void registerMigrations(host::DatabaseMigrator& migrator);

    // Records a running match; seats in seat order, each answering its occupant text
    // ("local", "human", "empty", "ai_hard"...). The configuration is not consulted.
    template <typename SeatType>
    static host::Task<void> updateStatistics(YachtCreateSessionMessageData creationData,
                                             YachtGameConfiguration, std::vector<SeatType> playerSlots,
                                             platform::AppDatabase database) {
        std::vector<std::string> occupants;
        for (const auto& seat : playerSlots) {
            occupants.push_back(seat.analyticsName());
        }
        recordMatch(creationData, occupants, database, Clock::now());
        co_return;
    }

    // The body of updateStatistics, at the given time. Only a running match with a valid
    // snapshot is written; a seat outside the occupant list is skipped with a log line.
    static void recordMatch(const YachtCreateSessionMessageData& creationData,
                            const std::vector<std::string>& occupants, const platform::AppDatabase& database,
                            Clock::time_point now);

    // Figures of completed matches; nothing without a database or when the read fails.
    static std::optional<std::int64_t> gamesPlayed(const platform::AppDatabase& database);
    static std::optional<std::int64_t> gamesWon(const platform::AppDatabase& database);
    static std::optional<float> winRate(const platform::AppDatabase& database);
    static std::optional<std::int64_t> highestScore(const platform::AppDatabase& database);
    static std::optional<std::int64_t> lowestScore(const platform::AppDatabase& database);
    static std::optional<std::int64_t> aggregateScore(const platform::AppDatabase& database);
    static std::optional<float> averageScore(const platform::AppDatabase& database);
    // Local rows with the column filled, over all matches; inside a read. A category filled with
    // 0 counts as scored.
    static std::int64_t timesScored(host::Database& db, YachtDatabasePlayerResult::Columns column);
};

} // namespace yacht
