#pragma once

#include "host/ml/DenseNetwork.hpp"

#include <cstdint>
#include <vector>

namespace bgtrainer {

// The evaluator network's output (the side to move's chance) for one input vector of the
// rules' evaluator inputs; fills the hidden activations, which training reads back.
float forward(const host::DenseNetwork& network, const float* x, std::vector<float>& hidden);

// The seed of game g of a run: a non-negative number depending on the run's seed and g alone.
std::int64_t gameSeed(std::int64_t seed, long game);

} // namespace bgtrainer
