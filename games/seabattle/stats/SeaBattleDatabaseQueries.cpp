#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "platform/foundation/CollectionUtilities.hpp"

namespace seabattle {

namespace {

using platform::AppDatabase;
using platform::EmberwickAIConfiguration;

constexpr const char* table = "seaBattleMatches";

// Row conditions over the table; "local" is the player of this device. Only finished
// matches count (see the header).
constexpr const char* played = R"((("playerWhite" = 'local' OR "playerBlack" = 'local') AND "winner" IS NOT NULL))";
constexpr const char* won =
    R"((("playerWhite" = 'local' AND "winner" = 'White') OR ("playerBlack" = 'local' AND "winner" = 'Black')))";
// Bound to the bot's occupant text twice.
constexpr const char* against = R"(("playerWhite" = ? OR "playerBlack" = ?))";

std::string aiOccupant(const EmberwickAIConfiguration& difficulty) {
    return "ai_" + difficulty.identifier();
}

std::int64_t count(host::Database& db, const std::string& where, const host::SqlArguments& arguments = {}) {
    return AppDatabase::countRows(db, table, where, arguments);
}

std::optional<std::int64_t> playedAgainst(const AppDatabase& database, const std::string& failureLine,
                                          const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return database.countOrLog(failureLine, table, std::string(played) + " AND " + against, {bot, bot});
}

// The local player's own column of each finished match: the White column where it played
// White, the Black one where it played Black (a row where it held both seats gives both).
std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> ownValues(host::Database& db, const char* whiteColumn,
                                                                          const char* blackColumn) {
    return {AppDatabase::integerColumn(db, table, whiteColumn, R"("playerWhite" = 'local' AND "winner" IS NOT NULL)"),
            AppDatabase::integerColumn(db, table, blackColumn, R"("playerBlack" = 'local' AND "winner" IS NOT NULL)")};
}

std::optional<std::int64_t> sideMean(const AppDatabase& database, const std::string& failureLine,
                                     const char* whiteColumn, const char* blackColumn) {
    return database.readOrLog(failureLine, [&](host::Database& db) {
        const auto [white, black] = ownValues(db, whiteColumn, blackColumn);
        return AppDatabase::combinedAverage(white, black);
    });
}

} // namespace

std::optional<std::int64_t> SeaBattleDatabaseStatistics::matchesPlayed(const AppDatabase& in) {
    return in.countOrLog("failed getting matched played", table, played);
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::easyMatchesPlayed(const AppDatabase& in) {
    return playedAgainst(in, "failed getting easy matched played", EmberwickAIConfiguration::easy());
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::mediumMatchesPlayed(const AppDatabase& in) {
    return playedAgainst(in, "failed getting medium matched played", EmberwickAIConfiguration::medium());
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::hardMatchesPlayed(const AppDatabase& in) {
    return playedAgainst(in, "failed getting hard matched played", EmberwickAIConfiguration::hard());
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::matchesWonTotal(const AppDatabase& in) {
    return in.countOrLog("failed getting total matches won", table, won);
}

std::optional<std::int64_t>
SeaBattleDatabaseStatistics::matchesWonOnDiffculty(const AppDatabase& in, const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return in.countOrLog("failed getting matches won on difficulty: " + difficulty.identifier(), table,
                      std::string(won) + " AND " + against, {bot, bot});
}

std::optional<float> SeaBattleDatabaseStatistics::matchesWinPercentage(const AppDatabase& in) {
    return in.readOrLog("failed getting total win percentage", [](host::Database& db) {
        const std::int64_t playedCount = count(db, played);
        return platform::integerPercentage(count(db, won), playedCount);
    });
}

std::optional<float>
SeaBattleDatabaseStatistics::matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                              const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return in.readOrLog("failed getting win percentage for difficulty: " + difficulty.identifier(),
                     [&](host::Database& db) {
                         const std::int64_t playedCount = count(db, std::string(played) + " AND " + against, {bot, bot});
                         return platform::integerPercentage(count(db, std::string(won) + " AND " + against, {bot, bot}), playedCount);
                     });
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::averageMisslesFiredPerMatch(const AppDatabase& in) {
    return sideMean(in, "failed getting average missiles fired per match", "missilesFiredWhite", "missilesFiredBlack");
}

std::optional<std::int64_t> SeaBattleDatabaseStatistics::averageMissilesHitPerMatch(const AppDatabase& in) {
    return sideMean(in, "failed getting average missiles hit per match", "missilesHitWhite", "missilesHitBlack");
}

std::optional<float> SeaBattleDatabaseStatistics::missilesHitPercentage(const AppDatabase& in) {
    return in.readOrLog("failed getting missiles hit percentage", [](host::Database& db) {
        const auto [firedWhite, firedBlack] = ownValues(db, "missilesFiredWhite", "missilesFiredBlack");
        const auto [hitWhite, hitBlack] = ownValues(db, "missilesHitWhite", "missilesHitBlack");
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
