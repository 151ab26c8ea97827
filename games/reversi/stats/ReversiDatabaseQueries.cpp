#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "platform/foundation/CollectionUtilities.hpp"

namespace reversi {

namespace {

using platform::AppDatabase;
using platform::EmberwickAIConfiguration;

constexpr const char* table = "reversiMatches";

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

std::string playedAgainst() {
    return std::string(played) + " AND " + against;
}

// The mean of the local player's own figure: the white column where it played white, the
// black one where it played black. Truncating integer division.
std::optional<std::int64_t> averageOfOwn(const AppDatabase& database, const std::string& failureLine,
                                         const char* whiteColumn, const char* blackColumn) {
    return database.readOrLog(failureLine, [&](host::Database& db) {
        return AppDatabase::combinedAverage(
            AppDatabase::integerColumn(db, table, whiteColumn,
                                       R"("playerWhite" = 'local' AND "winner" IS NOT NULL)"),
            AppDatabase::integerColumn(db, table, blackColumn,
                                       R"("playerBlack" = 'local' AND "winner" IS NOT NULL)"));
    });
}

} // namespace

std::optional<std::int64_t> ReversiDatabaseStatistics::matchesPlayed(const AppDatabase& in) {
    return in.countOrLog("failed getting matched played", table, played);
}

std::optional<std::int64_t> ReversiDatabaseStatistics::easyMatchesPlayed(const AppDatabase& in) {
    const std::string bot = aiOccupant(EmberwickAIConfiguration::easy());
    return in.countOrLog("failed getting easy matched played", table, playedAgainst(), {bot, bot});
}

std::optional<std::int64_t> ReversiDatabaseStatistics::mediumMatchesPlayed(const AppDatabase& in) {
    const std::string bot = aiOccupant(EmberwickAIConfiguration::medium());
    return in.countOrLog("failed getting medium matched played", table, playedAgainst(), {bot, bot});
}

std::optional<std::int64_t> ReversiDatabaseStatistics::hardMatchesPlayed(const AppDatabase& in) {
    const std::string bot = aiOccupant(EmberwickAIConfiguration::hard());
    return in.countOrLog("failed getting hard matched played", table, playedAgainst(), {bot, bot});
}

std::optional<std::int64_t> ReversiDatabaseStatistics::matchesWonTotal(const AppDatabase& in) {
    return in.countOrLog("failed getting total matches won", table, won);
}

std::optional<std::int64_t>
ReversiDatabaseStatistics::matchesWonOnDiffculty(const AppDatabase& in,
                                                 const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return in.countOrLog("failed getting matches won on difficulty: " + difficulty.identifier(), table,
                         std::string(won) + " AND " + against, {bot, bot});
}

std::optional<float> ReversiDatabaseStatistics::matchesWinPercentage(const AppDatabase& in) {
    return in.readOrLog("failed getting total win percentage", [](host::Database& db) {
        return platform::integerPercentage(count(db, won), count(db, played));
    });
}

std::optional<float>
ReversiDatabaseStatistics::matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                            const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return in.readOrLog(
        "failed getting win percentage for difficulty: " + difficulty.identifier(), [&](host::Database& db) {
            return platform::integerPercentage(count(db, std::string(won) + " AND " + against, {bot, bot}),
                                               count(db, playedAgainst(), {bot, bot}));
        });
}

std::optional<std::int64_t> ReversiDatabaseStatistics::matchesDrawTotal(const AppDatabase& in) {
    return in.countOrLog("failed getting total matches draw", table, drawn);
}

std::optional<std::int64_t>
ReversiDatabaseStatistics::matchesDrawOnDiffculty(const AppDatabase& in,
                                                  const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return in.countOrLog("failed getting matches draw on difficulty: " + difficulty.identifier(), table,
                         std::string(drawn) + " AND " + against, {bot, bot});
}

std::optional<std::int64_t> ReversiDatabaseStatistics::averageScorePerMatch(const AppDatabase& in) {
    return averageOfOwn(in, "failed getting average score per match", "scoreWhite", "scoreBlack");
}

std::optional<std::int64_t> ReversiDatabaseStatistics::averageFlipsPerMatch(const AppDatabase& in) {
    return averageOfOwn(in, "failed getting average flips per match", "flipsWhite", "flipsBlack");
}

} // namespace reversi
