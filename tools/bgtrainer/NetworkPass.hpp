#pragma once

#include "games/backgammon/rules/BackgammonColor.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace bgtrainer {

// The evaluator network's output (the side to move's chance) for one input vector of the
// rules' evaluator inputs; fills the hidden activations, which training reads back.
float forward(const host::DenseNetwork& network, const float* x, std::vector<float>& hidden);

// The opening roll of a self-play game: one die each until they differ; the higher one's side
// moves first with both. Returns that side.
backgammon::BackgammonColor openingRoll(const std::function<int()>& die, int& d1, int& d2);

// The seed of game g of a run: a non-negative number depending on the run's seed and g alone.
std::int64_t gameSeed(std::int64_t seed, long game);

} // namespace bgtrainer
