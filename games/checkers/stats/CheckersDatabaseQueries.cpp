/*
 * Answers the lifetime questions about the local player's own play. Each query passes a failure
 * line and a figure's name without its colour to one of two helpers, which name both colours'
 * columns and hand the work to the shared two-seat statistics. Averages and sums differ just in
 * the helper they pick. No query touches SQL or the result itself, so an empty optional from the
 * shared layer reaches the caller unchanged.
 */
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

namespace checkers {

namespace {

const platform::TwoSeatMatchStatistics& matches = CheckersDatabaseStatistics::matches;

using platform::AppDatabase;

// The suffixes must match the column names letter for letter: "moves" becomes "movesWhite" and
// "movesBlack".
std::optional<std::int64_t> averageOfOwn(const AppDatabase& in, const std::string& failureLine,
                                         const std::string& figure) {
    return matches.averageOfOwn(in, failureLine, figure + "White", figure + "Black");
}

std::optional<std::int64_t> sumOfOwn(const AppDatabase& in, const std::string& failureLine,
                                     const std::string& figure) {
    return matches.sumOfOwn(in, failureLine, figure + "White", figure + "Black");
}

} // namespace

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
