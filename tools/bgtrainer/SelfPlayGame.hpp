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

// A board and the colour that moves next on it.
using SeenBoard = std::function<void(const backgammon::BackgammonBoardState&, backgammon::BackgammonColor)>;

// Plays one game in which each side takes the board that `policy` rates worst for the opponent,
// who moves next. The dice come from a generator seeded with `seed` alone. `seen` hears every
// position after a move that does not end the game, with the side to move next; it may change
// `policy`, and the next move reads the changed network. `candidate`, when given, hears every
// board a move was chosen from, in the move generator's order, before the choice.
SelfPlayResult playGreedyGame(const host::DenseNetwork& policy, std::int64_t seed, const SeenBoard& seen,
                              const SeenBoard& candidate = {});

// The same, `seen` hearing each position as the evaluator inputs from the side to move next.
SelfPlayResult playGreedyGame(const host::DenseNetwork& policy, std::int64_t seed,
                              const std::function<void(const backgammon::BackgammonEvaluatorInputs&)>& seen);

} // namespace bgtrainer
