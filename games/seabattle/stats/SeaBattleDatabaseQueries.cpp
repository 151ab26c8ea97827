#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "platform/contract/TwoSeatMatchStatistics.hpp"
#include "platform/foundation/CollectionUtilities.hpp"

namespace seabattle {

namespace {

using platform::AppDatabase;
using platform::EmberwickAIConfiguration;

// Seat 0 is White. Only finished matches count (see the header); the sea battle has no draws.
constexpr platform::TwoSeatMatchStatistics matches{"seaBattleMatches", "playerWhite", "playerBlack",
                                                   "White",            "Black",       "Draw"};

std::optional<std::int64_t> sideMean(const AppDatabase& in, const std::string& failureLine,
                                     const char* whiteColumn, const char* blackColumn) {
    return matches.averageOfOwn(in, failureLine, whiteColumn, blackColumn);
}

} // namespace

std::optional<std::int64_t> SeaBattleDatabaseStatistics::matchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayed(in);
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::easyMatchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::easy());
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::mediumMatchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::medium());
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::hardMatchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::hard());
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::matchesWonTotal(const AppDatabase& in) {
    return matches.matchesWonTotal(in);
}

std::optional<std::int64_t>
SeaBattleDatabaseStatistics::matchesWonOnDiffculty(const AppDatabase& in, const EmberwickAIConfiguration& difficulty) {
    return matches.matchesWonOnDifficulty(in, difficulty);
}

std::optional<float> SeaBattleDatabaseStatistics::matchesWinPercentage(const AppDatabase& in) {
    return matches.matchesWinPercentage(in);
}

std::optional<float>
SeaBattleDatabaseStatistics::matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                              const EmberwickAIConfiguration& difficulty) {
    return matches.matchesWinPercentageByDifficulty(in, difficulty);
}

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
