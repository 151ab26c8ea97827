#include "tools/bgtrainer/TdTrainer.hpp"

#include "tools/bgtrainer/NetworkPass.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <cmath>

namespace bgtrainer {

using namespace backgammon;

namespace {

constexpr std::size_t inputCount = BackgammonEvaluatorInputs::count;
constexpr int turnLimit = 10000;

} // namespace

TdTrainer::TdTrainer(const TdTrainerSettings& settings)
    : settings_(settings), network_(randomNetwork(settings.seed, settings.hiddenUnits))
{
}

TdTrainer::TdTrainer(const TdTrainerSettings& settings, host::DenseNetwork checkpoint, long gamesPlayed)
    : settings_(settings), network_(std::move(checkpoint)), games_(gamesPlayed)
{
}

bool TdTrainer::playGame()
{
    auto& layers = network_.mutableLayers();
    auto& l1 = layers[0];
    auto& l2 = layers[1];
    const auto h = static_cast<std::size_t>(l1.outputs);
    // Offsets of the first layer's biases, the output weights and the output bias in the trace.
    const std::size_t b1 = inputCount * h, w2 = b1 + h, b2 = w2 + h;
    trace_.assign(b2 + 1, 0.0f);
    const float alpha = games_ < settings_.alphaSwitchGame ? settings_.alphaEarly : settings_.alphaLate;
    const float lambda = settings_.lambda;
    platform::SeededRandomNumberGenerator random(gameSeed(settings_.seed, games_));
    const auto die = [&] { return static_cast<int>(platform::randomInClosedRange(random, 1, 6)); };
    std::vector<float> hidden, scratch;

    // V is light's chance: the output when light moves next, 1 minus it when dark does.
    const auto update = [&](float delta) {
        const float step = alpha * delta;
        for (std::size_t k = 0; k < l1.weights.size(); ++k) l1.weights[k] += step * trace_[k];
        for (std::size_t o = 0; o < h; ++o) {
            l1.biases[o] += step * trace_[b1 + o];
            l2.weights[o] += step * trace_[w2 + o];
        }
        l2.biases[0] += step * trace_[b2];
    };
    // Decays the trace and adds the gradient of V at x (output and hidden activations given).
    const auto accumulate = [&](const float* x, float output, bool lightToMove) {
        for (auto& e : trace_) e *= lambda;
        const float dv = (lightToMove ? 1.0f : -1.0f) * output * (1.0f - output);
        trace_[b2] += dv;
        for (std::size_t o = 0; o < h; ++o) {
            const float hid = hidden[o];
            trace_[w2 + o] += dv * hid;
            const float dh = dv * l2.weights[o] * hid * (1.0f - hid);
            trace_[b1 + o] += dh;
            scratch[o] = dh;
        }
        for (std::size_t i = 0; i < inputCount; ++i) {
            if (x[i] == 0.0f) continue;
            float* row = trace_.data() + i * h;
            for (std::size_t o = 0; o < h; ++o) row[o] += x[i] * scratch[o];
        }
    };

    auto board = BackgammonBoardState::start();
    int d1 = 0, d2 = 0;
    auto mover = openingRoll(die, d1, d2);
    bool havePrevious = false;
    float previous = 0.0f;
    bool lightWon = false;
    for (int turn = 0; turn < turnLimit; ++turn) {
        const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, board);
        if (!tree.children.empty()) {
            // The mover takes the board that leaves the opponent, who moves next, the least.
            float least = 2.0f;
            const BackgammonBoardState* chosen = nullptr;
            const auto finals = tree.finalBoardStates(true);
            for (const auto& final : finals) {
                const auto inputs = evaluatorInputs(encodeBoard(final.board, opponent(mover)));
                const float v = forward(network_, inputs.values.data(), scratch);
                if (v < least) {
                    least = v;
                    chosen = &final.board;
                }
            }
            board = *chosen;
        }
        ++moves_;
        if (board.nest(mover).size() == 15) {
            lightWon = mover == BackgammonColor::light;
            if (havePrevious) update((lightWon ? 1.0f : 0.0f) - previous);
            break;
        }
        const auto inputs = evaluatorInputs(encodeBoard(board, opponent(mover)));
        const auto lightValue = [&](float output) { return inputs.lightToMove ? output : 1.0f - output; };
        float output = forward(network_, inputs.values.data(), hidden);
        if (havePrevious) {
            update(lightValue(output) - previous);
            output = forward(network_, inputs.values.data(), hidden);
        }
        scratch.resize(h);
        accumulate(inputs.values.data(), output, inputs.lightToMove);
        previous = lightValue(output);
        havePrevious = true;
        mover = opponent(mover);
        d1 = die();
        d2 = die();
    }
    ++games_;
    return lightWon;
}

} // namespace bgtrainer
