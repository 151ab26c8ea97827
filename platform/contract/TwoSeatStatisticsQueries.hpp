/*
 * Gives a game's statistics type its static lifetime queries by forwarding each call to the table
 * constant of that type. It keeps no state: the template argument tells at compile time which
 * table is meant, and both the reading and the logging of failures lie in TwoSeatMatchStatistics.
 * An empty answer therefore means a failed read, while a table without finished matches still
 * answers a number, zero.
 */
#pragma once

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/TwoSeatMatchStatistics.hpp"

#include <cstdint>
#include <optional>

namespace platform {

// The lifetime queries every two-seat game's statistics answer, once: a game's statistics type
// derives from this with itself and names its table as `static constexpr TwoSeatMatchStatistics
// matches`. The names (misspellings included) are the ones the statistics pages call.
template <typename GameStatistics> struct TwoSeatStatisticsQueries {
    // The body is instantiated on first use, when the deriving type is complete, so it can name
    // that type's table although this base is set up earlier.
    static std::optional<std::int64_t> matchesPlayed(const AppDatabase& in) {
        return GameStatistics::matches.matchesPlayed(in);
    }
    // This query and the next two fix the difficulty, so that a page needs to pass only the
    // database.
    static std::optional<std::int64_t> easyMatchesPlayed(const AppDatabase& in) {
        return GameStatistics::matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::easy());
    }
    static std::optional<std::int64_t> mediumMatchesPlayed(const AppDatabase& in) {
        return GameStatistics::matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::medium());
    }
    static std::optional<std::int64_t> hardMatchesPlayed(const AppDatabase& in) {
        return GameStatistics::matches.matchesPlayedAgainst(in, EmberwickAIConfiguration::hard());
    }
    static std::optional<std::int64_t> matchesWonTotal(const AppDatabase& in) {
        return GameStatistics::matches.matchesWonTotal(in);
    }
    static std::optional<std::int64_t> matchesWonOnDiffculty(const AppDatabase& in,
                                                             const EmberwickAIConfiguration& difficulty) {
        return GameStatistics::matches.matchesWonOnDifficulty(in, difficulty);
    }
    // Three wins in four finished matches answer 75.
    static std::optional<float> matchesWinPercentage(const AppDatabase& in) {
        return GameStatistics::matches.matchesWinPercentage(in);
    }
    static std::optional<float> matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                                 const EmberwickAIConfiguration& difficulty) {
        return GameStatistics::matches.matchesWinPercentageByDifficulty(in, difficulty);
    }
    static std::optional<std::int64_t> matchesDrawTotal(const AppDatabase& in) {
        return GameStatistics::matches.matchesDrawTotal(in);
    }
    static std::optional<std::int64_t> matchesDrawOnDiffculty(const AppDatabase& in,
                                                              const EmberwickAIConfiguration& difficulty) {
        return GameStatistics::matches.matchesDrawOnDifficulty(in, difficulty);
    }
};

} // namespace platform
