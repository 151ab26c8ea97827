/*
 * Turns a teacher network's self-play into training data and fits a copy of the teacher to it.
 * distill collects positions, rates each by looking one roll ahead with the teacher, and hands
 * inputs and targets to fitToTargets. The parallel stages write to slots fixed by game or position
 * number, which keeps the data in the same order for any thread count. Chances are always those of
 * the side to move, so a value taken after a move has to be turned round for the mover.
 */
#include "tools/bgtrainer/PlyDistiller.hpp"

#include "tools/bgtrainer/NetworkPass.hpp"
#include "tools/bgtrainer/SelfPlayGame.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace bgtrainer {

using namespace backgammon;

namespace {

constexpr std::size_t inputCount = BackgammonEvaluatorInputs::count;

// The chance of the colour to move on the board, by the network.
float chanceOf(const host::DenseNetwork& network, const BackgammonBoardState& board, BackgammonColor toMove,
               std::vector<float>& hidden) {
    const auto inputs = evaluatorInputs(encodeBoard(board, toMove));
    return forward(network, inputs.values.data(), hidden);
}

// Candidate boards go to a separate list, which lets the caller put them after the game's own
// positions. Without that list, playGreedyGame gets an empty callback for them.
std::vector<TrainingPosition> gamePositions(const host::DenseNetwork& network, std::int64_t seed,
                                            std::vector<TrainingPosition>* candidates) {
    std::vector<TrainingPosition> positions;
    const auto keep = [](std::vector<TrainingPosition>& into) {
        return [&into](const BackgammonBoardState& board, BackgammonColor toMove) {
            into.push_back({board, toMove});
        };
    };
    playGreedyGame(network, seed, keep(positions), candidates ? SeenBoard(keep(*candidates)) : SeenBoard());
    return positions;
}

} // namespace

std::vector<TrainingPosition> selfPlayPositions(const host::DenseNetwork& network, std::int64_t seed,
                                                long games, int threads,
                                                const std::function<bool(const TrainingPosition&)>& keep,
                                                bool withCandidates) {
    // One list per game, allocated before the threads start, so workers never grow a shared vector
    // and the joined result follows game order rather than finishing order.
    std::vector<std::vector<TrainingPosition>> byGame(static_cast<std::size_t>(games));
    inParallel(games, threads, [&](long g) {
        std::vector<TrainingPosition> candidates;
        auto& kept = byGame[static_cast<std::size_t>(g)];
        kept = gamePositions(network, gameSeed(seed, g), withCandidates ? &candidates : nullptr);
        kept.insert(kept.end(), candidates.begin(), candidates.end());
        // Runs on the worker threads, so keep can be called for several games at once. Filtering
        // here also drops unwanted boards before the lists are joined.
        if (keep)
            std::erase_if(kept, [&](const TrainingPosition& p) { return !keep(p); });
    });
    std::vector<TrainingPosition> all;
    for (auto& game : byGame)
        all.insert(all.end(), game.begin(), game.end());
    return all;
}

float onePlyChance(const host::DenseNetwork& network, const TrainingPosition& position) {
    std::vector<float> hidden;
    const auto mover = position.toMove;
    double total = 0.0;
    for (int d1 = 1; d1 <= 6; ++d1) {
        // Starting d2 at d1 visits each unordered roll once: 6 doubles and 15 mixed rolls. A mixed
        // roll can fall two ways and so weighs 2, giving 6 + 15 * 2 = 36, the divisor at the end.
        for (int d2 = d1; d2 <= 6; ++d2) {
            const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, position.board);
            float best = 0.0f;
            if (tree.children.empty()) {
                // With no legal move the board stays as it is and the turn passes, so the roll is
                // worth what the opponent's chance on this same board leaves.
                best = 1.0f - chanceOf(network, position.board, opponent(mover), hidden);
            } else {
                for (const auto& final : tree.finalBoardStates(true)) {
                    // Fifteen pieces in the nest means the mover has won, so the value is exactly
                    // 1 and the network is not asked. Otherwise the network speaks for the
                    // opponent, who rolls next: 0.3 for them is 0.7 for the mover.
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
                           const std::function<void(const std::string&)>& progress) {
    const auto say = [&](const std::string& line) {
        if (progress)
            progress(line);
    };
    const auto positions = selfPlayPositions(teacher, settings.seed, settings.games, settings.threads);
    say("positions " + std::to_string(positions.size()));
    const auto count = static_cast<long>(positions.size());
    std::vector<float> inputs(positions.size() * inputCount);
    std::vector<float> targets(positions.size());
    // Position i fills only its own stretch of inputs and its own target, so the threads need no
    // lock. Both vectors have their full size beforehand, as growing them here would move memory
    // that other threads are writing to.
    inParallel(count, settings.threads, [&](long i) {
        const auto& position = positions[static_cast<std::size_t>(i)];
        const auto seen = evaluatorInputs(encodeBoard(position.board, position.toMove));
        std::copy(seen.values.begin(), seen.values.end(), inputs.begin() + i * static_cast<long>(inputCount));
        targets[static_cast<std::size_t>(i)] = onePlyChance(teacher, position);
    });
    say("targets computed");

    // Training changes this copy alone. The targets were all computed from the teacher beforehand,
    // so they stay fixed while the student moves.
    host::DenseNetwork student = teacher;
    // Games are numbered from 0, so -1 gives the shuffle a seed index that no game's dice use.
    fitToTargets(student, inputs, targets, settings.epochs, settings.alpha, gameSeed(settings.seed, -1),
                 epochLines(say));
    return student;
}

} // namespace bgtrainer
