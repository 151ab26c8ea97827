/*
 * Averages the local player's own score and flips per match, handing matches.averageOfOwn the
 * white and black column names and the text for a failure.
 */
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

namespace reversi {

using platform::AppDatabase;

std::optional<std::int64_t> ReversiDatabaseStatistics::averageScorePerMatch(const AppDatabase& in) {
    return matches.averageOfOwn(in, "failed getting average score per match", "scoreWhite", "scoreBlack");
}

std::optional<std::int64_t> ReversiDatabaseStatistics::averageFlipsPerMatch(const AppDatabase& in) {
    return matches.averageOfOwn(in, "failed getting average flips per match", "flipsWhite", "flipsBlack");
}

} // namespace reversi
