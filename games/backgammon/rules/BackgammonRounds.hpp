#pragma once

#include "games/backgammon/rules/BackgammonColor.hpp"
#include "games/backgammon/rules/BackgammonDoublingCube.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace backgammon {

// How the current round ended, if it did.
enum class BackgammonEndingReason : std::uint8_t {
    none,
    lightSingleGame,
    darkSingleGame,
    lightGammon,
    darkGammon,
    lightBackgammon,
    darkBackgammon,
    lightForfeitedByCube,
    darkForfeitedByCube,
};

inline constexpr std::array<BackgammonEndingReason, 9> allEndingReasons{
    BackgammonEndingReason::none,
    BackgammonEndingReason::lightSingleGame,
    BackgammonEndingReason::darkSingleGame,
    BackgammonEndingReason::lightGammon,
    BackgammonEndingReason::darkGammon,
    BackgammonEndingReason::lightBackgammon,
    BackgammonEndingReason::darkBackgammon,
    BackgammonEndingReason::lightForfeitedByCube,
    BackgammonEndingReason::darkForfeitedByCube};

// The colour that won the round; light for `none` is never asked.
BackgammonColor winner(BackgammonEndingReason reason);
// 1 for a single game or a refused double, 2 for a gammon, 3 for a backgammon, 0 for none.
int scoreMultiplier(BackgammonEndingReason reason);

// The scores of the finished rounds and each colour's total.
struct BackgammonRounds {
    struct BackgammonRoundResult {
        int round = 0;
        BackgammonColor color = BackgammonColor::light;
        int score = 0;
    };

    std::vector<std::vector<BackgammonRoundResult>> rounds;
    std::vector<int> totals;

    BackgammonRounds appendingRound(const std::vector<BackgammonRoundResult>& results) const;
    int total(BackgammonColor color) const;
    static std::vector<BackgammonRoundResult> resultsOfRound(BackgammonEndingReason reason, int round,
                                                             BackgammonCubeValue cubeValue);
};

} // namespace backgammon
