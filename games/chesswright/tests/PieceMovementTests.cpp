/*
 * Checks how each kind of piece may move, from single questions about two squares to the full list
 * of squares a piece reaches. Most tests place a few pieces on an empty board and ask either the
 * board, which gathers the reachable squares, or the shared rule object of one piece type. Squares
 * are compared by index, which is rank times eight plus file with a1 as 0. The last tests cover
 * the output for an empty source square, the sharing of rule objects between threads, and the
 * question whether a colour can reach a square.
 */
#include "games/chesswright/Board.hpp"
#include "games/chesswright/PieceMovement.hpp"
#include "games/chesswright/tests/TestBoards.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace chesswright {
namespace {

using namespace testing;

TEST(PieceMovement, RookOnAnEmptyBoardReachesFileThenRankInSquareOrder) {
    Board board = boardWith({{rook, W, a1}});
    // 1 to 7 are b1 to h1, and 8 to 56 in steps of eight are a2 to a8. The list is compared
    // unsorted, so the ascending order is part of what is checked.
    EXPECT_EQ(indices(board.possibleMoveLocations(sq(a1))),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 16, 24, 32, 40, 48, 56}));
}

TEST(PieceMovement, SlidingStopsAtBlockersAndCapturesOnlyTheOtherColour) {
    Board enemy = boardWith({{rook, W, a1}, {pawn, B, a4}});
    auto reach = enemy.possibleMoveLocations(sq(a1));
    // A count of exactly one also rules out the same square being listed twice.
    EXPECT_EQ(std::count(reach.begin(), reach.end(), sq(a4)), 1);
    EXPECT_EQ(std::count(reach.begin(), reach.end(), sq(a5)), 0);
    Board own = boardWith({{rook, W, a1}, {pawn, W, a4}});
    auto blocked = own.possibleMoveLocations(sq(a1));
    EXPECT_EQ(std::count(blocked.begin(), blocked.end(), sq(a3)), 1);
    EXPECT_EQ(std::count(blocked.begin(), blocked.end(), sq(a4)), 0);
}

// One stride's walk: it must point the way the target lies, and it stops at the first piece.
TEST(PieceMovement, SlidingWalkAlongOneStride) {
    // Strides are written as file step, then rank step. From c1, {1, 1} passes d2, e3 and f4, and
    // {-1, 1} passes b2 and a3, so each diagonal meets one pawn: an enemy on e3 and an own pawn on
    // a3.
    Board board = boardWith({{bishop, W, c1}, {pawn, B, e3}, {pawn, W, a3}});
    struct Case {
        GridPosition to;
        BoardStride stride;
        bool reaches;
    };
    // The walk does not ask whether the piece may use the stride: the bishop gets to c4 along {0,
    // 1}. The square h6 lies on the {1, 1} diagonal but is cut off by the pawn on e3.
    for (const Case& c : std::vector<Case>{{d2, {1, 1}, true},
                                           {e3, {1, 1}, true},   // capture of the other colour
                                           {f4, {1, 1}, false},  // behind the captured piece
                                           {a3, {-1, 1}, false}, // own piece
                                           {b2, {-1, 1}, true},
                                           {b2, {1, 1}, false}, // the stride points elsewhere
                                           {c4, {0, 1}, true},  // a straight stride walks too
                                           {h6, {1, 1}, false}}) {
        EXPECT_EQ(PieceMovement::canPieceMoveAlongStride(sq(c1), sq(c.to), board, c.stride), c.reaches)
            << static_cast<int>(c.to);
    }
}

TEST(PieceMovement, NothingMovesOntoAKing) {
    Board board = boardWith({{queen, W, d1}, {king, B, d8}, {king, W, e1}});
    // The d file is open up to d8, so the black king's square is missing because a king stands
    // there and not because the way is blocked.
    auto reach = board.possibleMoveLocations(sq(d1));
    EXPECT_EQ(std::count(reach.begin(), reach.end(), sq(d8)), 0);
    EXPECT_EQ(std::count(reach.begin(), reach.end(), sq(e1)), 0);
}

TEST(PieceMovement, KnightOffsetsNeverWrapAroundTheEdge) {
    Board board = boardWith({{knight, W, h1}});
    // 13 is f2 and 22 is g3. Plain index arithmetic would also accept 7 + 10 = 17, which is b3 on
    // the other side of the board.
    EXPECT_EQ(indices(board.possibleMoveLocations(sq(h1))), (std::vector<int>{13, 22}));
}

