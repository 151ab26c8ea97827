#pragma once

#include "games/backgammon/rules/BackgammonGameConfiguration.hpp"
#include "games/backgammon/rules/BackgammonGameStateData.hpp"
#include "games/backgammon/rules/BackgammonRounds.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace backgammon {

// The counters of one colour in one round.
struct BackgammonPlayerStats {
    std::int64_t piecesCaptured = 0;
    std::int64_t piecesNested = 0;
    std::int64_t diceRolled = 0;
    std::int64_t doublesRolled = 0;
    std::int64_t passesForced = 0;
    std::int64_t rollsBlocked = 0;
    std::int64_t reentriesBlocked = 0;
    std::int64_t moves = 0;
    // The colour's running match total after its last action of the round.
    std::int64_t score = 0;
    std::int64_t doublingCubesAsked = 0;
    std::int64_t doublingCubesAccepted = 0;
    std::int64_t doublingCubesRejected = 0;
    // The colour won the round's opening roll.
    bool firstRoll = false;

    friend bool operator==(const BackgammonPlayerStats&, const BackgammonPlayerStats&) = default;
};

struct BackgammonRoundStatistics {
    BackgammonPlayerStats lightStatistics;
    BackgammonPlayerStats darkStatistics;
    // `none` while the round is in play.
    BackgammonEndingReason endingReason = BackgammonEndingReason::none;

    BackgammonPlayerStats& of(BackgammonColor color) {
        return color == BackgammonColor::light ? lightStatistics : darkStatistics;
    }
};

// What a match's action log says round by round, counted by walking the log once with the
// match's seeded dice. Undone moves count nowhere.
struct BackgammonGameStatistics {
    std::vector<BackgammonRoundStatistics> roundsStatistics;
    // The points needed to win.
    std::int64_t matchScore = 1;

    // Nothing for a log that does not replay with its seed (it came from outside).
    static std::optional<BackgammonGameStatistics> make(const BackgammonGameConfiguration& config,
                                                        const BackgammonGameStateData& data);
};

// "none", "lightSingleGame" ... as the round rows store them.
std::string_view caseName(BackgammonEndingReason reason);

} // namespace backgammon
