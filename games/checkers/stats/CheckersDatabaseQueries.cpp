#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "platform/foundation/CollectionUtilities.hpp"

namespace checkers {

namespace {

using platform::AppDatabase;
using platform::EmberwickAIConfiguration;

constexpr const char* table = "checkersMatches";

// Row conditions over the table; "local" is the player of this device.
constexpr const char* played =
    R"((("playerWhite" = 'local' OR "playerBlack" = 'local') AND "winner" IS NOT NULL))";
constexpr const char* won =
    R"((("playerWhite" = 'local' AND "winner" = 'White') OR ("playerBlack" = 'local' AND "winner" = 'Black')))";
constexpr const char* drawn =
    R"((("playerWhite" = 'local' AND "winner" = 'Draw') OR ("playerBlack" = 'local' AND "winner" = 'Draw')))";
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

// The local player's own values of a figure: the white column where it played white, the
// black one where it played black.
std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> ownValues(host::Database& db,
                                                                          const std::string& figure) {
    return {AppDatabase::integerColumn(db, table, figure + "White",
                                       R"("playerWhite" = 'local' AND "winner" IS NOT NULL)"),
            AppDatabase::integerColumn(db, table, figure + "Black",
                                       R"("playerBlack" = 'local' AND "winner" IS NOT NULL)")};
}

std::optional<std::int64_t> averageOfOwn(const AppDatabase& database, const std::string& failureLine,
                                         const std::string& figure) {
    return database.readOrLog(failureLine, [&](host::Database& db) {
        const auto [white, black] = ownValues(db, figure);
        return AppDatabase::combinedAverage(white, black);
    });
}

std::optional<std::int64_t> sumOfOwn(const AppDatabase& database, const std::string& failureLine,
                                     const std::string& figure) {
    return database.readOrLog(failureLine, [&](host::Database& db) {
        const auto [white, black] = ownValues(db, figure);
        return AppDatabase::combinedSum(white, black);
    });
}

} // namespace

std::optional<std::int64_t> CheckersDatabaseStatistics::matchesPlayed(const AppDatabase& in) {
    return in.countOrLog("failed getting matched played", table, played);
}

std::optional<std::int64_t> CheckersDatabaseStatistics::easyMatchesPlayed(const AppDatabase& in) {
    return playedAgainst(in, "failed getting easy matched played", EmberwickAIConfiguration::easy());
}

std::optional<std::int64_t> CheckersDatabaseStatistics::mediumMatchesPlayed(const AppDatabase& in) {
    return playedAgainst(in, "failed getting medium matched played", EmberwickAIConfiguration::medium());
}

std::optional<std::int64_t> CheckersDatabaseStatistics::hardMatchesPlayed(const AppDatabase& in) {
    return playedAgainst(in, "failed getting hard matched played", EmberwickAIConfiguration::hard());
}

std::optional<std::int64_t> CheckersDatabaseStatistics::matchesWonTotal(const AppDatabase& in) {
    return in.countOrLog("failed getting total matches won", table, won);
}

std::optional<std::int64_t>
CheckersDatabaseStatistics::matchesWonOnDiffculty(const AppDatabase& in,
                                                  const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return in.countOrLog("failed getting matches won on difficulty: " + difficulty.identifier(), table,
                         std::string(won) + " AND " + against, {bot, bot});
}

std::optional<std::int64_t> CheckersDatabaseStatistics::matchesDrawTotal(const AppDatabase& in) {
    return in.countOrLog("failed getting total matches draw", table, drawn);
}

std::optional<std::int64_t>
CheckersDatabaseStatistics::matchesDrawOnDiffculty(const AppDatabase& in,
                                                   const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return in.countOrLog("failed getting matches draw on difficulty: " + difficulty.identifier(), table,
                         std::string(drawn) + " AND " + against, {bot, bot});
}

std::optional<float> CheckersDatabaseStatistics::matchesWinPercentage(const AppDatabase& in) {
    return in.readOrLog("failed getting total win percentage", [](host::Database& db) {
        return platform::integerPercentage(count(db, won), count(db, played));
    });
}

std::optional<float>
CheckersDatabaseStatistics::matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                             const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return in.readOrLog("failed getting win percentage for difficulty: " + difficulty.identifier(),
                        [&](host::Database& db) {
                            return platform::integerPercentage(
                                count(db, std::string(won) + " AND " + against, {bot, bot}),
                                count(db, std::string(played) + " AND " + against, {bot, bot}));
                        });
}

std::optional<std::int64_t> CheckersDatabaseStatistics::averageMovesPerMatch(const AppDatabase& in) {
    return averageOfOwn(in, "failed getting average moves per match", "moves");
}

std::optional<std::int64_t> CheckersDatabaseStatistics::averageCapturesPerMatch(const AppDatabase& in) {
    return averageOfOwn(in, "failed getting average captures per match", "captures");
}

std::optional<std::int64_t> CheckersDatabaseStatistics::averageCrownsPerMatch(const AppDatabase& in) {
    return averageOfOwn(in, "failed getting average crowns per match", "crowns");
}

std::optional<std::int64_t> CheckersDatabaseStatistics::doubleJumps(const AppDatabase& in) {
    return sumOfOwn(in, "failed getting double jumps", "doubleJumps");
}

std::optional<std::int64_t> CheckersDatabaseStatistics::tripleJumps(const AppDatabase& in) {
    return sumOfOwn(in, "failed getting triple jumps", "tripleJumps");
}

std::optional<std::int64_t> CheckersDatabaseStatistics::quadJumps(const AppDatabase& in) {
    return sumOfOwn(in, "failed getting quad jumps", "quadJumps");
}

} // namespace checkers
