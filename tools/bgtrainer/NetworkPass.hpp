#pragma once

#include "games/backgammon/rules/BackgammonColor.hpp"
#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bgtrainer {

// The evaluator network's output (the side to move's chance) for one input vector of the
// rules' evaluator inputs, of which it reads as many as it has inputs; fills the hidden
// activations, which training reads back.
float forward(const host::DenseNetwork& network, const float* x, std::vector<float>& hidden);

// The opening roll of a self-play game: one die each until they differ; the higher one's side
// moves first with both. Returns that side.
backgammon::BackgammonColor openingRoll(const std::function<int()>& die, int& d1, int& d2);

// A fresh evaluator network of `inputs` inputs (the first of the evaluator inputs) and `hidden`
// sigmoid units, every weight uniform in [-0.1, 0.1] from a generator seeded with `seed`.
host::DenseNetwork
randomNetwork(std::int64_t seed, int hidden,
              int inputs = static_cast<int>(backgammon::BackgammonEvaluatorInputs::basicCount));

// The network with `hidden` hidden units (at least as many as it has): the new units' input
// weights and biases are uniform in [-0.1, 0.1] from a generator seeded with `seed`, their output
// weights 0, so the wider network rates every position as the narrower one did.
host::DenseNetwork widenedNetwork(const host::DenseNetwork& network, int hidden, std::int64_t seed);

// The network reading `inputs` of the evaluator inputs (at least as many as it reads): the new
// inputs' weights are 0, so it rates every position as before until training gives them weight.
host::DenseNetwork withInputs(const host::DenseNetwork& network, int inputs);

// Trains the network towards `targets` (one per input vector of `inputs`, whole evaluator
// inputs laid out one after another) by stochastic gradient descent on the squared error: `epochs` passes,
// each in an order drawn from `seed`. `progress` hears each pass's root mean square error.
void fitToTargets(host::DenseNetwork& network, const std::vector<float>& inputs,
                  const std::vector<float>& targets, int epochs, float alpha, std::int64_t seed,
                  const std::function<void(int, double)>& progress = {});

// A fit's progress as lines for a trainer's log: "epoch N root mean square error E".
std::function<void(int, double)> epochLines(const std::function<void(const std::string&)>& say);

// Runs `work(i)` for i in [0, count) on the threads; each i is done once, in any order.
void inParallel(long count, int threads, const std::function<void(long)>& work);

// The seed of game g of a run: a non-negative number depending on the run's seed and g alone.
std::int64_t gameSeed(std::int64_t seed, long game);

} // namespace bgtrainer
