#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include <exception>
#include <limits>

namespace reversi {

namespace {

using platform::AppDatabase;
using platform::EmberwickAIConfiguration;

// Row conditions over "reversiMatches"; "local" is the player of this device.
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
    auto row = db.fetchOne(R"(SELECT COUNT(*) AS "count" FROM "reversiMatches" WHERE )" + where, arguments);
    return row ? row->get<std::int64_t>("count") : 0;
}

std::optional<std::int64_t> countQuery(const AppDatabase& database, const std::string& failureLine,
                                       const std::string& where, const host::SqlArguments& arguments = {}) {
    return readOrLog(database, failureLine, [&](host::Database& db) { return count(db, where, arguments); });
}

std::string playedAgainst() {
    return std::string(played) + " AND " + against;
}

// Won over played, in single precision as the screens expect it.
float percentage(std::int64_t wonCount, std::int64_t playedCount) {
    if (wonCount == 0 || playedCount == 0)
        return 0;
    return static_cast<float>(wonCount) / static_cast<float>(playedCount) * 100.0f;
}

// The mean of the local player's own figure: the white column where it played white, the
// black one where it played black. Truncating integer division.
std::optional<std::int64_t> averageOfOwn(const AppDatabase& database, const std::string& failureLine,
                                         const char* whiteColumn, const char* blackColumn) {
    return readOrLog(database, failureLine, [&](host::Database& db) -> std::int64_t {
        std::int64_t total = 0;
        std::int64_t values = 0;
        auto add = [&](const char* column, const char* side) {
            const std::string sql = std::string("SELECT \"") + column +
                                    "\" AS \"value\" FROM \"reversiMatches\" WHERE \"" + side +
                                    "\" = 'local' AND \"winner\" IS NOT NULL";
            for (const host::Row& row : db.fetchAll(sql)) {
                if (__builtin_add_overflow(total, row.get<std::int64_t>("value"), &total)) {
                    throw std::overflow_error("sum does not fit 64 bits");
                }
                ++values;
            }
        };
        add(whiteColumn, "playerWhite");
        add(blackColumn, "playerBlack");
        return values == 0 ? 0 : total / values;
    });
}

} // namespace

std::optional<std::int64_t> ReversiDatabaseStatistics::matchesPlayed(const AppDatabase& in) {
    return countQuery(in, "failed getting matched played", played);
}

std::optional<std::int64_t> ReversiDatabaseStatistics::easyMatchesPlayed(const AppDatabase& in) {
    const std::string bot = aiOccupant(EmberwickAIConfiguration::easy());
    return countQuery(in, "failed getting easy matched played", playedAgainst(), {bot, bot});
}

std::optional<std::int64_t> ReversiDatabaseStatistics::mediumMatchesPlayed(const AppDatabase& in) {
    const std::string bot = aiOccupant(EmberwickAIConfiguration::medium());
    return countQuery(in, "failed getting medium matched played", playedAgainst(), {bot, bot});
}

std::optional<std::int64_t> ReversiDatabaseStatistics::hardMatchesPlayed(const AppDatabase& in) {
    const std::string bot = aiOccupant(EmberwickAIConfiguration::hard());
    return countQuery(in, "failed getting hard matched played", playedAgainst(), {bot, bot});
}

std::optional<std::int64_t> ReversiDatabaseStatistics::matchesWonTotal(const AppDatabase& in) {
    return countQuery(in, "failed getting total matches won", won);
}

std::optional<std::int64_t>
ReversiDatabaseStatistics::matchesWonOnDiffculty(const AppDatabase& in,
                                                 const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return countQuery(in, "failed getting matches won on difficulty: " + difficulty.identifier(),
                      std::string(won) + " AND " + against, {bot, bot});
}

std::optional<float> ReversiDatabaseStatistics::matchesWinPercentage(const AppDatabase& in) {
    return readOrLog(in, "failed getting total win percentage",
                     [](host::Database& db) { return percentage(count(db, won), count(db, played)); });
}

std::optional<float>
ReversiDatabaseStatistics::matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                            const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return readOrLog(in, "failed getting win percentage for difficulty: " + difficulty.identifier(),
                     [&](host::Database& db) {
                         return percentage(count(db, std::string(won) + " AND " + against, {bot, bot}),
                                           count(db, playedAgainst(), {bot, bot}));
                     });
}

std::optional<std::int64_t> ReversiDatabaseStatistics::matchesDrawTotal(const AppDatabase& in) {
    return countQuery(in, "failed getting total matches draw", drawn);
}

std::optional<std::int64_t>
ReversiDatabaseStatistics::matchesDrawOnDiffculty(const AppDatabase& in,
                                                  const EmberwickAIConfiguration& difficulty) {
    const std::string bot = aiOccupant(difficulty);
    return countQuery(in, "failed getting matches draw on difficulty: " + difficulty.identifier(),
                      std::string(drawn) + " AND " + against, {bot, bot});
}

std::optional<std::int64_t> ReversiDatabaseStatistics::averageScorePerMatch(const AppDatabase& in) {
    return averageOfOwn(in, "failed getting average score per match", "scoreWhite", "scoreBlack");
}

std::optional<std::int64_t> ReversiDatabaseStatistics::averageFlipsPerMatch(const AppDatabase& in) {
    return averageOfOwn(in, "failed getting average flips per match", "flipsWhite", "flipsBlack");
}

} // namespace reversi
