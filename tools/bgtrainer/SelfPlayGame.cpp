#include "tools/bgtrainer/SelfPlayGame.hpp"

#include "tools/bgtrainer/NetworkPass.hpp"

#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <vector>

namespace bgtrainer {

using namespace backgammon;

namespace {
constexpr int turnLimit = 10000;
} // namespace

SelfPlayResult playGreedyGame(const host::DenseNetwork& policy, std::int64_t seed, const SeenBoard& seen,
                              const SeenBoard& candidate)
{
    platform::SeededRandomNumberGenerator random(seed);
    const auto die = [&] { return static_cast<int>(platform::randomInClosedRange(random, 1, 6)); };
    std::vector<float> scratch;
    SelfPlayResult result;
    auto board = BackgammonBoardState::start();
    int d1 = 0, d2 = 0;
    auto mover = openingRoll(die, d1, d2);
    for (int turn = 0; turn < turnLimit; ++turn) {
        const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, board);
        if (!tree.children.empty()) {
            float least = 2.0f;
            const BackgammonBoardState* chosen = nullptr;
            const auto finals = tree.finalBoardStates(true);
            for (const auto& final : finals) {
                if (candidate) candidate(final.board, opponent(mover));
                const auto inputs = evaluatorInputs(encodeBoard(final.board, opponent(mover)));
                const float v = forward(policy, inputs.values.data(), scratch);
                if (v < least) {
                    least = v;
                    chosen = &final.board;
                }
            }
            board = *chosen;
        }
        ++result.moves;
        if (board.nest(mover).size() == 15) {
            result.finished = true;
            result.lightWon = mover == BackgammonColor::light;
            return result;
        }
        mover = opponent(mover);
        seen(board, mover);
        d1 = die();
        d2 = die();
    }
    return result;
}

SelfPlayResult playGreedyGame(const host::DenseNetwork& policy, std::int64_t seed,
                              const std::function<void(const BackgammonEvaluatorInputs&)>& seen)
{
    return playGreedyGame(policy, seed, [&](const BackgammonBoardState& board, BackgammonColor toMove) {
        seen(evaluatorInputs(encodeBoard(board, toMove)));
    });
}

} // namespace bgtrainer
