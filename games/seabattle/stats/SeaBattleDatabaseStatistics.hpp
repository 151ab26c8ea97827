#pragma once

#include "games/seabattle/rules/SeaBattleConfiguration.hpp"
#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"
#include "games/seabattle/stats/SeaBattleMatch.hpp"

#include "platform/contract/TwoSeatGameStatistics.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace seabattle {

struct SeaBattle;

// The sea battle's statistics: the table "seaBattleMatches" with one row per match (see
// platform::TwoSeatGameStatistics) and the lifetime figures of the player of this device.
// Without an open database every call returns at once, silently.
//
// Which rows count: every figure, counts, percentages and means alike, is taken over the
// local player's finished matches only (a winner recorded). A row is rewritten at every save
// while its match runs, so an unfinished row holds half a match (or an abandoned one); counting
// it in a mean but not in the number of matches played would make the figures disagree.
struct SeaBattleDatabaseStatistics
    : platform::TwoSeatGameStatistics<SeaBattleDatabaseStatistics, seaBattleMatchTable> {
    using Game = SeaBattle;

    // What updateStatistics writes: the match's figures from its boards. A snapshot that is no
    // match is logged and not written.
    static std::optional<RunningMatch> runningMatch(const SeaBattleCreateSessionMessageData& creationData,
                                                    const SeaBattleConfiguration& config);

    // Debug data for the statistics screens.
    static SeaBattleGameStatistics randomSample();
    static void insertSampleMatch(Clock::time_point date, const platform::AppDatabase& database);
    // Today and each of the `days` days before it (negative days write nothing).
    static void insertSampleMatches(std::int64_t days, const platform::AppDatabase& database);
    // `date`'s time of day `days` calendar days earlier in the local time zone; nothing for a
    // date that cannot be formed.
    static std::optional<Clock::time_point> calendarDaysBefore(Clock::time_point date, std::int64_t days);
    static void insertSampleMatches(const std::vector<std::optional<Clock::time_point>>& dates,
                                    const platform::AppDatabase& database);

    // Lifetime figures of the local player's finished matches.
    static constexpr Own averageMisslesFiredPerMatch{
        &matches, "missilesFired", "failed getting average missiles fired per match", Own::Kind::mean};
    static constexpr Own averageMissilesHitPerMatch{
        &matches, "missilesHit", "failed getting average missiles hit per match", Own::Kind::mean};
    static std::optional<float> missilesHitPercentage(const platform::AppDatabase& in);
    static constexpr Own averageMissilesMissedPerMatch{
        &matches, "missilesMissed", "failed getting average missiles missed per match", Own::Kind::mean};
    static constexpr Own averageSunkenShipsPerMatch{
        &matches, "shipsSunk", "failed getting average sunken ships per match", Own::Kind::mean};
};

} // namespace seabattle
