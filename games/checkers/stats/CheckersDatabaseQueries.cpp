#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "platform/contract/TwoSeatMatchStatistics.hpp"

namespace checkers {

namespace {

using platform::AppDatabase;
using platform::EmberwickAIConfiguration;

// Seat 0 plays white; "winner" holds the winning colour or "Draw".
constexpr platform::TwoSeatMatchStatistics matches{"checkersMatches", "playerWhite", "playerBlack",
                                                   "White",           "Black",       "Draw"};

std::optional<std::int64_t> averageOfOwn(const AppDatabase& in, const std::string& failureLine,
                                         const std::string& figure) {
    return matches.averageOfOwn(in, failureLine, figure + "White", figure + "Black");
}

std::optional<std::int64_t> sumOfOwn(const AppDatabase& in, const std::string& failureLine,
                                     const std::string& figure) {
    return matches.sumOfOwn(in, failureLine, figure + "White", figure + "Black");
}

} // namespace

std::optional<std::int64_t> CheckersDatabaseStatistics::matchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayed(in);
}

std::optional<std::int64_t> CheckersDatabaseStatistics::easyMatchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::easy());
}

std::optional<std::int64_t> CheckersDatabaseStatistics::mediumMatchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::medium());
}

std::optional<std::int64_t> CheckersDatabaseStatistics::hardMatchesPlayed(const AppDatabase& in) {
    return matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::hard());
}

std::optional<std::int64_t> CheckersDatabaseStatistics::matchesWonTotal(const AppDatabase& in) {
    return matches.matchesWonTotal(in);
}

std::optional<std::int64_t>
CheckersDatabaseStatistics::matchesWonOnDiffculty(const AppDatabase& in,
                                                  const EmberwickAIConfiguration& difficulty) {
    return matches.matchesWonOnDifficulty(in, difficulty);
}

std::optional<std::int64_t> CheckersDatabaseStatistics::matchesDrawTotal(const AppDatabase& in) {
    return matches.matchesDrawTotal(in);
}

std::optional<std::int64_t>
CheckersDatabaseStatistics::matchesDrawOnDiffculty(const AppDatabase& in,
                                                   const EmberwickAIConfiguration& difficulty) {
    return matches.matchesDrawOnDifficulty(in, difficulty);
}

std::optional<float> CheckersDatabaseStatistics::matchesWinPercentage(const AppDatabase& in) {
    return matches.matchesWinPercentage(in);
}

std::optional<float>
CheckersDatabaseStatistics::matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                             const EmberwickAIConfiguration& difficulty) {
    return matches.matchesWinPercentageByDifficulty(in, difficulty);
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
