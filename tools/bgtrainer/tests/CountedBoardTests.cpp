/*
 * Holds CountedBoard to the full board's behaviour: the same final positions in the same order,
 * the same encoding and the same greedy games. The reference positions come from the move tree
 * through treePositions, and the boards are either made by hand or taken from
 * randomlyPlayedBoards, whose fixed seeds make a failure repeatable. expectTheTreesPositions joins
 * the two for the 36 ordered rolls of one board and mover.
 */
#include "tools/bgtrainer/CountedBoard.hpp"
#include "tools/bgtrainer/NetworkPass.hpp"
#include "tools/bgtrainer/SelfPlayGame.hpp"

#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace bgtrainer {
namespace {

using namespace backgammon;

// The positions of the game's trimmed move tree, each once, in the order of its first final board.
std::vector<CountedBoard> treePositions(const BackgammonBoardState& board, BackgammonColor mover, int d1,
                                        int d2) {
    std::vector<CountedBoard> out;
    const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, board);
    // A roll without a legal move gives an empty list, not the unmoved board, and finalPositions
    // has to match that.
    if (tree.children.empty())
        return out;
    for (const auto& final : tree.finalBoardStates(true)) {
        const auto counted = CountedBoard::of(final.board);
        // The linear search keeps the order of first appearance, which the vector comparison in
        // the tests also checks; a sorted set would lose it.
        if (std::find(out.begin(), out.end(), counted) == out.end())
            out.push_back(counted);
    }
    return out;
}

// Boards of games played with random legal moves, with the side to move on each: entries from
// the bar, hits, blocks, bear-offs.
std::vector<std::pair<BackgammonBoardState, BackgammonColor>> randomlyPlayedBoards(unsigned seed, int games) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> die(1, 6);
    std::vector<std::pair<BackgammonBoardState, BackgammonColor>> boards;
    for (int game = 0; game < games; ++game) {
        auto board = BackgammonBoardState::start();
        auto mover = BackgammonColor::light;
        // Only the side that has just moved can have borne off its fifteenth piece, so its nest
        // alone is tested. The cap of 400 turns bounds a random game that drags on.
        for (int turn = 0; turn < 400 && board.nest(opponent(mover)).size() < 15; ++turn) {
            // The board is kept before the roll, so turns that prove to have no move are included
            // and the finished board is not.
            boards.emplace_back(board, mover);
            const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, die(random), die(random), board);
            if (!tree.children.empty()) {
                const auto finals = tree.finalBoardStates(true);
                board =
                    finals[std::uniform_int_distribution<std::size_t>(0, finals.size() - 1)(random)].board;
            }
            mover = opponent(mover);
        }
    }
    return boards;
}

// Every roll, in both orders (the tree takes its dice in order, and so its boards).
void expectTheTreesPositions(const BackgammonBoardState& board, BackgammonColor mover,
                             const std::string& name) {
    const auto counted = CountedBoard::of(board);
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            // A failed ASSERT leaves this helper only, so the caller still goes on to its next
            // board or mover.
            ASSERT_EQ(counted.finalPositions(mover, d1, d2), treePositions(board, mover, d1, d2))
                << name << ", roll " << d1 << "-" << d2;
        }
    }
}

// In the entering board dark holds 19 to 22, so light comes in only with a 1 (on 24) or a 2 (on
// 23), and a roll such as 4-3 has no move. In the last board light's piece on 13 can play either
// die of a 6-5, to 7 or 8, but both lead on to 2, which two dark pieces hold.
TEST(CountedBoard, GivesTheMoveTreesPositionsInItsOrderForEveryRoll) {
    using backgammon::testing::makeBoard;
    // Bear-offs with gaps (a larger die bears off the farthest piece), entries against closed
    // points, two on the bar, a lone piece that may play either die but not both.
    const std::vector<std::pair<std::string, BackgammonBoardState>> made{
        {"bearing off", makeBoard({.light = {{2, 3}, {4, 2}, {5, 1}},
                                   .dark = {{23, 3}, {20, 1}, {19, 2}},
                                   .lightNest = 9,
                                   .darkNest = 9})},
        {"bearing off against a piece back",
         makeBoard({.light = {{1, 2}, {3, 4}}, .dark = {{2, 1}, {24, 5}}, .lightNest = 9, .darkNest = 9})},
        {"entering", makeBoard({.light = {{6, 3}, {13, 4}, {8, 2}, {24, 2}},
                                .dark = {{19, 2}, {20, 2}, {21, 2}, {22, 2}, {1, 3}, {12, 2}},
                                .lightBar = 1,
                                .darkBar = 2,
                                .lightNest = 3})},
        {"one die of two", makeBoard({.light = {{13, 1}, {1, 14}}, .dark = {{2, 2}, {24, 13}}})},
    };
    for (const auto& [name, board] : made) {
        for (const auto mover : allColors)
            expectTheTreesPositions(board, mover, name);
    }
    const auto played = randomlyPlayedBoards(7, 2);
    // Guards against games that broke off early and left little to compare.
    ASSERT_GT(played.size(), 100u);
    for (std::size_t k = 0; k < played.size(); k += 2) {
        expectTheTreesPositions(played[k].first, played[k].second, "played board " + std::to_string(k));
    }
}

TEST(CountedBoard, EncodesAsTheFullBoard) {
    for (const auto& [board, mover] : randomlyPlayedBoards(8, 1)) {
        // The side recorded with the board is not used: each board is encoded with either side to
        // move.
        for (const auto turn : allColors) {
            ASSERT_EQ(CountedBoard::of(board).encoding(turn), encodeBoard(board, turn));
        }
    }
}

TEST(CountedBoard, SelfPlayOnCountsPlaysTheGamesOfTheFullBoard) {
    // A fresh network of each input width: its choices hang on every candidate's rating.
    for (const auto inputs : {BackgammonEvaluatorInputs::basicCount, BackgammonEvaluatorInputs::count}) {
        const auto network = randomNetwork(5, 8, static_cast<int>(inputs));
        for (const std::int64_t seed : {1, 2, 3}) {
            // The two games below differ in what their callback takes: full boards, turned into
            // inputs here, or inputs ready-made.
            std::vector<BackgammonEvaluatorInputs> full, counted;
            const auto fullResult =
                playGreedyGame(network, seed, [&](const BackgammonBoardState& board, BackgammonColor toMove) {
                    full.push_back(evaluatorInputs(encodeBoard(board, toMove)));
                });
            const auto countedResult = playGreedyGame(
                network, seed, [&](const BackgammonEvaluatorInputs& seen) { counted.push_back(seen); });
            ASSERT_GT(full.size(), 20u);
            // The sizes must agree before the loop below indexes both lists by k.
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
