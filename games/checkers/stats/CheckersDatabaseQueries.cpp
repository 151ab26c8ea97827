#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include <exception>
#include <stdexcept>

namespace checkers {

namespace {

using platform::AppDatabase;
using platform::EmberwickAIConfiguration;

// Row conditions over "checkersMatches"; "local" is the player of this device.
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

// Runs one read access; a failure is logged with the query's line and gives nothing.
template <typename Body>
auto readOrLog(const AppDatabase& database, const std::string& failureLine, Body&& body)
    -> std::optional<decltype(body(std::declval<host::Database&>()))> {
    if (!database.dbQueue)
        return std::nullopt;
    try {
        return database.dbQueue->read(body);
    } catch (const std::exception& error) {
        platform::logMessage(failureLine + " (" + error.what() + ")", platform::LogCategory::statistics);
        return std::nullopt;
    }
}

std::int64_t count(host::Database& db, const std::string& where, const host::SqlArguments& arguments = {}) {
    auto row = db.fetchOne(R"(SELECT COUNT(*) AS "count" FROM "checkersMatches" WHERE )" + where, arguments);
    return row ? row->get<std::int64_t>("count") : 0;
}

std::optional<std::int64_t> countQuery(const AppDatabase& database, const std::string& failureLine,
                                       const std::string& where, const host::SqlArguments& arguments = {}) {
    return readOrLog(database, failureLine, [&](host::Database& db) { return count(db, where, arguments); });
}

std::optional<std::int64_t> playedAgainst(const AppDatabase& database, const std::string& failureLine,
                                          const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return countQuery(database, failureLine, std::string(played) + " AND " + against, {bot, bot});
}

float percentage(std::int64_t wonCount, std::int64_t playedCount) {
    if (wonCount == 0 || playedCount == 0)
        return 0;
    return static_cast<float>(wonCount) / static_cast<float>(playedCount) * 100.0f;
}

// The local player's own figures: the white column where it played white, the black one
// where it played black. Gives (sum, number of values).
std::pair<std::int64_t, std::int64_t> ownValues(host::Database& db, const std::string& figure) {
    std::int64_t total = 0;
    std::int64_t values = 0;
    for (const char* side : {"White", "Black"}) {
        const std::string sql = "SELECT \"" + figure + side +
                                "\" AS \"value\" FROM \"checkersMatches\" WHERE \"player" + side +
                                "\" = 'local' AND \"winner\" IS NOT NULL";
        for (const host::Row& row : db.fetchAll(sql)) {
            if (__builtin_add_overflow(total, row.get<std::int64_t>("value"), &total)) {
                throw std::overflow_error("sum does not fit 64 bits");
            }
            ++values;
        }
    }
    return {total, values};
}

std::optional<std::int64_t> averageOfOwn(const AppDatabase& database, const std::string& failureLine,
                                         const std::string& figure) {
    return readOrLog(database, failureLine, [&](host::Database& db) -> std::int64_t {
        const auto [total, values] = ownValues(db, figure);
        return values == 0 ? 0 : total / values;
    });
}

std::optional<std::int64_t> sumOfOwn(const AppDatabase& database, const std::string& failureLine,
                                     const std::string& figure) {
    return readOrLog(database, failureLine, [&](host::Database& db) { return ownValues(db, figure).first; });
}

} // namespace

std::optional<std::int64_t> CheckersDatabaseStatistics::matchesPlayed(const AppDatabase& in) {
    return countQuery(in, "failed getting matched played", played);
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
    return countQuery(in, "failed getting total matches won", won);
}

std::optional<std::int64_t>
CheckersDatabaseStatistics::matchesWonOnDiffculty(const AppDatabase& in,
                                                  const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return countQuery(in, "failed getting matches won on difficulty: " + difficulty.identifier(),
                      std::string(won) + " AND " + against, {bot, bot});
}

std::optional<std::int64_t> CheckersDatabaseStatistics::matchesDrawTotal(const AppDatabase& in) {
    return countQuery(in, "failed getting total matches draw", drawn);
}

std::optional<std::int64_t>
CheckersDatabaseStatistics::matchesDrawOnDiffculty(const AppDatabase& in,
                                                   const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return countQuery(in, "failed getting matches draw on difficulty: " + difficulty.identifier(),
                      std::string(drawn) + " AND " + against, {bot, bot});
}

std::optional<float> CheckersDatabaseStatistics::matchesWinPercentage(const AppDatabase& in) {
    return readOrLog(in, "failed getting total win percentage",
                     [](host::Database& db) { return percentage(count(db, won), count(db, played)); });
}

std::optional<float>
CheckersDatabaseStatistics::matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                             const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return readOrLog(in, "failed getting win percentage for difficulty: " + difficulty.identifier(),
                     [&](host::Database& db) {
                         return percentage(count(db, std::string(won) + " AND " + against, {bot, bot}),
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