TEST(PieceMovement, PawnSteps) {
    struct Case {
        std::vector<Placement> pieces;
        std::vector<int> expected;
    };
    // For the white pawn on e2 (12), 20 and 28 are the single and double step and 19 is the
    // capture on d3. A piece on e3 stops both steps, one on e4 only the second. The black pawn on
    // e7 (52) goes down to 44 and 36 and takes on f6 (45).
    const std::vector<Case> cases = {
        {{{pawn, W, e2}}, {20, 28}},
        {{{pawn, W, e2}, {knight, B, e3}}, {}},
        {{{pawn, W, e2}, {knight, B, e4}}, {20}},
        {{{pawn, W, e2}, {knight, B, d3}}, {19, 20, 28}},
        {{{pawn, B, e7}, {knight, W, f6}}, {44, 45, 36}},
    };
    for (const Case& c : cases) {
        Board board = boardWith(c.pieces);
        // Relies on the pawn being the first placement of a case and standing on e2 or e7; a new
        // case must keep to that.
        const BoardLocation from = c.pieces.begin()->at == e2 ? sq(e2) : sq(e7);
        auto reach = indices(board.possibleMoveLocations(from));
        // Both lists are sorted, so the order in which pawn moves are found is left open here.
        std::sort(reach.begin(), reach.end());
        auto expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(reach, expected);
    }
}

TEST(PieceMovement, PawnTakesEnPassantOnlyBehindAFlaggedPawn) {
    Board board = boardWith({{pawn, W, e5}, {pawn, B, d5}});
    // An enemy pawn beside the mover is not enough; without the flag the empty square d6 is an
    // ordinary diagonal step, which a pawn may not make.
    EXPECT_FALSE(PieceMovement::pieceMovement(pawn).canPieceMove(sq(e5), sq(d6), board));
    // Set by hand because the pawn was placed on d5 and never played its double step.
    board.squares[sq(d5).index].piece->canBeTakenByEnPassant = true;
    EXPECT_TRUE(PieceMovement::pieceMovement(pawn).canPieceMove(sq(e5), sq(d6), board));
    // The square behind must be empty: a piece of the mover's own side there blocks it.
    board.setPiece(Piece(knight, W, 9), sq(d6));
    EXPECT_FALSE(PieceMovement::pieceMovement(pawn).canPieceMove(sq(e5), sq(d6), board));
}

TEST(PieceMovement, BishopRefusesItsOwnSquareAndTheOtherColour) {
    Board board = boardWith({{bishop, W, c1}});
    const auto& movement = PieceMovement::pieceMovement(bishop);
    EXPECT_FALSE(movement.canPieceMove(sq(c1), sq(c1), board));
    // c2 is next to c1 but of the other square colour, so no diagonal joins them; h6 below is five
    // diagonal steps away.
    EXPECT_FALSE(movement.canPieceMove(sq(c1), sq(c2), board));
    EXPECT_TRUE(movement.canPieceMove(sq(c1), sq(h6), board));
}

// A move asked of an empty square is refused; the knight and the sliding rules say so once on the
// standard output, the pawn rule says nothing.
TEST(PieceMovement, AnEmptySourceIsRefusedAndToldOnTheStandardOutput) {
    struct Case {
        PieceType type;
        BoardLocation from, to;
        std::string told;
    };
    // The texts are compared whole, with the line break, so a changed word or a second message
    // fails the case.
    const Case cases[] = {
        {knight, sq(b1), sq(c3), "Cannot move from an index that does not contain a piece\n"},
        {rook, sq(a1), sq(a4), "Cannot from an index that does not contain a piece\n"},
        {pawn, sq(e2), sq(e4), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.type));
        Board board;
        ::testing::internal::CaptureStdout();
        // An EXPECT and not an ASSERT, so that the next line is still reached and ends the
        // capture; GoogleTest allows one capture of the standard output at a time.
        EXPECT_FALSE(PieceMovement::pieceMovement(c.type).canPieceMove(c.from, c.to, board));
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.told);
    }
}

TEST(PieceMovement, SharedRulesAreSafeUnderConcurrentFirstUse) {
    std::vector<std::thread> threads;
    // Sized before the threads start: each thread writes its own element, so the vector never
    // reallocates under them and needs no lock.
    std::vector<const PieceMovement*> seen(8);
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] { seen[i] = &PieceMovement::pieceMovement(queen); });
    }
    for (auto& thread : threads) {
        // Joining makes the threads' writes visible here, so the pointers may be read after this
        // loop and not before.
        thread.join();
    }
    for (const PieceMovement* movement : seen) {
        // Equal addresses show that every thread got the same rule object, even if several asked
        // for it first at once.
        EXPECT_EQ(movement, seen.front());
    }
}

TEST(PieceMovement, ColourReachesSquare) {
    Board board(Board::InitialState::newGame);
    EXPECT_TRUE(board.canColorMoveAnyPieceToLocation(W, sq(f3)));
    EXPECT_FALSE(board.canColorMoveAnyPieceToLocation(W, sq(e5)));
    // The turn plays no part: White is to move in a new game, yet Black already reaches e5 with
    // the double step from e7.
    EXPECT_TRUE(board.canColorMoveAnyPieceToLocation(B, sq(e5)));
}

} // namespace
} // namespace chesswright
