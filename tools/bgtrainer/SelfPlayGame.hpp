#pragma once

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <cstdint>
#include <functional>

namespace bgtrainer {

// How a self-play game ended.
struct SelfPlayResult {
    bool finished = false; // false when the turn limit stopped it first
    bool lightWon = false;
    long moves = 0;
};

// Plays one game in which each side takes the board that `policy` rates worst for the opponent,
// who moves next. The dice come from a generator seeded with `seed` alone. `seen` hears every
// position after a move that does not end the game, from the side to move next; it may change
// `policy`, and the next move reads the changed network.
SelfPlayResult playGreedyGame(const host::DenseNetwork& policy, std::int64_t seed,
                              const std::function<void(const backgammon::BackgammonEvaluatorInputs&)>& seen);

} // namespace bgtrainer
