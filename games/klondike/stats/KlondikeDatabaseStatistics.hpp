#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "games/klondike/rules/KlondikeMessages.hpp"
#include "games/klondike/rules/KlondikePersistedData.hpp"
#include "games/klondike/stats/KlondikeDatabaseRecords.hpp"

#include "host/async/Task.hpp"
#include "host/json/Date.hpp"
#include "host/sql/Database.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AppDatabase.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace klondike {

struct Klondike;

// Klondike's statistics: one row per custom match, one per daily match, and the days won before
// the database existed; their migrations, writers and queries. Nothing here throws to its
// caller: a failed write is logged and skipped, a failed read answers nothing. Database work
// blocks: the save queue runs the writers on a worker, and screens run the queries there too.
struct KlondikeDatabaseStatistics {
    using Game = Klondike;
    using Clock = std::chrono::system_clock;

    // The four migrations; the last one imports the days of the player's record in the cloud
    // key-value store.
    static void registerMigrations(host::DatabaseMigrator& migrator);
    static void registerMigrations(host::DatabaseMigrator& migrator, KlondikePersonalBestStore record);

    // Copies the won days of the player's record into klondikeOldDailyMatches: each distinct day
    // once, and only days not there yet, so it may run again at any time (after the cloud store
    // has caught up, say) without duplicating rows. Returns the days added.
    static std::int64_t importOldDailyResults(const KlondikePersonalBestStore& record,
                                              const platform::AppDatabase& database);

    // The save queue's entry: the daily row for a daily difficulty, the custom row otherwise.
    // Seats play no part.
    template <typename SeatType>
    static host::Task<void>
    updateStatistics(KlondikeCreateSessionMessageData creationData, KlondikeGameConfiguration config,
                     std::vector<SeatType> playerSlots, platform::AppDatabase database) {
        (void)playerSlots;
        if (config.initialDifficulty.dayNumber()) {
            updateDailyMatch(creationData, config, database);
        } else {
            updateCustom(creationData, config, database);
        }
        co_return;
    }

    // Upserts the row of a running match: createdAt keeps the first write, every other column
    // takes the new values. Other creation data writes nothing. The row's time is the clock's when
    // the write runs, unless a time is given.
    static void updateCustom(const KlondikeCreateSessionMessageData& creationData,
                             const KlondikeGameConfiguration& config, const platform::AppDatabase& database,
                             std::optional<Clock::time_point> now = std::nullopt);
    // Requires a daily difficulty (a programming error otherwise).
    static void updateDailyMatch(const KlondikeCreateSessionMessageData& creationData,
                                 const KlondikeGameConfiguration& config,
                                 const platform::AppDatabase& database,
                                 std::optional<Clock::time_point> now = std::nullopt);

    // Custom figures over the matches of one draw mode; extremes, totals and means over the won
    // ones only. Nothing without a database or when the read fails.
    static std::optional<std::int64_t> customGamesWon(KlondikeGameMode gameMode,
                                                      const platform::AppDatabase& database);
    static std::optional<std::int64_t> customGamesPlayed(KlondikeGameMode gameMode,
                                                         const platform::AppDatabase& database);
    static std::optional<float> customWinPercentage(KlondikeGameMode gameMode,
                                                    const platform::AppDatabase& database);
    static std::optional<std::int64_t> customWinsWithoutUndo(KlondikeGameMode gameMode,
                                                             const platform::AppDatabase& database);
    static std::optional<std::int64_t> customFewestMoves(KlondikeGameMode gameMode,
                                                         const platform::AppDatabase& database);
    static std::optional<std::int64_t> customMostMoves(KlondikeGameMode gameMode,
                                                       const platform::AppDatabase& database);
    static std::optional<std::int64_t> customTotalMoves(KlondikeGameMode gameMode,
                                                        const platform::AppDatabase& database);
    static std::optional<float> customAverageMoves(KlondikeGameMode gameMode,
                                                   const platform::AppDatabase& database);
    static std::optional<double> customShortestTime(KlondikeGameMode gameMode,
                                                    const platform::AppDatabase& database);
    static std::optional<double> customLongestTime(KlondikeGameMode gameMode,
                                                   const platform::AppDatabase& database);
    static std::optional<double> customAverageTime(KlondikeGameMode gameMode,
                                                   const platform::AppDatabase& database);
    static std::optional<std::int64_t> customFewestDeckFlips(KlondikeGameMode gameMode,
                                                             const platform::AppDatabase& database);
    static std::optional<std::int64_t> customMostDeckFlips(KlondikeGameMode gameMode,
                                                           const platform::AppDatabase& database);
    static std::optional<std::int64_t> customTotalDeckFlips(KlondikeGameMode gameMode,
                                                            const platform::AppDatabase& database);
    static std::optional<float> customAverageDeckFlips(KlondikeGameMode gameMode,
                                                       const platform::AppDatabase& database);
    // Streaks of the days on which won matches were won (their last store); 0 without wins.
    static std::optional<std::int64_t> customCurrentStreak(KlondikeGameMode gameMode,
                                                           const platform::AppDatabase& database,
                                                           host::Date now = host::Date::now());
    static std::optional<std::int64_t> customBestStreak(KlondikeGameMode gameMode,
                                                        const platform::AppDatabase& database);

