#pragma once

#include "games/reversi/rules/ReversiGameConfiguration.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"
#include "games/reversi/stats/ReversiMatch.hpp"

#include "platform/contract/TwoSeatGameStatistics.hpp"

#include <optional>
#include <string>

namespace reversi {

struct Reversi;

// Reversi's statistics: the table "reversiMatches" with one row per match (see
// platform::TwoSeatGameStatistics) and the lifetime queries of the player of this device.
struct ReversiDatabaseStatistics
    : platform::TwoSeatGameStatistics<ReversiDatabaseStatistics, reversiMatchTable> {
    using Game = Reversi;

    // What updateStatistics writes: only a running match whose record replays legally.
    static std::optional<RunningMatch> runningMatch(const ReversiGameCreationData& creationData,
                                                    const ReversiGameConfiguration& config);

    // Debug: one random finished match against a bot of random difficulty, created at `date`.
    static void createMockMatch(Clock::time_point date, const platform::AppDatabase& database);

    // Lifetime figures of the local player's finished matches.
    static constexpr Own averageScorePerMatch{&matches, "score", "failed getting average score per match",
                                              Own::Kind::mean};
    static constexpr Own averageFlipsPerMatch{&matches, "flips", "failed getting average flips per match",
                                              Own::Kind::mean};
};

} // namespace reversi
