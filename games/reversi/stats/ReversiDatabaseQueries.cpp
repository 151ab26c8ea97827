#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "platform/contract/TwoSeatMatchStatistics.hpp"

namespace reversi {

namespace {

using platform::AppDatabase;
using platform::EmberwickAIConfiguration;

// "winner" holds the winning colour or "Draw".
constexpr platform::TwoSeatMatchStatistics matches{"reversiMatches", "playerWhite", "playerBlack",
                                                   "White",          "Black",       "Draw"};

} // namespace

std::optional<std::int64_t> ReversiDatabaseStatistics::matchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayed(in);
}

std::optional<std::int64_t> ReversiDatabaseStatistics::easyMatchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::easy());
}

std::optional<std::int64_t> ReversiDatabaseStatistics::mediumMatchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::medium());
}

std::optional<std::int64_t> ReversiDatabaseStatistics::hardMatchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::hard());
}

std::optional<std::int64_t> ReversiDatabaseStatistics::matchesWonTotal(const AppDatabase& in) {
    return matches.matchesWonTotal(in);
}

std::optional<std::int64_t>
ReversiDatabaseStatistics::matchesWonOnDiffculty(const AppDatabase& in,
                                                 const EmberwickAIConfiguration& difficulty) {
    return matches.matchesWonOnDifficulty(in, difficulty);
}

std::optional<float> ReversiDatabaseStatistics::matchesWinPercentage(const AppDatabase& in) {
    return matches.matchesWinPercentage(in);
}

std::optional<float>
ReversiDatabaseStatistics::matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                            const EmberwickAIConfiguration& difficulty) {
    return matches.matchesWinPercentageByDifficulty(in, difficulty);
}

std::optional<std::int64_t> ReversiDatabaseStatistics::matchesDrawTotal(const AppDatabase& in) {
    return matches.matchesDrawTotal(in);
}

std::optional<std::int64_t>
ReversiDatabaseStatistics::matchesDrawOnDiffculty(const AppDatabase& in,
                                                  const EmberwickAIConfiguration& difficulty) {
    return matches.matchesDrawOnDifficulty(in, difficulty);
}

std::optional<std::int64_t> ReversiDatabaseStatistics::averageScorePerMatch(const AppDatabase& in) {
    return matches.averageOfOwn(in, "failed getting average score per match", "scoreWhite", "scoreBlack");
}

std::optional<std::int64_t> ReversiDatabaseStatistics::averageFlipsPerMatch(const AppDatabase& in) {
    return matches.averageOfOwn(in, "failed getting average flips per match", "flipsWhite", "flipsBlack");
}

} // namespace reversi
