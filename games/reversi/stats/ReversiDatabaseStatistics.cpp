/*
 * Turns a running match's creation data into the figures to store, and writes random finished
 * matches for debugging.
 */
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "games/reversi/rules/ReversiMatchReferee.hpp"

#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <array>

namespace reversi {

std::optional<ReversiDatabaseStatistics::RunningMatch>
ReversiDatabaseStatistics::runningMatch(const ReversiGameCreationData& creationData,
                                        const ReversiGameConfiguration&) {
    // Creation data of another kind, such as a new or restarted game, holds no moves to count and
    // gives nullopt.
    const auto* running = std::get_if<ReversiGameCreationData::runningGame>(&creationData.value);
    if (!running)
        return std::nullopt;
    std::string refusal;
    // The referee goes first, so figures are counted only from a record it accepted; a refusal is
    // logged with the match id.
    if (!ReversiMatchReferee::replayed(running->data.moves, &refusal)) {
        platform::logRefusedMatch(running->matchId, refusal);
        return std::nullopt;
    }
    ReversiGameStatistics stats;
    stats.replay(running->data.moves);
    return RunningMatch{running->matchId.uuidString(), stats};
}

void ReversiDatabaseStatistics::createMockMatch(Clock::time_point date,
                                                const platform::AppDatabase& database) {
    platform::PsuedoRandomNumberGenerator random;
    ReversiGameStatistics stats;
    // Only the scores depend on each other: white 20 leaves black 44. Flips and winner are drawn
    // independently.
    stats.scoreWhite = static_cast<int>(platform::randomInClosedRange(random, 0, 64));
    stats.scoreBlack = 64 - stats.scoreWhite;
    stats.flipsWhite = static_cast<int>(platform::randomInClosedRange(random, 1, 80));
    stats.flipsBlack = static_cast<int>(platform::randomInClosedRange(random, 1, 80));
    static const std::array<std::string, 3> winners{"White", "Black", "Draw"};
    stats.winner = *platform::randomElement(random, winners);
    writeMockMatch(date, database, stats);
}

} // namespace reversi
