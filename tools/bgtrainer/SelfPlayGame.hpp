#pragma once

#include "tools/bgtrainer/RaceEvaluator.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace bgtrainer {

// How a self-play game ended.
struct SelfPlayResult {
    bool finished = false; // false when the turn limit stopped it first
    bool lightWon = false;
    long moves = 0;
    // Light's value of the end: 1 or 0 when a side bore off its last piece; the race evaluator's
    // chance when the game stopped at a race.
    float lightValue = 0.0f;
    // The race the game stopped at, with the side to move next.
    std::optional<backgammon::BackgammonEncoding> race;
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
// With `races`, candidate races are rated by it instead of `policy`, and the game stops at the
// first race after a move (which `seen` does not hear), decided at the race evaluator's chance.
SelfPlayResult playGreedyGame(const host::DenseNetwork& policy, std::int64_t seed,
                              const std::function<void(const backgammon::BackgammonEvaluatorInputs&)>& seen,
                              const RaceEvaluator* races = nullptr);

} // namespace bgtrainer
