#include "tools/bgtrainer/NetworkPass.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"

#include <cmath>

namespace bgtrainer {

namespace {

float sigmoid(float x) { return 1.0f / (1.0f + std::exp(-x)); }

std::uint64_t splitMix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

} // namespace

std::int64_t gameSeed(std::int64_t seed, long game)
{
    // The generator treats s and -s alike, so the seed is kept non-negative.
    const auto mixed = splitMix(static_cast<std::uint64_t>(seed) ^ splitMix(static_cast<std::uint64_t>(game)));
    return static_cast<std::int64_t>(mixed >> 1);
}

backgammon::BackgammonColor openingRoll(const std::function<int()>& die, int& d1, int& d2)
{
    do {
        d1 = die();
        d2 = die();
    } while (d1 == d2);
    return d2 > d1 ? backgammon::BackgammonColor::dark : backgammon::BackgammonColor::light;
}

float forward(const host::DenseNetwork& network, const float* x, std::vector<float>& hidden)
{
    constexpr std::size_t inputCount = backgammon::BackgammonEvaluatorInputs::count;
    const auto& l1 = network.layers()[0];
    const auto& l2 = network.layers()[1];
    const auto h = static_cast<std::size_t>(l1.outputs);
    hidden.assign(l1.biases.begin(), l1.biases.end());
    for (std::size_t i = 0; i < inputCount; ++i) {
        const float xi = x[i];
        if (xi == 0.0f) continue;
        const float* row = l1.weights.data() + i * h;
        for (std::size_t o = 0; o < h; ++o) hidden[o] += xi * row[o];
    }
    float out = l2.biases[0];
    for (std::size_t o = 0; o < h; ++o) {
        hidden[o] = sigmoid(hidden[o]);
        out += hidden[o] * l2.weights[o];
    }
    return sigmoid(out);
}

} // namespace bgtrainer
