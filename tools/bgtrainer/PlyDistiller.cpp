#include "tools/bgtrainer/PlyDistiller.hpp"

#include "tools/bgtrainer/NetworkPass.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <sstream>
#include <thread>

namespace bgtrainer {

using namespace backgammon;

namespace {

constexpr std::size_t inputCount = BackgammonEvaluatorInputs::count;
constexpr int turnLimit = 10000;

// The chance of the colour to move on the board, by the network.
float chanceOf(const host::DenseNetwork& network, const BackgammonBoardState& board, BackgammonColor toMove,
               std::vector<float>& hidden)
{
    const auto inputs = evaluatorInputs(encodeBoard(board, toMove));
    return forward(network, inputs.values.data(), hidden);
}

// Runs `work(i)` for i in [0, count) on the threads; each i is done once, in any order.
void inParallel(long count, int threads, const std::function<void(long)>& work)
{
    std::atomic<long> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, threads); ++t) {
        workers.emplace_back([&] {
            for (long i = next++; i < count; i = next++) work(i);
        });
    }
    for (auto& worker : workers) worker.join();
}

std::vector<TrainingPosition> gamePositions(const host::DenseNetwork& network, std::int64_t seed)
{
    std::vector<TrainingPosition> positions;
    platform::SeededRandomNumberGenerator random(seed);
    const auto die = [&] { return static_cast<int>(platform::randomInClosedRange(random, 1, 6)); };
    std::vector<float> hidden;
    auto board = BackgammonBoardState::start();
    int d1 = 0, d2 = 0;
    auto mover = openingRoll(die, d1, d2);
    for (int turn = 0; turn < turnLimit; ++turn) {
        const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, board);
        if (!tree.children.empty()) {
            float least = 2.0f;
            const auto finals = tree.finalBoardStates(true);
            const BackgammonBoardState* chosen = &finals.front().board;
            for (const auto& final : finals) {
                const float v = chanceOf(network, final.board, opponent(mover), hidden);
                if (v < least) {
                    least = v;
                    chosen = &final.board;
                }
            }
            board = *chosen;
        }
        if (board.nest(mover).size() == 15) break;
        mover = opponent(mover);
        positions.push_back({board, mover});
        d1 = die();
        d2 = die();
    }
    return positions;
}

} // namespace

std::vector<TrainingPosition> selfPlayPositions(const host::DenseNetwork& network, std::int64_t seed, long games,
                                                int threads)
{
    std::vector<std::vector<TrainingPosition>> byGame(static_cast<std::size_t>(games));
    inParallel(games, threads, [&](long g) { byGame[static_cast<std::size_t>(g)] = gamePositions(network, gameSeed(seed, g)); });
    std::vector<TrainingPosition> all;
    for (auto& game : byGame) all.insert(all.end(), game.begin(), game.end());
    return all;
}

float onePlyChance(const host::DenseNetwork& network, const TrainingPosition& position)
{
    std::vector<float> hidden;
    const auto mover = position.toMove;
    double total = 0.0;
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = d1; d2 <= 6; ++d2) {
            const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, position.board);
            float best = 0.0f;
            if (tree.children.empty()) {
                best = 1.0f - chanceOf(network, position.board, opponent(mover), hidden);
            } else {
                for (const auto& final : tree.finalBoardStates(true)) {
                    const float v = final.board.nest(mover).size() == 15
                                        ? 1.0f
                                        : 1.0f - chanceOf(network, final.board, opponent(mover), hidden);
                    best = std::max(best, v);
                }
            }
            total += (d1 == d2 ? 1.0 : 2.0) * best;
        }
    }
    return static_cast<float>(total / 36.0);
}

host::DenseNetwork distill(const host::DenseNetwork& teacher, const PlyDistillerSettings& settings,
                           const std::function<void(const std::string&)>& progress)
{
    const auto say = [&](const std::string& line) {
        if (progress) progress(line);
    };
    const auto positions = selfPlayPositions(teacher, settings.seed, settings.games, settings.threads);
    say("positions " + std::to_string(positions.size()));
    const auto count = static_cast<long>(positions.size());
    std::vector<float> inputs(positions.size() * inputCount);
    std::vector<float> targets(positions.size());
    inParallel(count, settings.threads, [&](long i) {
        const auto& position = positions[static_cast<std::size_t>(i)];
        const auto seen = evaluatorInputs(encodeBoard(position.board, position.toMove));
        std::copy(seen.values.begin(), seen.values.end(), inputs.begin() + i * static_cast<long>(inputCount));
        targets[static_cast<std::size_t>(i)] = onePlyChance(teacher, position);
    });
    say("targets computed");

    host::DenseNetwork student = teacher;
    auto& layers = student.mutableLayers();
    auto& l1 = layers[0];
    auto& l2 = layers[1];
    const auto h = static_cast<std::size_t>(l1.outputs);
    std::vector<float> hidden, dh(h);
    std::vector<std::size_t> order(positions.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    platform::SeededRandomNumberGenerator random(gameSeed(settings.seed, -1));
    for (int epoch = 0; epoch < settings.epochs; ++epoch) {
        // Fisher-Yates with the run's generator.
        for (std::size_t i = order.size(); i > 1; --i) {
            std::swap(order[i - 1], order[static_cast<std::size_t>(platform::randomBelow(random, i))]);
        }
        double squares = 0.0;
        for (const std::size_t k : order) {
            const float* x = inputs.data() + k * inputCount;
            const float out = forward(student, x, hidden);
            const float delta = targets[k] - out;
            squares += static_cast<double>(delta) * delta;
            const float dv = settings.alpha * delta * out * (1.0f - out);
            for (std::size_t o = 0; o < h; ++o) {
                dh[o] = dv * l2.weights[o] * hidden[o] * (1.0f - hidden[o]);
                l2.weights[o] += dv * hidden[o];
                l1.biases[o] += dh[o];
            }
            l2.biases[0] += dv;
            for (std::size_t i = 0; i < inputCount; ++i) {
                const float xi = x[i];
                if (xi == 0.0f) continue;
                float* row = l1.weights.data() + i * h;
                for (std::size_t o = 0; o < h; ++o) row[o] += xi * dh[o];
            }
        }
        std::ostringstream line;
        line << "epoch " << epoch + 1 << " root mean square error " << std::sqrt(squares / static_cast<double>(order.size()));
        say(line.str());
    }
    return student;
}

} // namespace bgtrainer
