/*
 * Checks the rules that Board answers for itself: check, mate, stalemate, pins, castling and
 * promotable pawns. Positions come from the new-game set-up, placement lists or FEN texts, and the
 * queries are then made directly on the board, with no Game or player involved. Expected squares
 * are often given as plain indices, counted as rank times 8 plus file from a1 = 0.
 */
#include "games/chesswright/Board.hpp"
#include "games/chesswright/tests/TestBoards.hpp"

#include <gtest/gtest.h>

namespace chesswright {
namespace {

using namespace testing;

// For the pawn on e2, 20 is e3 (2 * 8 + 4) and 28 is e4; the knight on g1 reaches f3 (21) and h3
// (23). Asking about an empty square gives an empty list, not a failure.
TEST(BoardRules, StartPosition) {
    Board board(Board::InitialState::newGame);
    for (Color color : {W, B}) {
        EXPECT_FALSE(board.isColorInCheck(color));
        EXPECT_FALSE(board.isColorInCheckMate(color));
        EXPECT_FALSE(board.isColorInStalemate(color));
    }
    EXPECT_EQ(indices(board.legalMoveLocations(sq(e2))), (std::vector<int>{20, 28}));
    EXPECT_EQ(indices(board.legalMoveLocations(sq(g1))), (std::vector<int>{21, 23}));
    EXPECT_TRUE(board.legalMoveLocations(sq(e4)).empty());
}

// The king lookup finds each colour's king; a board read without one gives none.
TEST(BoardRules, TheKingLookupFindsEachKingOrNone) {
    const Board start(Board::InitialState::newGame);
    const Board lone = boardWith({{king, W, c3}});
    EXPECT_EQ(start.getKingLocation(W), sq(e1));
    EXPECT_EQ(start.getKingLocation(B), sq(e8));
    EXPECT_EQ(lone.getKingLocation(W), sq(c3));
    EXPECT_FALSE(lone.getKingLocation(B).has_value());
}

// The f and g pawns open the diagonal from h4 through g3 and f2 to e1. The single checking piece
// is the queen on h4, index 3 * 8 + 7 = 31.
TEST(BoardRules, FoolsMate) {
    Board board(Board::InitialState::newGame);
    board.movePiece(sq(f2), sq(f3));
    board.movePiece(sq(e7), sq(e5));
    board.movePiece(sq(g2), sq(g4));
    board.movePiece(sq(d8), sq(h4));
    EXPECT_TRUE(board.isColorInCheck(W));
    EXPECT_TRUE(board.isColorInCheckMate(W));
    EXPECT_FALSE(board.isColorInStalemate(W));
    EXPECT_EQ(indices(board.checkingPieceLocations(W)), (std::vector<int>{31}));
}

// Play cannot reach this position, but it shows that a king counts as an attacker of its
// neighbouring squares, for both colours at once.
TEST(BoardRules, KingsNextToEachOtherAreInCheck) {
    Board board = boardWith({{king, W, e4}, {king, B, e5}});
    EXPECT_TRUE(board.isColorInCheck(W));
    EXPECT_TRUE(board.isColorInCheck(B));
}

// The bishop shields e1 from the rook on e8 and cannot stay on the e-file when it moves, so each
// of its moves exposes the king. possibleMoveLocations follows the movement rule alone;
// legalMoveLocations also drops moves that leave the own king attacked.
TEST(BoardRules, PinnedPieceHasNoLegalMovesButStillReaches) {
    Board board = boardWith({{king, W, e1}, {bishop, W, e2}, {rook, B, e8}, {king, B, a8}});
    EXPECT_TRUE(board.legalMoveLocations(sq(e2)).empty());
    EXPECT_FALSE(board.possibleMoveLocations(sq(e2)).empty());
}

TEST(BoardRules, CastlingConditions) {
    struct Case {
        const char* fen;
        CastleSide side;
        bool allowed;
    };
    // The king may not start on, cross or land on an attacked square: e1, f1, g1 on one side and
    // e1, d1, c1 on the other. On the queen side b1 must be empty because the rook passes it, but
    // an attack on b1 does not matter since the king never goes there.
    const std::vector<Case> cases = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", CastleSide::kingSide, true},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", CastleSide::queenSide, true},
        {"r3k2r/8/8/8/8/8/8/R3KB1R w KQkq - 0 1", CastleSide::kingSide, false}, // f1 occupied
        {"r3k2r/8/8/8/8/8/8/R3K1NR w KQkq - 0 1", CastleSide::kingSide, false}, // g1 occupied
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", CastleSide::kingSide, false},   // rook or king moved
        {"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", CastleSide::queenSide, false},
        {"r3k2r/8/8/8/4r3/8/8/R3K2R w KQ - 0 1", CastleSide::kingSide, false},  // in check
        {"r3k2r/8/8/8/5r2/8/8/R3K2R w KQ - 0 1", CastleSide::kingSide, false},  // f1 attacked
        {"r3k2r/8/8/8/6r1/8/8/R3K2R w KQ - 0 1", CastleSide::kingSide, false},  // g1 attacked
        {"r3k2r/8/8/8/8/8/8/RN2K2R w KQ - 0 1", CastleSide::queenSide, false},  // b1 occupied
        {"r3k2r/8/8/8/3r4/8/8/R3K2R w KQ - 0 1", CastleSide::queenSide, false}, // d1 attacked
        {"r3k2r/8/8/8/2r5/8/8/R3K2R w KQ - 0 1", CastleSide::queenSide, false}, // c1 attacked
        {"r3k2r/8/8/8/1r6/8/8/R3K2R w KQ - 0 1", CastleSide::queenSide, true},  // b1 attacked only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fenBoard(c.fen).canColorCastle(W, c.side), c.allowed) << c.fen;
    }
}

