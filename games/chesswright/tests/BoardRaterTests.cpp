/*
 * Checks position raters against hand-computed numbers. A test sets up a board from the new-game
 * position, a list of placements or a FEN text, builds a rater from the easy or hard configuration
 * and calls ratingFor for a colour. The expected value is written as a raw score times the weight
 * that the configuration gives that rater, so changing a weight breaks these tests as surely as
 * changing a formula. Several tests also rate the board for the other colour and expect the
 * negated score.
 */
#include "games/chesswright/BoardRater.hpp"
#include "games/chesswright/tests/TestBoards.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace chesswright {
namespace {

using namespace testing;
const AIConfiguration hard(AIConfiguration::Difficulty::hard);
const AIConfiguration easy(AIConfiguration::Difficulty::easy);

// Both colours expect +2.7 for the king surroundings, so that rating does not cancel between the
// sides as the others do here. The centre sums get a tolerance because they add inexact fractions.
TEST(BoardRater, StartPositionRatesZeroExceptKingSurroundings) {
    Board board(Board::InitialState::newGame);
    for (Color color : {W, B}) {
        EXPECT_DOUBLE_EQ(BoardRaterCountPieces(hard).ratingFor(board, color), 0);
        EXPECT_DOUBLE_EQ(BoardRaterBoardDominance(hard).ratingFor(board, color), 0);
        EXPECT_NEAR(BoardRaterCenterOwnership(hard).ratingFor(board, color), 0, 1e-9);
        EXPECT_NEAR(BoardRaterCenterDominance(hard).ratingFor(board, color), 0, 1e-9);
        EXPECT_DOUBLE_EQ(BoardRaterThreatenedPieces(hard).ratingFor(board, color), 0);
        EXPECT_DOUBLE_EQ(BoardRaterPawnProgression(hard).ratingFor(board, color), 0);
        EXPECT_DOUBLE_EQ(BoardRaterCheckMateOpportunity(hard).ratingFor(board, color), 0);
        EXPECT_DOUBLE_EQ(BoardRaterCenterFourOccupation(hard).ratingFor(board, color), 0);
        EXPECT_NEAR(BoardRaterKingSurroundingPossession(hard).ratingFor(board, color), 9 * 0.3, 1e-12);
    }
}

// The same queen and pawn give a raw threat score of -27 in ThreatenedPieces, so the zero here
// comes from the easy weight and not from a quiet position.
TEST(BoardRater, ZeroWeightGivesZero) {
    Board board = boardWith({{queen, W, d4}, {pawn, B, e5}});
    EXPECT_EQ(BoardRaterThreatenedPieces(easy).ratingFor(board, W), 0);
    EXPECT_EQ(BoardRaterCheckMateOpportunity(easy).ratingFor(board, W), 0);
}

TEST(BoardRater, CentreClosenessValues) {
    EXPECT_NEAR(centreCloseness(sq(d4)), 2.7929, 1e-4);
    EXPECT_NEAR(centreCloseness(sq(d1)), -0.0355, 1e-4);
    EXPECT_NEAR(centreCloseness(sq(a4)), -0.0355, 1e-4);
    EXPECT_NEAR(centreCloseness(sq(h8)), -1.4497, 1e-4);
}

TEST(BoardRater, CentreDominanceOfALoneKingCountsItsSquareAndNeighbours) {
    Board board = boardWith({{king, W, d4}});
    double expected = centreCloseness(sq(d4));
    for (GridPosition n : {c3, d3, e3, c4, e4, c5, d5, e5}) {
        expected += centreCloseness(sq(n));
    }
    EXPECT_NEAR(BoardRaterCenterDominance(hard).ratingFor(board, W), expected * 0.3, 1e-9);
    EXPECT_NEAR(BoardRaterCenterDominance(hard).ratingFor(board, B), -expected * 0.3, 1e-9);
}

TEST(BoardRater, PawnProgression) {
    struct Case {
        Color color;
        GridPosition at;
        double raw;
    };
    // The raw score is the number of ranks beyond the pawn's third rank, never below 0: white on
    // e7 is four past e3, black on e2 four past e6.
    for (const Case& c : std::vector<Case>{{W, e2, 0}, {W, e3, 0}, {W, e7, 4}, {B, e2, 4}, {B, e6, 0}}) {
        Board board = boardWith({{pawn, c.color, c.at}});
        EXPECT_NEAR(BoardRaterPawnProgression(hard).ratingFor(board, c.color), c.raw * 1.0, 1e-12);
        EXPECT_NEAR(BoardRaterPawnProgression(easy).ratingFor(board, opposite(c.color)), -c.raw * 0.1, 1e-12);
    }
}

TEST(BoardRater, ThreatenedPieces) {
    struct Case {
        const char* what;
        std::vector<Placement> pieces;
        double raw;
    };
    // An attacked queen costs her 9 when defended and three times that, 27, when not. A defended
    // target scores when it is worth more than its attacker (rook 5 against knight 3) and nothing
    // when it is worth less.
    const std::vector<Case> cases = {
        {"queen attacked by a pawn, defended", {{queen, W, d4}, {pawn, B, e5}, {pawn, W, c3}}, -9},
        {"queen attacked by a pawn, undefended", {{queen, W, d4}, {pawn, B, e5}}, -27},
        {"rook facing a defended knight", {{rook, W, a1}, {knight, B, a5}, {pawn, B, b6}}, 0},
        {"knight facing a defended rook", {{knight, W, c3}, {rook, B, b5}, {pawn, B, a6}}, 5},
        {"knight facing an undefended pawn", {{knight, W, c3}, {pawn, B, b5}}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BoardRaterThreatenedPieces(hard).ratingFor(boardWith(c.pieces), W), c.raw * 1.5, 1e-12)
            << c.what;
    }
}

// The queen on d4 and the rook on e5 hold one centre square each and cancel out despite their
// different worth; a7 lies outside the four.
TEST(BoardRater, CountPiecesAndCentreFour) {
    Board board = boardWith({{queen, W, d4}, {rook, B, e5}, {pawn, B, a7}});
    EXPECT_DOUBLE_EQ(BoardRaterCountPieces(easy).ratingFor(board, W), (9 - 5 - 1) * 3.0);
    EXPECT_NEAR(BoardRaterCenterFourOccupation(easy).ratingFor(board, W), 0, 1e-12);
    EXPECT_NEAR(BoardRaterCenterFourOccupation(hard).ratingFor(board, B), 0, 1e-12);
}

TEST(BoardRater, MateInOneCountsForTheMover) {
    // White to mate with Ra8; the rater sees it for white and against black.
    Board board = fenBoard("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    EXPECT_NEAR(BoardRaterCheckMateOpportunity(hard).ratingFor(board, W), 2.0, 1e-12);
    EXPECT_NEAR(BoardRaterCheckMateOpportunity(hard).ratingFor(board, B), -2.0, 1e-12);
}

// The rook on d4 is pinned to its king by the bishop on a1, yet its mate on d1 still counts:
// the rater looks at the movement rule only.
TEST(BoardRater, AMateThatExposesTheMoversKingStillCounts) {
    Board board = fenBoard("7k/8/8/8/3r4/8/5PPP/B5K1 b - - 0 1");
    EXPECT_NEAR(BoardRaterCheckMateOpportunity(hard).ratingFor(board, W), -2.0, 1e-12);
}

// White's king is on the board and black's is absent, yet white's own rating must be exactly 0.
TEST(BoardRater, BoardWithoutAKingRatesItsSurroundingsAsZero) {
    Board board = boardWith({{king, W, e1}});
    EXPECT_EQ(BoardRaterKingSurroundingPossession(hard).ratingFor(board, W), 0);
}

} // namespace
} // namespace chesswright
