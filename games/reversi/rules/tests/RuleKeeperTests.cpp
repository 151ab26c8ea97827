#include "games/reversi/rules/ReversiPerft.hpp"
#include "games/reversi/rules/RuleKeeper.hpp"
#include "games/reversi/rules/tests/BoardText.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using testing::boardFromText;
using Tiles = std::vector<int>;

TEST(RuleKeeper, OpeningGivesBlackFourMovesAndWhiteFour) {
    RuleKeeper keeper(std::make_shared<BoardModel>(openingBoard()));
    EXPECT_EQ(keeper.possibleMoves(0), (Tiles{19, 26, 37, 44}));
    EXPECT_EQ(keeper.possibleMoves(1), (Tiles{20, 29, 34, 43}));
    EXPECT_EQ(keeper.boardModel->boardState[27], TileDiskState::white);
    EXPECT_EQ(keeper.boardModel->boardState[28], TileDiskState::black);
    EXPECT_EQ(keeper.boardModel->boardState[35], TileDiskState::black);
    EXPECT_EQ(keeper.boardModel->boardState[36], TileDiskState::white);
}

TEST(RuleKeeper, LinesNeverWrapAcrossTheBoardEdge) {
    // Tile 15 (row 1, column 7): stepping right would wrap to 16; 16..17 hold W,B which
    // would make 15 a black move if the line wrapped.
    auto board = boardFromText("........"
                               "........"
                               "WB......");
    // Row 2 starts at 16: W at 16, B at 17. A black disc at 15 going "right" wraps into 16.
    RuleKeeper keeper(board);
    EXPECT_EQ(keeper.possibleMoves(0), Tiles{});
    // The same from column 0 going left: white at 23, black at 22, candidate 24 (row 3, col 0).
    auto left = boardFromText("........"
                              "........"
                              "......BW");
    EXPECT_EQ(RuleKeeper(left).possibleMoves(0), Tiles{});
    EXPECT_EQ(RuleKeeper(left).tilesToFlip(24, TileDiskState::black, TileDiskState::white), Tiles{});
}

TEST(RuleKeeper, OwnDiscNextToTheSquareBlocksThatDirection) {
    // Square 0; to the right black at 1, then white at 2, then black at 3: no capture rightwards.
    auto board = boardFromText(".BWB....");
    RuleKeeper keeper(board);
    EXPECT_EQ(keeper.tilesToFlip(0, TileDiskState::black, TileDiskState::white), Tiles{});
    EXPECT_EQ(keeper.possibleMoves(0), Tiles{});
}

TEST(RuleKeeper, FullBoardHasNoMoves) {
    auto board = std::make_shared<BoardModel>();
    for (std::size_t i = 0; i < board->boardState.size(); ++i) {
        board->boardState[i] = i % 3 == 0 ? TileDiskState::white : TileDiskState::black;
    }
    RuleKeeper keeper(board);
    EXPECT_TRUE(keeper.possibleMoves(0).empty());
    EXPECT_TRUE(keeper.possibleMoves(1).empty());
    EXPECT_TRUE(keeper.isMatchOver());
}

TEST(RuleKeeper, CapturesInSeveralDirectionsAreOrderedByDirectionThenDistance) {
    // Tile 27 is already occupied: the rule keeper still reports what a disc there captures.
    auto board = boardFromText("...B...."
                               ".B.W...."
                               "..WWW..."
                               "WWWWWB.."
                               "..WBW..."
                               ".B...W.."
                               "......B.");
    RuleKeeper keeper(board);
    EXPECT_EQ(keeper.tilesToFlip(27, TileDiskState::black, TileDiskState::white),
              (Tiles{19, 11, 28, 36, 45, 34, 18}));
    const Tiles flips = keeper.applyMove(0, 27);
    EXPECT_EQ(flips.size(), 7u);
    for (int tile : flips)
        EXPECT_EQ(keeper.boardModel->boardState[static_cast<std::size_t>(tile)], TileDiskState::black);
    EXPECT_EQ(keeper.boardModel->boardState[26], TileDiskState::white) << "an open run is not flipped";
}

// Published node counts from the standard opening, passes counted as plies.
TEST(ReversiPerft, MatchesPublishedCountsFromTheOpening) {
    const std::uint64_t expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216};
    const BoardModel opening = openingBoard();
    for (int depth = 0; depth <= 8; ++depth) {
        EXPECT_EQ(perft(opening, 0, depth), expected[depth]) << "depth " << depth;
    }
}

// The shortest matches end after nine plies; the published counts carry such a finished match
// on to the horizon with passes instead of dropping it.
TEST(ReversiPerft, AFinishedMatchCountsOnceAtEveryLaterDepth) {
    // Black has wiped out white: neither seat can move.
    const BoardModel wiped = *boardFromText("........"
                                            "........"
                                            "...B...."
                                            "...BB..."
                                            "...BBB..");
    for (int depth = 0; depth <= 5; ++depth) {
        EXPECT_EQ(perft(wiped, 1, depth), 1u) << "depth " << depth;
        EXPECT_EQ(perft(wiped, 0, depth), 1u) << "depth " << depth;
    }
}

} // namespace
} // namespace reversi
