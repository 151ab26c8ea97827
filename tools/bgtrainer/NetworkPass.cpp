/*
 * Holds the arithmetic shared by the trainers: running a network of one hidden layer and one
 * output, creating or enlarging such a network, fitting it to targets, and spreading numbered work
 * over threads. The functions that touch weights rely on one layout, in which the weight from
 * input i to hidden unit o sits at i * h + o. Randomness comes from seeded generators, so the
 * order of draws is part of the result. forward leaves the hidden activations in the caller's
 * buffer, and fitToTargets needs them for its backward step.
 */
#include "tools/bgtrainer/NetworkPass.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"

#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <sstream>
#include <thread>

namespace bgtrainer {

namespace {

float sigmoid(float x) {
    return 1.0f / (1.0f + std::exp(-x));
}

// Works on unsigned numbers because the sum and products are meant to wrap around 64 bits, which
// signed arithmetic does not allow.
std::uint64_t splitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

} // namespace

// The game number is mixed before it meets the seed. A plain exclusive-or would give seed 1, game
// 0 and seed 0, game 1 the same value. A negative game number is accepted too, as the cast wraps
// it; distill uses -1. The final shift clears the top bit, so the cast back to signed cannot turn
// negative.
std::int64_t gameSeed(std::int64_t seed, long game) {
    // The generator treats s and -s alike, so the seed is kept non-negative.
    const auto mixed =
        splitMix(static_cast<std::uint64_t>(seed) ^ splitMix(static_cast<std::uint64_t>(game)));
    return static_cast<std::int64_t>(mixed >> 1);
}

// The first die is light's and the second dark's: 3 and 5 let dark begin. Equal dice are both
// thrown again, so each tie uses up two more numbers of the game's dice stream.
backgammon::BackgammonColor openingRoll(const std::function<int()>& die, int& d1, int& d2) {
    do {
        d1 = die();
        d2 = die();
    } while (d1 == d2);
    return d2 > d1 ? backgammon::BackgammonColor::dark : backgammon::BackgammonColor::light;
}

float forward(const host::DenseNetwork& network, const float* x, std::vector<float>& hidden) {
    const auto& l1 = network.layers()[0];
    const auto& l2 = network.layers()[1];
    const auto h = static_cast<std::size_t>(l1.outputs);
    const auto inputCount = static_cast<std::size_t>(l1.inputs);
    // hidden first gathers each unit's weighted sum, starting from its bias, and is turned into
    // activations in the second loop. assign also sets the size, so a buffer can be reused from
    // call to call.
    hidden.assign(l1.biases.begin(), l1.biases.end());
    for (std::size_t i = 0; i < inputCount; ++i) {
        const float xi = x[i];
        // A zero input adds nothing to any unit, so its whole row is skipped without changing the
        // result.
        if (xi == 0.0f)
            continue;
        const float* row = l1.weights.data() + i * h;
        for (std::size_t o = 0; o < h; ++o)
            hidden[o] += xi * row[o];
    }
    float out = l2.biases[0];
    for (std::size_t o = 0; o < h; ++o) {
        hidden[o] = sigmoid(hidden[o]);
        out += hidden[o] * l2.weights[o];
    }
    return sigmoid(out);
}

// Draws run in a fixed order: hidden weights, hidden biases, output weights, output bias.
// Reordering them would give another network for the same seed.
host::DenseNetwork randomNetwork(std::int64_t seed, int hidden, int inputs) {
    const auto inputCount = static_cast<std::size_t>(inputs);
    platform::SeededRandomNumberGenerator random(seed);
    const auto uniform = [&] {
        return static_cast<float>(platform::randomUnitDouble(random) * 0.2 - 0.1);
    };
    host::DenseNetwork::Layer l1{
        static_cast<int>(inputCount), hidden, host::DenseNetwork::Activation::sigmoid, {}, {}};
    host::DenseNetwork::Layer l2{hidden, 1, host::DenseNetwork::Activation::sigmoid, {}, {}};
    l1.weights.resize(inputCount * static_cast<std::size_t>(hidden));
    for (auto& w : l1.weights)
        w = uniform();
    l1.biases.resize(static_cast<std::size_t>(hidden));
    for (auto& b : l1.biases)
        b = uniform();
    l2.weights.resize(static_cast<std::size_t>(hidden));
    for (auto& w : l2.weights)
        w = uniform();
    l2.biases = {uniform()};
    return host::DenseNetwork({l1, l2});
}

host::DenseNetwork widenedNetwork(const host::DenseNetwork& network, int hidden, std::int64_t seed) {
    const auto& from1 = network.layers()[0];
    const auto& from2 = network.layers()[1];
    const auto oldH = static_cast<std::size_t>(from1.outputs);
    // A request for fewer units than the network has leaves the width as it is.
    const auto newH = std::max(oldH, static_cast<std::size_t>(hidden));
    const auto inputs = static_cast<std::size_t>(from1.inputs);
    platform::SeededRandomNumberGenerator random(seed);
    const auto uniform = [&] {
        return static_cast<float>(platform::randomUnitDouble(random) * 0.2 - 0.1);
    };
    host::DenseNetwork::Layer l1{from1.inputs, static_cast<int>(newH), from1.activation, {}, {}};
    host::DenseNetwork::Layer l2{static_cast<int>(newH), 1, from2.activation, {}, from2.biases};
    l1.weights.resize(inputs * newH);
    // Widening changes the length of every row, so weights move to new indices. Going from 2 units
    // to 3, the weight of input 1 to unit 0 moves from index 2 to index 3, and index 2 takes a
    // fresh weight of input 0.
    for (std::size_t i = 0; i < inputs; ++i) {
        for (std::size_t o = 0; o < newH; ++o)
            l1.weights[i * newH + o] = o < oldH ? from1.weights[i * oldH + o] : uniform();
    }
    l1.biases = from1.biases;
    l2.weights = from2.weights;
    for (std::size_t o = oldH; o < newH; ++o) {
        l1.biases.push_back(uniform());
        // At 0 the new unit does not affect the output, but training can still reach it: a step
        // changes this weight by dv times the unit's activation, and after that the unit's input
        // weights begin to move as well. Their random start keeps the new units from all learning
        // the same thing.
        l2.weights.push_back(0.0f);
    }
    return host::DenseNetwork({l1, l2});
}

host::DenseNetwork withInputs(const host::DenseNetwork& network, int inputs) {
    auto layers = network.layers();
    auto& l1 = layers[0];
    // Never narrows: a count no larger than the present one returns an unchanged copy.
    if (inputs <= l1.inputs)
        return network;
    // Weights are stored input by input, each a row of the hidden units.
    l1.weights.resize(static_cast<std::size_t>(inputs) * static_cast<std::size_t>(l1.outputs), 0.0f);
    l1.inputs = inputs;
    return host::DenseNetwork(std::move(layers));
}

void fitToTargets(host::DenseNetwork& network, const std::vector<float>& inputs,
                  const std::vector<float>& targets, int epochs, float alpha, std::int64_t seed,
                  const std::function<void(int, double)>& progress) {
    // Samples are spaced by the full evaluator input count even when the network reads fewer, so
    // stepping by l1.inputs would land inside another sample.
    constexpr std::size_t stride = backgammon::BackgammonEvaluatorInputs::count;
    auto& layers = network.mutableLayers();
    auto& l1 = layers[0];
    auto& l2 = layers[1];
    const auto h = static_cast<std::size_t>(l1.outputs);
    const auto inputCount = static_cast<std::size_t>(l1.inputs);
    std::vector<float> hidden, dh(h);
    // The order is made once, and every epoch shuffles what the one before left, so an epoch's
    // order depends on all earlier draws.
    std::vector<std::size_t> order(targets.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    platform::SeededRandomNumberGenerator random(seed);
    for (int epoch = 0; epoch < epochs; ++epoch) {
        // Fisher-Yates with the run's generator.
        for (std::size_t i = order.size(); i > 1; --i) {
            std::swap(order[i - 1], order[static_cast<std::size_t>(platform::randomBelow(random, i))]);
        }
        double squares = 0.0;
        for (const std::size_t k : order) {
            const float* x = inputs.data() + k * stride;
            const float out = forward(network, x, hidden);
            const float delta = targets[k] - out;
            // Errors are taken before each sample's own update, while the weights keep moving. The
            // reported figure is thus a running one over the pass, not the error of the weights it
            // ends with.
            squares += static_cast<double>(delta) * delta;
            // The error scaled by the slope of the output sigmoid. With alpha 0.1, target 1 and
            // output 0.5 it is 0.1 * 0.5 * 0.5 * 0.5 = 0.0125.
            const float dv = alpha * delta * out * (1.0f - out);
            for (std::size_t o = 0; o < h; ++o) {
                // Must come before the next line: the error is passed back through the output
                // weight that produced this output, not the updated one.
                dh[o] = dv * l2.weights[o] * hidden[o] * (1.0f - hidden[o]);
                l2.weights[o] += dv * hidden[o];
                l1.biases[o] += dh[o];
            }
            l2.biases[0] += dv;
            for (std::size_t i = 0; i < inputCount; ++i) {
                const float xi = x[i];
                if (xi == 0.0f)
                    continue;
                float* row = l1.weights.data() + i * h;
                for (std::size_t o = 0; o < h; ++o)
                    row[o] += xi * dh[o];
            }
        }
        // With no samples the divisor is held at 1, so the error reads 0 instead of dividing by
        // zero.
        if (progress)
            progress(epoch + 1,
                     std::sqrt(squares / static_cast<double>(std::max<std::size_t>(1, order.size()))));
    }
}

// Workers draw indices from one shared counter, so a slow item does not hold up the rest. The
// atomic increment hands out each index once, and each worker stops at its first index past the
// end. Joining before the return lets callers pass work that captures their locals by reference
// and read the results straight afterwards. Calls of work overlap, so they must not write to the
// same place.
void inParallel(long count, int threads, const std::function<void(long)>& work) {
    std::atomic<long> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, threads); ++t) {
        workers.emplace_back([&] {
            for (long i = next++; i < count; i = next++)
                work(i);
        });
    }
    for (auto& worker : workers)
        worker.join();
}

std::function<void(int, double)> epochLines(const std::function<void(const std::string&)>& say) {
    // Keeps its own copy of say, so the returned function outlives the one passed in.
    return [say](int epoch, double rms) {
        std::ostringstream line;
        line << "epoch " << epoch << " root mean square error " << rms;
        say(line.str());
    };
}

} // namespace bgtrainer
