/*
 * Checks the board's starting layout, piece lists, occupancy key and fatal errors. Boards are
 * values here: applying, capturing and crowning return a new board, which lets a test chain calls
 * or compare the result with the board it began from. Drawn boards come from boardFromText, which
 * numbers pieces in reading order.
 */
#include "games/checkers/rules/CheckersBoardState.hpp"
#include "games/checkers/rules/tests/BoardText.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

using testing::boardFromText;
using testing::coloursSwapped;

TEST(CheckersBoardState, StartingBoardHasTwelveMenASideInReadingOrder) {
    const CheckersBoardState board = CheckersBoardState::starting();
    const auto& pieces = board.allBoardPieces();
    ASSERT_EQ(pieces.size(), 24u);
    EXPECT_EQ(pieces.front(),
              (CheckersBoardPiecePosition{CheckersPiece::man(pieceId(0), CheckersColor::black), {1, 0}}));
    // Black's twelve men fill rows 0 to 2, so index 11 is the last of them and index 12 starts
    // white's rows 5 to 7.
    EXPECT_EQ(pieces[11].position, (CheckersPosition{7, 2}));
    EXPECT_EQ(pieces[12],
              (CheckersBoardPiecePosition{CheckersPiece::man(pieceId(12), CheckersColor::white), {0, 5}}));
    EXPECT_EQ(pieces.back(),
              (CheckersBoardPiecePosition{CheckersPiece::man(pieceId(23), CheckersColor::white), {6, 7}}));
    for (const auto& entry : pieces)
        EXPECT_EQ((entry.position.x + entry.position.y) % 2, 1);
    EXPECT_EQ(board.allPieces().size(), 24u);
    EXPECT_EQ(board.allSquares().size(), 64u);
    // Index 9 is 1 * 8 + 1: squares are listed row by row, unplayable ones included.
    EXPECT_EQ(board.allSquaresWithPositions()[9].first, (CheckersPosition{1, 1}));
    EXPECT_EQ(caseName(pieceId(7)), "piece07");
}

TEST(CheckersBoardState, CapturedPiecesKeepTheirKindAndFollowTheBoardPieces) {
    const CheckersBoardState board = boardFromText(".b......"
                                                   "........"
                                                   "...W....");
    // The arguments are column, then row: (3, 2) is the W drawn in the third row.
    const CheckersBoardState after = board.capturing(3, 2).capturing(1, 0);
    EXPECT_TRUE(after.allBoardPieces().empty());
    ASSERT_EQ(after.whiteBoneyard().size(), 1u);
    EXPECT_TRUE(after.whiteBoneyard()[0].isKing());
    const auto all = after.allPieces();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].color, CheckersColor::white) << "white boneyard first";
    EXPECT_EQ(all[1].color, CheckersColor::black);
}

TEST(CheckersBoardState, AStepChangesExactlyTwoSquares) {
    const CheckersBoardState board = CheckersBoardState::starting();
    const CheckersBoardState after = board.applying({{2, 5}, {3, 4}, std::nullopt, false});
    int changed = 0;
    // Each differing square adds 1, as the comparison's bool converts to int; only (2, 5) and (3,
    // 4) may differ.
    for (std::size_t i = 0; i < 64; ++i)
        changed += board.allSquares()[i] != after.allSquares()[i];
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(after.square(3, 4), board.square(2, 5));
}

TEST(CheckersBoardState, OccupancyKeyIgnoresColoursButNotKings) {
    const CheckersBoardState board = CheckersBoardState::starting();
    EXPECT_EQ(board.boardStateHash(), coloursSwapped(board).boardStateHash());
    EXPECT_NE(board.boardStateHash(), board.crowning(1, 0).boardStateHash());
}

TEST(CheckersBoardStateDeathTest, BrokenInvariantsEndTheProgram) {
    const CheckersBoardState board = CheckersBoardState::starting();
    // The first call crowns the man on (1, 0) and the second ends the program. A death test runs
    // its statement in a child process, so the later checks still run.
    EXPECT_DEATH(board.crowning(1, 0).crowning(1, 0), "cannot crown. position is already crowned");
    EXPECT_DEATH(board.crowning(0, 0), "cannot crown. position is empty");
    EXPECT_DEATH(board.capturing(3, 4), "cannot capture empty space");
    EXPECT_DEATH(colorForSeat(2), "trying to get a color from a seat that is not available");
}

} // namespace
} // namespace checkers
