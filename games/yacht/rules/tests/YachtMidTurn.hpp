#pragma once

#include "games/yacht/rules/YachtGameState.hpp"

namespace yacht::testing {

// Two seats, round 3, seat 1 after one throw: dice 3 3 3 5 5, die 0 locked; seat 1 has ones,
// seat 0 sixes.
inline YachtGameState midTurn() {
    YachtGameState state(12, 2, 3);
    state.currentRound = 3;
    state.currentPlayer = 1;
    state.currentThrowsLeft = 2;
    state.updateDice({{0, 3, true}, {1, 3, false}, {2, 3, false}, {3, 5, false}, {4, 5, false}});
    state.setScore(1, YachtCategory::ones, 2);
    state.setScore(0, YachtCategory::sixes, 18);
    return state;
}

} // namespace yacht::testing
