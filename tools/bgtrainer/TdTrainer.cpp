#include "tools/bgtrainer/TdTrainer.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace bgtrainer {

using namespace backgammon;

namespace {

constexpr std::size_t inputCount = BackgammonEvaluatorInputs::count;
constexpr int turnLimit = 10000;

float sigmoid(float x) { return 1.0f / (1.0f + std::exp(-x)); }

std::uint64_t splitMix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The seed of game g of a run: a non-negative number (the generator treats s and -s alike).
std::int64_t gameSeed(std::int64_t seed, long game)
{
    const auto mixed = splitMix(static_cast<std::uint64_t>(seed) ^ splitMix(static_cast<std::uint64_t>(game)));
    return static_cast<std::int64_t>(mixed >> 1);
}

// The network's output for one input vector; fills the hidden activations.
float forward(const host::DenseNetwork& network, const float* x, std::vector<float>& hidden)
{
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

// One position the game passed through, after a move: what the gradient needs.
struct Step {
    std::array<float, inputCount> x{};
    std::vector<float> hidden;
    float output = 0.0f;
    bool lightToMove = true;
    // Light's chance by the network: the output, or 1 minus it when dark moves next.
    float lightValue() const { return lightToMove ? output : 1.0f - output; }
};

struct GameResult {
    std::vector<float> change; // weights then biases of each layer, as the network stores them
    bool lightWon = false;
    long moves = 0;
};

// Plays one game greedily with the given weights and returns the offline TD(lambda) change it
// asks for: sum over steps k of grad V(s_k) * alpha * sum over t >= k of lambda^(t-k) delta_t.
GameResult playGame(const host::DenseNetwork& network, std::int64_t seed, float alpha, float lambda)
{
    platform::SeededRandomNumberGenerator random(seed);
    const auto die = [&] { return static_cast<int>(platform::randomInClosedRange(random, 1, 6)); };
    GameResult result;
    std::vector<Step> steps;
    std::vector<float> scratch;
    float reward = -1.0f; // none until someone bears off

    auto board = BackgammonBoardState::start();
    int d1 = 0, d2 = 0;
    do {
        d1 = die();
        d2 = die();
    } while (d1 == d2);
    auto mover = d2 > d1 ? BackgammonColor::dark : BackgammonColor::light;
    for (int turn = 0; turn < turnLimit; ++turn) {
        const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, board);
        if (!tree.children.empty()) {
            // The mover takes the board that leaves the opponent, who moves next, the least.
            float least = 2.0f;
            const BackgammonBoardState* chosen = nullptr;
            const auto finals = tree.finalBoardStates(true);
            for (const auto& final : finals) {
                const auto inputs = evaluatorInputs(encodeBoard(final.board, opponent(mover)));
                const float v = forward(network, inputs.values.data(), scratch);
                if (v < least) {
                    least = v;
                    chosen = &final.board;
                }
            }
            board = *chosen;
        }
        ++result.moves;
        if (board.nest(mover).size() == 15) {
            reward = mover == BackgammonColor::light ? 1.0f : 0.0f;
            result.lightWon = mover == BackgammonColor::light;
            break;
        }
        Step step;
        const auto inputs = evaluatorInputs(encodeBoard(board, opponent(mover)));
        step.x = inputs.values;
        step.lightToMove = inputs.lightToMove;
        step.output = forward(network, step.x.data(), step.hidden);
        steps.push_back(std::move(step));
        mover = opponent(mover);
        d1 = die();
        d2 = die();
    }

    const auto& l1 = network.layers()[0];
    const auto& l2 = network.layers()[1];
    const auto h = static_cast<std::size_t>(l1.outputs);
    // Offsets of the first layer's biases, the output weights and the output bias.
    const std::size_t b1 = inputCount * h, w2 = b1 + h, b2 = w2 + h;
    result.change.assign(b2 + 1, 0.0f);
    scratch.resize(h);
    float carried = 0.0f; // alpha * sum over t >= k of lambda^(t-k) delta_t, built backwards
    for (std::size_t k = steps.size(); k-- > 0;) {
        const auto& step = steps[k];
        const float next = k + 1 < steps.size() ? steps[k + 1].lightValue() : (reward < 0.0f ? step.lightValue() : reward);
        carried = alpha * (next - step.lightValue()) + lambda * carried;
        // V is the output for light to move and 1 minus it for dark, so its gradient turns sign.
        const float dv = (step.lightToMove ? 1.0f : -1.0f) * step.output * (1.0f - step.output) * carried;
        result.change[b2] += dv;
        for (std::size_t o = 0; o < h; ++o) {
            const float hid = step.hidden[o];
            result.change[w2 + o] += dv * hid;
            const float dh = dv * l2.weights[o] * hid * (1.0f - hid);
            result.change[b1 + o] += dh;
            scratch[o] = dh;
        }
        for (std::size_t i = 0; i < inputCount; ++i) {
            const float xi = step.x[i];
            if (xi == 0.0f) continue;
            float* row = result.change.data() + i * h;
            for (std::size_t o = 0; o < h; ++o) row[o] += xi * scratch[o];
        }
    }
    return result;
}

} // namespace

TdTrainer::TdTrainer(const TdTrainerSettings& settings) : settings_(settings)
{
    platform::SeededRandomNumberGenerator random(settings.seed);
    const auto h = settings.hiddenUnits;
    const auto uniform = [&] { return static_cast<float>(platform::randomUnitDouble(random) * 0.2 - 0.1); };
    host::DenseNetwork::Layer l1{static_cast<int>(inputCount), h, host::DenseNetwork::Activation::sigmoid, {}, {}};
    host::DenseNetwork::Layer l2{h, 1, host::DenseNetwork::Activation::sigmoid, {}, {}};
    l1.weights.resize(inputCount * static_cast<std::size_t>(h));
    for (auto& w : l1.weights) w = uniform();
    l1.biases.resize(static_cast<std::size_t>(h));
    for (auto& b : l1.biases) b = uniform();
    l2.weights.resize(static_cast<std::size_t>(h));
    for (auto& w : l2.weights) w = uniform();
    l2.biases = {uniform()};
    network_ = host::DenseNetwork({l1, l2});
}

TdTrainer::TdTrainer(const TdTrainerSettings& settings, host::DenseNetwork checkpoint, long gamesPlayed)
    : settings_(settings), network_(std::move(checkpoint)), games_(gamesPlayed)
{
}

void TdTrainer::playRound()
{
    const auto count = static_cast<std::size_t>(settings_.gamesPerRound);
    std::vector<GameResult> results(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (auto i = next++; i < count; i = next++) {
            const long game = games_ + static_cast<long>(i);
            const float alpha = game < settings_.alphaSwitchGame ? settings_.alphaEarly : settings_.alphaLate;
            results[i] = playGame(network_, gameSeed(settings_.seed, game), alpha, settings_.lambda);
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(settings_.threads, settings_.gamesPerRound); ++t) helpers.emplace_back(work);
    work();
    for (auto& helper : helpers) helper.join();

    auto& layers = network_.mutableLayers();
    auto& l1 = layers[0];
    auto& l2 = layers[1];
    for (const auto& result : results) {
        std::size_t k = 0;
        for (auto& w : l1.weights) w += result.change[k++];
        for (auto& b : l1.biases) b += result.change[k++];
        for (auto& w : l2.weights) w += result.change[k++];
        for (auto& b : l2.biases) b += result.change[k++];
        lightWins_ += result.lightWon ? 1 : 0;
        moves_ += result.moves;
    }
    games_ += static_cast<long>(count);
}

} // namespace bgtrainer
