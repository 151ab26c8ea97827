#pragma once

#include "games/checkers/rules/CheckersGameConfiguration.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"
#include "games/checkers/stats/CheckersMatch.hpp"

#include "platform/contract/TwoSeatGameStatistics.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace checkers {

struct Checkers;

// Checkers' statistics: the table "checkersMatches" with one row per match (see
// platform::TwoSeatGameStatistics), the lifetime queries of the player of this device and a
// generator of debug matches.
struct CheckersDatabaseStatistics
    : platform::TwoSeatGameStatistics<CheckersDatabaseStatistics, checkersMatchTable> {
    using Game = Checkers;

    // What updateStatistics writes: only a running match whose moves replay legally.
    static std::optional<RunningMatch> runningMatch(const CheckersCreateSessionMessageData& creationData,
                                                    const CheckersGameConfiguration& config);

    // Debug: random finished matches of the local player against a bot of random difficulty.
    static void createRandomMatch(Clock::time_point date, const platform::AppDatabase& database);
    // One match for today and each of the `dayCount` days before it.
    static void createRandomMatches(std::int64_t dayCount, const platform::AppDatabase& database);
    static void createRandomMatchesOnDates(const std::vector<Clock::time_point>& dates,
                                           const platform::AppDatabase& database);

    // Lifetime figures of the local player's finished matches.
    static constexpr Own averageMovesPerMatch{&matches, figureOfColumn(CheckersMatch::Columns::movesWhite),
                                              "failed getting average moves per match", Own::Kind::mean};
    static constexpr Own averageCapturesPerMatch{
        &matches, figureOfColumn(CheckersMatch::Columns::capturesWhite),
        "failed getting average captures per match", Own::Kind::mean};
    static constexpr Own averageCrownsPerMatch{&matches, figureOfColumn(CheckersMatch::Columns::crownsWhite),
                                               "failed getting average crowns per match", Own::Kind::mean};
    static constexpr Own doubleJumps{&matches, figureOfColumn(CheckersMatch::Columns::doubleJumpsWhite),
                                     "failed getting double jumps", Own::Kind::sum};
    static constexpr Own tripleJumps{&matches, figureOfColumn(CheckersMatch::Columns::tripleJumpsWhite),
                                     "failed getting triple jumps", Own::Kind::sum};
    static constexpr Own quadJumps{&matches, figureOfColumn(CheckersMatch::Columns::quadJumpsWhite),
                                   "failed getting quad jumps", Own::Kind::sum};
};

} // namespace checkers
