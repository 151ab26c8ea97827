/*
 * Checks which moves the calculator offers, in what order, and when it names a winner, then counts
 * move trees from the opening. Positions are drawn as text, and most calls also take the last
 * move, which tells whose turn it is and whether a capture sequence is still running. Two
 * calculators, differing only in the capture rule, often run on the same board. Expected lists are
 * compared as a whole, so a change of order fails as much as a missing move.
 */
#include "games/checkers/rules/CheckersMoveCalculator.hpp"
#include "games/checkers/rules/CheckersPerft.hpp"
#include "games/checkers/rules/tests/BoardText.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

using testing::boardFromText;
using Moves = std::vector<CheckersMove>;

// The two shared calculators. With must, a possible capture hides the plain steps; with may,
// captures and steps are offered together.
const CheckersMoveCalculator must{{2, CheckersForcedCapture::mustCaptureIfPossible}};
const CheckersMoveCalculator may{{2, CheckersForcedCapture::mayCaptureIfPossible}};

CheckersMove step(CheckersPosition from, CheckersPosition to, bool crowns = false) {
    return {from, to, std::nullopt, crowns};
}
// The parameters follow the path of the jump, from, over, to, whereas CheckersMove takes the
// captured square after the target. The body swaps them, so keep that in mind when writing a move
// by hand.
CheckersMove jump(CheckersPosition from, CheckersPosition over, CheckersPosition to, bool crowns = false) {
    return {from, to, over, crowns};
}

// Targets decide the order: columns 6, 6, 4, 4, 2, 2, 0, all in row 3. For a shared target the man
// from the lower column comes first here, so (5, 2) is listed before (7, 2).
TEST(CheckersMoveCalculator, BlackOpensWithSevenMovesInSortedOrder) {
    const Moves expected{step({5, 2}, {6, 3}), step({7, 2}, {6, 3}), step({3, 2}, {4, 3}),
                         step({5, 2}, {4, 3}), step({1, 2}, {2, 3}), step({3, 2}, {2, 3}),
                         step({1, 2}, {0, 3})};
    for (const auto& calculator : {must, may}) {
        // No last move means the match is opening, with black to move. Nothing can be captured
        // yet, so both rules give the same list.
        EXPECT_EQ(calculator.possibleMoves(CheckersBoardState::starting(), std::nullopt), expected);
    }
}

TEST(CheckersMoveCalculator, MoveTextShowsSquaresCaptureAndCrowning) {
    // A missing capture prints as .none and a present one as .position(...), which explains the
    // doubled parentheses in the second text.
    EXPECT_EQ(toString(step({2, 5}, {3, 4})), "((2, 5) -> (3, 4), captures: .none, crowns: false)");
    EXPECT_EQ(toString(jump({2, 2}, {3, 1}, {4, 0}, true)),
              "((2, 2) -> (4, 0), captures: .position((3, 1)), crowns: true)");
}

// White to move (black just stepped to (1, 4)); white man on (2, 5) can capture it.
const CheckersBoardState captureChoice = boardFromText("........"
                                                       "........"
                                                       "........"
                                                       "........"
                                                       ".b......"
                                                       "..w....w");
const CheckersMove blackJustMoved = step({0, 3}, {1, 4});

TEST(CheckersMoveCalculator, ForcedCapturesOfferOnlyCaptures) {
    // The steps (2, 5) to (3, 4) and (7, 5) to (6, 4) are open as well, but the one capture
    // removes them from the list. It lands on (0, 3), the square black has just left.
    EXPECT_EQ(must.possibleMoves(captureChoice, blackJustMoved), (Moves{jump({2, 5}, {1, 4}, {0, 3})}));
}

