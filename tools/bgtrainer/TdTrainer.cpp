#include "tools/bgtrainer/TdTrainer.hpp"

#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <cmath>
#include <vector>

namespace bgtrainer {

using namespace backgammon;

struct TdTrainer::Impl {
    explicit Impl(std::int64_t seed) : random(seed) {}
    platform::SeededRandomNumberGenerator random;
    std::vector<float> hidden;
    std::vector<float> traceW1, traceB1, traceW2;
    float traceB2 = 0.0f;

    int die() { return static_cast<int>(platform::randomInClosedRange(random, 1, 6)); }
};

namespace {

float sigmoid(float x) { return 1.0f / (1.0f + std::exp(-x)); }

// Output and hidden activations for one encoding.
float forward(const host::DenseNetwork& network, const BackgammonEncoding& x, std::vector<float>& hidden)
{
    const auto& l1 = network.layers()[0];
    const auto& l2 = network.layers()[1];
    const auto h = static_cast<std::size_t>(l1.outputs);
    hidden.assign(l1.biases.begin(), l1.biases.end());
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] == 0.0f) continue;
        const float* row = l1.weights.data() + i * h;
        for (std::size_t o = 0; o < h; ++o) hidden[o] += x[i] * row[o];
    }
    float out = l2.biases[0];
    for (std::size_t o = 0; o < h; ++o) {
        hidden[o] = sigmoid(hidden[o]);
        out += hidden[o] * l2.weights[o];
    }
    return sigmoid(out);
}

} // namespace

TdTrainer::TdTrainer(const TdTrainerSettings& settings) : settings_(settings), impl_(std::make_shared<Impl>(settings.seed))
{
    const auto h = settings.hiddenUnits;
    host::DenseNetwork::Layer l1{198, h, host::DenseNetwork::Activation::sigmoid, {}, {}};
    host::DenseNetwork::Layer l2{h, 1, host::DenseNetwork::Activation::sigmoid, {}, {}};
    const auto uniform = [this] { return static_cast<float>(platform::randomUnitDouble(impl_->random) * 0.2 - 0.1); };
    l1.weights.resize(static_cast<std::size_t>(198 * h));
    for (auto& w : l1.weights) w = uniform();
    l1.biases.resize(static_cast<std::size_t>(h));
    for (auto& b : l1.biases) b = uniform();
    l2.weights.resize(static_cast<std::size_t>(h));
    for (auto& w : l2.weights) w = uniform();
    l2.biases = {uniform()};
    network_ = host::DenseNetwork({l1, l2});
}

bool TdTrainer::playGame()
{
    auto& rng = *impl_;
    auto& layers = network_.mutableLayers();
    auto& l1 = layers[0];
    auto& l2 = layers[1];
    const auto h = static_cast<std::size_t>(l1.outputs);
    const float alpha = games_ < settings_.alphaSwitchGame ? settings_.alphaEarly : settings_.alphaLate;
    const float lambda = settings_.lambda;

    rng.traceW1.assign(l1.weights.size(), 0.0f);
    rng.traceB1.assign(h, 0.0f);
    rng.traceW2.assign(h, 0.0f);
    rng.traceB2 = 0.0f;

    // Adds the gradient of V at `x` (hidden activations in rng.hidden) to the decayed traces.
    const auto accumulate = [&](const BackgammonEncoding& x, float v, bool decay) {
        const float dv = v * (1.0f - v);
        const float keep = decay ? lambda : 0.0f;
        for (auto& e : rng.traceW1) e *= keep;
        for (std::size_t o = 0; o < h; ++o) {
            const float hid = rng.hidden[o];
            const float dh = dv * l2.weights[o] * hid * (1.0f - hid);
            rng.traceW2[o] = keep * rng.traceW2[o] + dv * hid;
            rng.traceB1[o] = keep * rng.traceB1[o] + dh;
        }
        rng.traceB2 = keep * rng.traceB2 + dv;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (x[i] == 0.0f) continue;
            float* trace = rng.traceW1.data() + i * h;
            for (std::size_t o = 0; o < h; ++o) {
                const float hid = rng.hidden[o];
                trace[o] += x[i] * dv * l2.weights[o] * hid * (1.0f - hid);
            }
        }
    };
    const auto update = [&](float delta) {
        const float step = alpha * delta;
        for (std::size_t k = 0; k < l1.weights.size(); ++k) l1.weights[k] += step * rng.traceW1[k];
        for (std::size_t o = 0; o < h; ++o) {
            l1.biases[o] += step * rng.traceB1[o];
            l2.weights[o] += step * rng.traceW2[o];
        }
        l2.biases[0] += step * rng.traceB2;
    };

    auto board = BackgammonBoardState::start();
    int a = 0, b = 0;
    do {
        a = rng.die();
        b = rng.die();
    } while (a == b);
    auto mover = b >= a ? BackgammonColor::dark : BackgammonColor::light;
    int d1 = a, d2 = b;
    bool havePrevious = false;
    float previous = 0.0f;
    std::vector<float> scratch;

    for (int turn = 0; turn < 10000; ++turn) {
        const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, board);
        if (!tree.children.empty()) {
            const auto finals = tree.finalBoardStates(true);
            float best = -1.0f;
            const BackgammonBoardState* chosen = nullptr;
            for (const auto& final : finals) {
                const float v = forward(network_, encodeBoard(final.board, mover), scratch);
                const float value = mover == BackgammonColor::light ? v : 1.0f - v;
                if (value > best) {
                    best = value;
                    chosen = &final.board;
                }
            }
            board = *chosen;
        }
        if (board.nest(mover).size() == 15) {
            const float reward = mover == BackgammonColor::light ? 1.0f : 0.0f;
            if (havePrevious) update(reward - previous);
            ++games_;
            return mover == BackgammonColor::light;
        }
        const auto x = encodeBoard(board, mover);
        float v = forward(network_, x, rng.hidden);
        if (havePrevious) {
            update(v - previous);
            v = forward(network_, x, rng.hidden);
        }
        accumulate(x, v, havePrevious);
        previous = v;
        havePrevious = true;
        mover = opponent(mover);
        d1 = rng.die();
        d2 = rng.die();
    }
    ++games_;
    return false;
}

} // namespace bgtrainer
