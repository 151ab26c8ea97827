#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "games/reversi/rules/ReversiMatchReferee.hpp"

#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <array>

namespace reversi {

void ReversiDatabaseStatistics::writeRunningMatch(const ReversiGameCreationData& creationData,
                                                  const ReversiGameConfiguration&,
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

void ReversiDatabaseStatistics::createMockMatch(Clock::time_point date,
                                                const platform::AppDatabase& database) {
    platform::PsuedoRandomNumberGenerator random;
    ReversiGameStatistics stats;
    stats.scoreWhite = static_cast<int>(platform::randomInClosedRange(random, 0, 64));
    stats.scoreBlack = 64 - stats.scoreWhite;
    stats.flipsWhite = static_cast<int>(platform::randomInClosedRange(random, 1, 80));
    stats.flipsBlack = static_cast<int>(platform::randomInClosedRange(random, 1, 80));
    static const std::array<std::string, 3> winners{"White", "Black", "Draw"};
    stats.winner = *platform::randomElement(random, winners);
    writeMockMatch(date, database, stats);
}

} // namespace reversi