TEST(CheckersMoveCalculator, OptionalCapturesAreSortedWithTheStepsCaptureFirst) {
    const CheckersBoardState board = boardFromText("........"
                                                   "........"
                                                   "........"
                                                   "........"
                                                   ".b......"
                                                   "w.w.....");
    // Both white men can take (1, 4); (2, 5) can also step. Farther rows first, then farther columns.
    EXPECT_EQ(may.possibleMoves(board, blackJustMoved),
              (Moves{step({2, 5}, {3, 4}), jump({0, 5}, {1, 4}, {2, 3}), jump({2, 5}, {1, 4}, {0, 3})}));
    EXPECT_EQ(must.possibleMoves(board, blackJustMoved),
              (Moves{jump({0, 5}, {1, 4}, {2, 3}), jump({2, 5}, {1, 4}, {0, 3})}))
        << "forced captures keep their generation order";
    // A capture and a step to the same square: the capture first.
    const CheckersBoardState same = boardFromText("........"
                                                  "........"
                                                  "........"
                                                  "........"
                                                  "w.b....."
                                                  "...w...."
                                                  "....w...");
    // Two moves end on (1, 3): the man on (3, 5) captures its way there and the man on (0, 4)
    // steps. The capture is listed first although its starting column is higher, so column order
    // does not settle this tie.
    EXPECT_EQ(may.possibleMoves(same, step({1, 3}, {2, 4})),
              (Moves{step({4, 6}, {5, 5}), step({3, 5}, {4, 4}), jump({3, 5}, {2, 4}, {1, 3}),
                     step({0, 4}, {1, 3})}));
}

TEST(CheckersMoveCalculator, MenCaptureForwardOnlyAndKingsOneSquareAllRound) {
    const CheckersBoardState board = boardFromText("........"
                                                   "........"
                                                   "..w.w..."
                                                   "...b...."
                                                   "..w.w...");
    // Forward for black means growing y, so the man on (3, 3) takes (2, 4) and (4, 4) but not the
    // white men behind it on (2, 2) and (4, 2). These static functions look at one square and need
    // neither a last move nor a capture rule.
    EXPECT_EQ(CheckersMoveCalculator::captureMoves({3, 3}, board),
              (Moves{jump({3, 3}, {2, 4}, {1, 5}), jump({3, 3}, {4, 4}, {5, 5})}));
    EXPECT_EQ(CheckersMoveCalculator::captureJumps({3, 3}, board),
              (std::vector<CheckersCaptureJump>{{{3, 3}, {2, 4}, {1, 5}}, {{3, 3}, {4, 4}, {5, 5}}}));
    EXPECT_EQ(CheckersMoveCalculator::jumps({3, 3}, board), std::vector<CheckersJump>{})
        << "both forward squares are taken";
    EXPECT_TRUE(CheckersMoveCalculator::captureJumps({0, 0}, board).empty()) << "an empty square";
    const CheckersBoardState kingBoard = board.crowning(3, 3);
    // As a king the piece can also jump back over (2, 2) to (1, 1) and over (4, 2) to (5, 1),
    // which makes four captures. crowning() gave a new board, so the man on the first one is
    // unchanged.
    EXPECT_EQ(CheckersMoveCalculator::captureMoves({3, 3}, kingBoard).size(), 4u);
    // No flying kings: an empty square between king and victim blocks the capture.
    const CheckersBoardState far = boardFromText("B......."
                                                 "........"
                                                 "..w.....");
    EXPECT_TRUE(CheckersMoveCalculator::captureMoves({0, 0}, far).empty());
}

TEST(CheckersMoveCalculator, ASequenceGoesOnWithTheSamePieceOnly) {
    // White just captured (3, 5) -> (1, 3) over (2, 4); it can jump (2, 2) next. Another white man could
    // step.
    const CheckersBoardState board = boardFromText("........"
                                                   "........"
                                                   "..b....."
                                                   ".w......"
                                                   "........"
                                                   "........"
                                                   "......w.");
    const CheckersMove last = jump({3, 5}, {2, 4}, {1, 3});
    // Optional capture applies to starting a sequence, not to leaving one: may also offers just
    // the next jump and not the step of the man on (6, 6).
    for (const auto& calculator : {must, may})
        EXPECT_EQ(calculator.possibleMoves(board, last), (Moves{jump({1, 3}, {2, 2}, {3, 1})}));
}

// The crowns flag of the last move ends the sequence, whatever the new king could still take.
TEST(CheckersMoveCalculator, CrowningEndsTheSequenceAndKingsNeverCrown) {
    // A white man jumped (5, 2) -> (3, 0) and was crowned; as a king it could take (2, 1) next.
    const CheckersBoardState board = boardFromText("...W...."
                                                   "..b.....");
    const CheckersMove crowningCapture = jump({5, 2}, {4, 1}, {3, 0}, true);
    EXPECT_TRUE(must.continuationMoves(CheckersColor::white, board, crowningCapture).empty());
    // The turn has passed to black, so the list holds the two steps of the man on (2, 1). A king
    // on (3, 0) that was still in its sequence would have jumped over that man to (1, 2).
    EXPECT_EQ(must.possibleMoves(board, crowningCapture),
              (Moves{step({2, 1}, {3, 2}), step({2, 1}, {1, 2})}));
    // A king reaching the far row does not crown.
    const CheckersBoardState king = boardFromText("........"
                                                  "W.......");
    // Row 0 is where white men are crowned. The king's step to (1, 0) must still have crowns
    // false, the default in step().
    EXPECT_EQ(CheckersMoveCalculator::stepMoves({0, 1}, king),
              (Moves{step({0, 1}, {1, 2}), step({0, 1}, {1, 0})}));
}

