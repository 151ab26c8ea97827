/*
 * Reads lifetime missile and ship figures for the local player out of the match table. Each mean
 * hands its pair of seat columns to one shared helper, while the hit percentage reads two column
 * pairs inside a single database read and divides their totals. A failed read is logged with the
 * line given by the query.
 */
#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "platform/foundation/CollectionUtilities.hpp"

namespace seabattle {

namespace {

const platform::TwoSeatMatchStatistics& matches = SeaBattleDatabaseStatistics::matches;

using platform::AppDatabase;

// The two columns must hold the same figure, White's first, because the seat taken by the local
// player decides which one counts for a match. With 20 fired as White and 31 as Black the mean is
// 25, cut down from 25.5.
std::optional<std::int64_t> sideMean(const AppDatabase& in, const std::string& failureLine,
                                     const char* whiteColumn, const char* blackColumn) {
    return matches.averageOfOwn(in, failureLine, whiteColumn, blackColumn);
}

} // namespace

std::optional<std::int64_t> SeaBattleDatabaseStatistics::averageMisslesFiredPerMatch(const AppDatabase& in) {
    return sideMean(in, "failed getting average missiles fired per match", "missilesFiredWhite", "missilesFiredBlack");
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::averageMissilesHitPerMatch(const AppDatabase& in) {
    return sideMean(in, "failed getting average missiles hit per match", "missilesHitWhite", "missilesHitBlack");
}

std::optional<float> SeaBattleDatabaseStatistics::missilesHitPercentage(const AppDatabase& in) {
    return in.readOrLog("failed getting missiles hit percentage", [](host::Database& db) {
        const auto [firedWhite, firedBlack] = matches.ownValues(db, "missilesFiredWhite", "missilesFiredBlack");
        const auto [hitWhite, hitBlack] = matches.ownValues(db, "missilesHitWhite", "missilesHitBlack");
        // Shots and hits are totalled over both seats before the one division, so a match with
        // many shots weighs more than a short one.
        const std::int64_t fired = AppDatabase::combinedSum(firedWhite, firedBlack);
        const std::int64_t hits = AppDatabase::combinedSum(hitWhite, hitBlack);
        return platform::integerPercentage(hits, fired);
    });
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::averageMissilesMissedPerMatch(const AppDatabase& in) {
    return sideMean(in, "failed getting average missiles missed per match", "missilesMissedWhite",
                    "missilesMissedBlack");
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::averageSunkenShipsPerMatch(const AppDatabase& in) {
    return sideMean(in, "failed getting average sunken ships per match", "shipsSunkWhite", "shipsSunkBlack");
}

} // namespace seabattle