    // Daily figures; the days won before the database existed count in the counts, the
    // percentage and the streaks.
    static std::int64_t dailyGamesWon(const platform::AppDatabase& database);
    static std::int64_t dailyGamesPlayed(const platform::AppDatabase& database);
    static std::optional<float> dailyWinPercentage(const platform::AppDatabase& database);
    static std::optional<std::int64_t> dailyWinsWithoutUndo(const platform::AppDatabase& database);
    static std::optional<std::int64_t> dailyBestScore(const platform::AppDatabase& database);
    static std::optional<std::int64_t> dailyLowestScore(const platform::AppDatabase& database);
    static std::optional<std::int64_t> dailyTotalScore(const platform::AppDatabase& database);
    static std::optional<float> dailyAverageScore(const platform::AppDatabase& database);
    static std::optional<std::int64_t> dailyFewestMoves(const platform::AppDatabase& database);
    static std::optional<std::int64_t> dailyMostMoves(const platform::AppDatabase& database);
    // The moves of the won daily matches (the average is this over the games won); 0 before
    // the first win.
    static std::optional<std::int64_t> dailyTotalMoves(const platform::AppDatabase& database);
    static std::optional<float> dailyAverageMoves(const platform::AppDatabase& database);
    static std::optional<double> dailyShortestTime(const platform::AppDatabase& database);
    static std::optional<double> dailyLongestTime(const platform::AppDatabase& database);
    static std::optional<double> dailyAverageTime(const platform::AppDatabase& database);
    static std::optional<std::int64_t> dailyFewestDeckFlips(const platform::AppDatabase& database);
    static std::optional<std::int64_t> dailyMostDeckFlips(const platform::AppDatabase& database);
    static std::optional<std::int64_t> dailyTotalDeckFlips(const platform::AppDatabase& database);
    static std::optional<float> dailyAverageDeckFlips(const platform::AppDatabase& database);
    static std::int64_t dailyCurrentStreak(const platform::AppDatabase& database,
                                           host::Date now = host::Date::now());
    static std::int64_t dailyMaxStreak(const platform::AppDatabase& database);

    // Whether a daily match of the date's day was won (old days are not consulted).
    static bool hasCompletedDaily(host::Date date, const platform::AppDatabase& database);

    // Debug: one won row per date with random figures.
    static void createMockDailyMatches(const std::vector<host::Date>& dates,
                                       const platform::AppDatabase& database);
    static void createMockCustomMatches(const std::vector<host::Date>& dates,
                                        const platform::AppDatabase& database);

    // Streaks over day numbers in descending order (exposed for tests).
    static std::int64_t currentStreak(const std::vector<std::int64_t>& daysDescending, std::int64_t today);
    static std::int64_t bestStreak(const std::vector<std::int64_t>& daysDescending, bool repeatsBreakRun);

    // The row writers shared with the mock writers.
    static void upsert(host::Database& db, const DatabaseCustomMatch& row);
    static void upsert(host::Database& db, const DatabaseDailyMatch& row);
};

} // namespace klondike
