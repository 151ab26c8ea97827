#include "tools/bgtrainer/CountedBoard.hpp"
#include "tools/bgtrainer/NetworkPass.hpp"
#include "tools/bgtrainer/SelfPlayGame.hpp"

#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"

#include <gtest/gtest.h>

#include <random>

namespace bgtrainer {
namespace {

using namespace backgammon;

// The positions of the game's trimmed move tree, each once, in the order of its first final board.
std::vector<CountedBoard> treePositions(const BackgammonBoardState& board, BackgammonColor mover, int d1, int d2)
{
    std::vector<CountedBoard> out;
    const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, board);
    if (tree.children.empty()) return out;
    for (const auto& final : tree.finalBoardStates(true)) {
        const auto counted = CountedBoard::of(final.board);
        if (std::find(out.begin(), out.end(), counted) == out.end()) out.push_back(counted);
    }
    return out;
}

// Boards of games played with random legal moves: entries from the bar, hits, blocks, bear-offs.
std::vector<BackgammonBoardState> randomlyPlayedBoards(unsigned seed, int games)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> die(1, 6);
    std::vector<BackgammonBoardState> boards;
    for (int game = 0; game < games; ++game) {
        auto board = BackgammonBoardState::start();
        auto mover = BackgammonColor::light;
        for (int turn = 0; turn < 400 && board.nest(opponent(mover)).size() < 15; ++turn) {
            boards.push_back(board);
            const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, die(random), die(random), board);
            if (!tree.children.empty()) {
                const auto finals = tree.finalBoardStates(true);
                board = finals[std::uniform_int_distribution<std::size_t>(0, finals.size() - 1)(random)].board;
            }
            mover = opponent(mover);
        }
    }
    return boards;
}

TEST(CountedBoard, GivesTheMoveTreesPositionsInItsOrderForEveryRoll)
{
    const auto boards = randomlyPlayedBoards(7, 3);
    ASSERT_GT(boards.size(), 150u);
    int entering = 0, bearingOff = 0, blocked = 0;
    for (const auto& board : boards) {
        const auto counted = CountedBoard::of(board);
        for (const auto mover : allColors) {
            entering += board.bar(mover).empty() ? 0 : 1;
            bearingOff += board.canBearOff(mover) ? 1 : 0;
            for (int d1 = 1; d1 <= 6; ++d1) {
                for (int d2 = 1; d2 <= 6; ++d2) {
                    const auto expected = treePositions(board, mover, d1, d2);
                    blocked += expected.empty() ? 1 : 0;
                    ASSERT_EQ(counted.finalPositions(mover, d1, d2), expected)
                        << "roll " << d1 << "-" << d2 << " for " << (mover == BackgammonColor::light ? "light" : "dark");
                }
            }
        }
    }
    // The random games reached the rules' corners.
    EXPECT_GT(entering, 10);
    EXPECT_GT(bearingOff, 10);
    EXPECT_GT(blocked, 10);
}

TEST(CountedBoard, EncodesAsTheFullBoard)
{
    for (const auto& board : randomlyPlayedBoards(8, 1)) {
        for (const auto turn : allColors) {
            ASSERT_EQ(CountedBoard::of(board).encoding(turn), encodeBoard(board, turn));
        }
    }
}

TEST(CountedBoard, SelfPlayOnCountsPlaysTheGamesOfTheFullBoard)
{
    // A fresh network of each input width: its choices hang on every candidate's rating.
    for (const auto inputs : {BackgammonEvaluatorInputs::basicCount, BackgammonEvaluatorInputs::count}) {
        const auto network = randomNetwork(5, 8, static_cast<int>(inputs));
        for (const std::int64_t seed : {1, 2, 3}) {
            std::vector<BackgammonEvaluatorInputs> full, counted;
            const auto fullResult = playGreedyGame(network, seed, [&](const BackgammonBoardState& board, BackgammonColor toMove) {
                full.push_back(evaluatorInputs(encodeBoard(board, toMove)));
            });
            const auto countedResult = playGreedyGame(network, seed, [&](const BackgammonEvaluatorInputs& seen) {
                counted.push_back(seen);
            });
            ASSERT_GT(full.size(), 20u);
            ASSERT_EQ(counted.size(), full.size()) << "seed " << seed;
            for (std::size_t k = 0; k < full.size(); ++k) {
                ASSERT_EQ(counted[k].values, full[k].values) << "seed " << seed << " position " << k;
            }
            EXPECT_EQ(countedResult.lightWon, fullResult.lightWon);
            EXPECT_EQ(countedResult.moves, fullResult.moves);
        }
    }
}

} // namespace
} // namespace bgtrainer
