#pragma once

#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"
#include "games/hearts/rules/HeartsGameConfiguration.hpp"
#include "games/hearts/rules/HeartsScoreLedger.hpp"
#include "host/async/Task.hpp"
#include "host/json/UUID.hpp"
#include "host/sql/Database.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AppDatabase.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hearts {

struct Hearts;

// One seat of a match as the statistics see it: the occupant's text ("ai_hard", "local",
// "human", "empty") and the seat index.
struct HeartsOccupant {
    std::string playerType;
    std::int64_t slot = 0;
};

// One seat in one round.
struct HeartsRoundStatistics {
    std::int64_t slot = 0;
    std::int64_t roundNumber = 0;
    std::int64_t score = 0;
    std::int64_t handsTaken = 0;
    bool shootToTheMoon = false;
    bool isDone = false;
    friend bool operator==(const HeartsRoundStatistics&, const HeartsRoundStatistics&) = default;
};

// A seat's total over one match's rounds.
struct SlotsTotalScore {
    std::int64_t playerSlot = 0;
    std::int64_t totalPoints = 0;
};

// The local seat of one match.
struct PlayerSlotAndMatchId {
    std::int64_t playerSlot = 0;
    std::string matchId;
};

// Hearts' statistics: the tables "heartsMatches", "heartsPlayers" and "heartsRounds", the
// writer of a running match and the figures of the local player's completed matches. Nothing
// here throws to its caller: the writer logs its failures, a query that fails answers nothing.
// The work blocks on the database: the save queue runs the writer on a worker, screens the
// queries.
//
// A match is won only by a sole lowest total; of equal totals the lower seat takes the better
// place; a completed round is won by the seat SQLite reports beside its lowest points.
struct HeartsDatabaseStatistics {
    // A completed round's lowest points and the seat reported with them.
    struct CustomRow {
        std::int64_t roundNumber = 0;
        std::int64_t playerSlot = 0;
        std::int64_t minPoints = 0;
    };

    using Game = Hearts;
    using Clock = std::chrono::system_clock;

    // The five named migrations, in order.
    static void registerMigrations(host::DatabaseMigrator& migrator);

    // Records a running match; seats in seat order, each answering its occupant text.
    template <typename SeatType>
    static host::Task<void> updateStatistics(HeartsCreateSessionMessageData creationData,
                                             HeartsGameConfiguration, std::vector<SeatType> playerSlots,
                                             platform::AppDatabase database) {
        std::vector<HeartsOccupant> occupants;
        for (std::size_t i = 0; i < playerSlots.size(); ++i) {
            occupants.push_back({playerSlots[i].analyticsName(), static_cast<std::int64_t>(i)});
        }
        recordMatch(creationData, occupants, database);
        co_return;
    }

    // The body of updateStatistics: only a running match is recorded.
    static void recordMatch(const HeartsCreateSessionMessageData& creationData,
                            const std::vector<HeartsOccupant>& occupants,
                            const platform::AppDatabase& database);

    // Per round that has a trade or a trick, one entry per seat, round-major; empty when the
    // stored rounds cannot be read.
    static std::vector<HeartsRoundStatistics> getStatistics(const HeartsScoreLedger& ledger,
                                                            const std::vector<HeartsOccupant>& occupants,
                                                            const platform::AppDatabase& database,
                                                            const host::UUID& matchId);

    static void updateDatabase(const platform::AppDatabase& database,
                               const std::vector<HeartsRoundStatistics>& stats,
                               const std::vector<HeartsOccupant>& occupants, const host::UUID& matchId,
                               bool isCompleted, Clock::time_point creationDate);

    // The match row and its seat rows in one transaction; throws the database's error.
    static void createMatch(const platform::AppDatabase& database, const host::UUID& matchId,
                            const std::vector<HeartsOccupant>& occupants, bool isCompleted,
                            Clock::time_point creationDate);

    // Figures of the local player's completed matches.
    static std::optional<std::int64_t> matchesPlayed(const platform::AppDatabase& database);
    static std::optional<std::int64_t> matchesWon(const platform::AppDatabase& database);
    static std::optional<float> winRate(const platform::AppDatabase& database);
    static std::optional<float> averageScore(const platform::AppDatabase& database);
    static std::optional<std::int64_t> lowestScore(const platform::AppDatabase& database);
    static std::optional<std::int64_t> highestScore(const platform::AppDatabase& database);
    // Matches finished in this place (0 is first).
    static std::optional<std::int64_t> matchesAtPlacement(const platform::AppDatabase& database,
                                                          std::int64_t place);
    static std::optional<std::int64_t> shootTheMoonCount(const platform::AppDatabase& database);
    static std::optional<std::int64_t> roundsPlayed(const platform::AppDatabase& database);
    static std::optional<std::int64_t> roundsWon(const platform::AppDatabase& database);
    static std::optional<std::int64_t> totalHandsTaken(const platform::AppDatabase& database);

    // Inside a read.
    static std::vector<host::UUID> completedMatchIds(host::Database& db);
    static std::vector<std::int64_t> localMatchTotals(host::Database& db);
};

} // namespace hearts