TEST(BoardRules, PerformCastleMovesKingThenRook) {
    Board board = fenBoard("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    auto operations = board.performCastle(W, CastleSide::kingSide);
    // Stops the test here if the count is wrong, so the indexing below cannot run past the end.
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[0].piece->type, king);
    EXPECT_EQ(operations[0].location, sq(g1));
    EXPECT_EQ(operations[1].piece->type, rook);
    EXPECT_EQ(operations[1].location, sq(f1));
    EXPECT_TRUE(board.pieceAt(sq(g1))->hasMoved);
    EXPECT_TRUE(board.pieceAt(sq(f1))->hasMoved);
}

TEST(BoardRules, StalemateAndMissingKings) {
    // Black to move, king a8 against queen b6 and king c7: no move and not in check.
    Board stalemate = fenBoard("k7/2K5/1Q6/8/8/8/8/8 b - - 0 1");
    EXPECT_TRUE(stalemate.isColorInStalemate(B));
    EXPECT_TRUE(stalemate.isEitherColorInStalemate());
    EXPECT_FALSE(stalemate.isColorInCheckMate(B));

    // With no white king there is nothing to attack, so the check queries answer false and empty
    // although a black rook is present.
    Board noKing = boardWith({{rook, B, e8}});
    EXPECT_FALSE(noKing.isColorInCheck(W));
    EXPECT_TRUE(noKing.checkingPieceLocations(W).empty());
}

TEST(BoardRules, PromotablePawnsAreOnTheFarRank) {
    // The black pawn on e8 stands on the far rank for white but not for black, so it must not be
    // listed. That leaves d8 (59) for white and a1 (0) for black.
    Board board = boardWith({{pawn, W, d8}, {pawn, B, e8}, {pawn, B, a1}});
    EXPECT_EQ(indices(board.getLocationsOfPromotablePawns(W)), (std::vector<int>{59}));
    EXPECT_EQ(indices(board.getLocationsOfPromotablePawns(B)), (std::vector<int>{0}));
}

} // namespace
} // namespace chesswright
