#pragma once

#include "games/backgammon/rules/BackgammonGameState.hpp"

#include <vector>

namespace backgammon {

// The fixed race strategy of the bear-off button and of every bot in a race: rearmost pieces
// first, then bearing off from the highest point, then coming home deepest, then the rearmost piece.
struct BackgammonAutoBearOff {
    // One legal move sequence of the roll for the colour, or empty when none qualifies.
    static std::vector<BackgammonMoveAction> nextMoveSequence(const BackgammonGameState& state,
                                                              BackgammonColor color);
};

} // namespace backgammon
