#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/stats/ReversiMatch.hpp"

#include "platform/contract/TwoSeatMatchWriter.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

namespace reversi {

void ReversiDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator) {
    platform::registerTwoSeatMatchMigrations(
        migrator, matches, {"Create reversi matches", "2025-05-27 remove ai difficulty from reversi"},
        platform::figureColumns(reversiFigures));
}

void ReversiDatabaseStatistics::writeRunningMatch(const ReversiGameCreationData& creationData,
                                                  const std::string& whitePlayer,
                                                  const std::string& blackPlayer,
                                                  const platform::AppDatabase& database) {
    const auto* running = std::get_if<ReversiGameCreationData::runningGame>(&creationData.value);
    if (!running)
        return;
    std::string refusal;
    if (!ReversiMatchReferee::replayed(running->data.moves, &refusal)) {
        platform::logRefusedMatch(running->matchId, refusal);
        return;
    }
    ReversiGameStatistics stats;
    stats.replay(running->data.moves);
    updateDatabase(database, running->matchId, Clock::now(), whitePlayer, blackPlayer, stats);
}

void ReversiDatabaseStatistics::updateDatabase(const platform::AppDatabase& database,
                                               const host::UUID& matchId, Clock::time_point creationDate,
                                               const std::string& whitePlayer, const std::string& blackPlayer,
                                               const ReversiGameStatistics& stats) {
    platform::writeTwoSeatMatch(database, matches,
                                {matchId, creationDate, whitePlayer, blackPlayer,
                                 platform::figureValues(reversiFigures, stats), stats.winner});
}

void ReversiDatabaseStatistics::createMockMatch(Clock::time_point date,
                                                const platform::AppDatabase& database) {
    platform::PsuedoRandomNumberGenerator random;
    const auto difficulties = platform::EmberwickAIConfiguration::allCases();
    const std::string bot = platform::aiOccupant(*platform::randomElement(random, difficulties));
    const bool localIsWhite = platform::randomBool(random);
    ReversiGameStatistics stats;
    stats.scoreWhite = static_cast<int>(platform::randomInClosedRange(random, 0, 64));
    stats.scoreBlack = 64 - stats.scoreWhite;
    stats.flipsWhite = static_cast<int>(platform::randomInClosedRange(random, 1, 80));
    stats.flipsBlack = static_cast<int>(platform::randomInClosedRange(random, 1, 80));
    static const std::array<std::string, 3> winners{"White", "Black", "Draw"};
    stats.winner = *platform::randomElement(random, winners);
    updateDatabase(database, host::UUID::random(), date, localIsWhite ? "local" : bot,
                   localIsWhite ? bot : "local", stats);
}

} // namespace reversi