TEST(CheckersMoveCalculator, WinnersByNoPiecesAndByNoMoves) {
    // White just took black's last man.
    const CheckersBoardState lastTaken = boardFromText("........"
                                                       ".w......");
    const CheckersMove took = jump({3, 3}, {2, 2}, {1, 1});
    // The side that moved last is the winner, since the other side has no piece left to answer
    // with.
    EXPECT_EQ(must.winnerByNoPieces(lastTaken, took), CheckersColor::white);
    // With no last move and all men on the board there is no winner to name.
    EXPECT_EQ(must.winnerByNoPieces(CheckersBoardState::starting(), std::nullopt), std::nullopt);
    // A white king just stepped in front of black's last man, which cannot move or capture.
    const CheckersBoardState blocked = boardFromText("........"
                                                     "........"
                                                     "........"
                                                     "........"
                                                     "........"
                                                     "........"
                                                     "b......."
                                                     ".W......");
    const CheckersMove stepped = step({2, 6}, {1, 7});
    // Black still has a man, so this check stays silent; being blocked is a separate question,
    // answered by winnerByNoMoves().
    EXPECT_EQ(must.winnerByNoPieces(blocked, stepped), std::nullopt);
    // The man on (0, 6) has only (1, 7) ahead of it, where the king stands, and a jump over the
    // king would land on row 8, off the board.
    EXPECT_EQ(must.winnerByNoMoves(blocked, stepped), CheckersColor::white);
    // The same block while the last mover can still capture: not decided yet.
    const CheckersBoardState goesOn = boardFromText("........"
                                                    "........"
                                                    "........"
                                                    "........"
                                                    "...W...."
                                                    "..b....."
                                                    "b......."
                                                    ".W......");
    // The king lands on (3, 4) and can go on over (2, 5) to the empty (1, 6). White therefore
    // keeps the turn, and whether black can move is not yet the question.
    const CheckersMove captured = jump({5, 2}, {4, 3}, {3, 4});
    EXPECT_FALSE(must.continuationMoves(CheckersColor::white, goesOn, captured).empty());
    EXPECT_EQ(must.winnerByNoMoves(goesOn, captured), std::nullopt);
}

// Counts with every capture sequence as one ply equal the published checkers values.
TEST(CheckersPerft, WholeMoveCountsMatchPublishedValuesWithForcedCaptures) {
    // The index is the depth. Depth 0 counts the position itself as 1, depth 1 gives the 7 opening
    // moves, and depth 2 gives 7 replies to each of them, 49. The loop bound has to match the
    // length of this table.
    const std::uint64_t expected[] = {1, 7, 49, 302, 1469, 7361, 36768};
    for (int depth = 0; depth <= 6; ++depth) {
        EXPECT_EQ(perftWholeMoves(must, CheckersBoardState::starting(), std::nullopt, depth),
                  expected[depth]);
    }
}

// Here each jump of a sequence is a ply of its own, unlike the count above. With forced captures
// both ways of counting agree up to depth 6.
TEST(CheckersPerft, SingleJumpPliesUnderBothCaptureRules) {
    struct Case {
        // Held by reference; must and may are globals and outlive the table.
        const CheckersMoveCalculator& calculator;
        std::vector<std::uint64_t> counts;
    };
    // The two rules first part at depth 3, where may reaches 379 against 302, because steps remain
    // allowed beside a capture. The lists differ in length, so the loop below takes its depth
    // limit from each list.
    const Case cases[] = {
        {must, {1, 7, 49, 302, 1469, 7361, 36768}},
        {may, {1, 7, 49, 379, 2872, 23582}},
    };
    for (const Case& c : cases) {
        for (std::size_t depth = 0; depth < c.counts.size(); ++depth) {
            EXPECT_EQ(
                perft(c.calculator, CheckersBoardState::starting(), std::nullopt, static_cast<int>(depth)),
                c.counts[depth]);
        }
    }
}

} // namespace
} // namespace checkers
