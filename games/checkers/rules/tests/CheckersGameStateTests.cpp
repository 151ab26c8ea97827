/*
 * Exercises a whole match state: whose turn it is, which moves are legal, how the match ends and
 * what its statistics say. States come about in three ways: by replaying move data from the
 * opening, by applying a legal move to an earlier state, or by handing a board and a move history
 * straight to the constructor. The last way sets up endings that would take long to play out. The
 * side to move follows from the last move and the board, so hand-made positions need a plausible
 * last move. Applying a move or forcing an ending yields a new state.
 */
#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/rules/tests/BoardText.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

using testing::boardFromText;
using testing::coloursSwapped;
using testing::stateAfterStep;

// Takes 64-bit coordinates without checking them, so the refusal cases can pass squares such as
// (100, -3) on to the replay.
CheckersMoveData moveData(std::int64_t fx, std::int64_t fy, std::int64_t tx, std::int64_t ty) {
    return {{fx, fy}, {tx, ty}};
}

// The shortest line from the start with a double jump: white's sixth and seventh moves.
const std::vector<CheckersMoveData> doubleJumpLine = {
    moveData(5, 2, 6, 3), moveData(6, 5, 7, 4), moveData(4, 1, 5, 2), moveData(5, 6, 6, 5),
    moveData(6, 3, 5, 4), moveData(4, 5, 6, 3), moveData(6, 3, 4, 1),
};

// Replays the moves from the opening and returns the resulting state. If the replay refuses them,
// the test is marked as failed with the reason and the caller gets an opening position, so it can
// run on without an empty optional.
CheckersGameState replayed(const std::vector<CheckersMoveData>& moves,
                           CheckersForcedEndingReason ending = CheckersForcedEndingReason::none,
                           const CheckersGameConfiguration& configuration = {}) {
    std::string refusal;
    auto state = CheckersGameState::fromStateData(configuration, {moves, ending}, &refusal);
    // ADD_FAILURE does not return. The ASSERT macros do, without a value, so they cannot be used
    // in a function that returns a state.
    if (!state)
        ADD_FAILURE() << refusal;
    return state.value_or(CheckersGameState::fromMoves(configuration, {}));
}

// A black king and a white king alone in the corners of their far rows.
CheckersBoardState kingsInCorners() {
    // Each string is a row, y counted from the top, and the index in it is x. The black king is on
    // (1, 0) and the white king on (0, 7); capitals are kings and small letters are men.
    return boardFromText(".B......"
                         "........"
                         "........"
                         "........"
                         "........"
                         "........"
                         "........"
                         "W.......");
}
// The move of the white king that would have brought it into its corner: white moved last.
const CheckersMove whiteKingsLastMove{{1, 6}, {0, 7}, std::nullopt, false};

TEST(CheckersGameState, ANewMatchHasBlackToMoveWithSevenMoves) {
    const auto state = CheckersGameState::fromMoves({}, {});
    EXPECT_EQ(state.currentTurn(), CheckersColor::black);
    EXPECT_EQ(state.endingReason(), CheckersEndingReason::none);
    EXPECT_EQ(state.possibleMoves().size(), 7u);
    // The same moves, in the same order, each with the black man that makes it.
    const auto pieceMoves = state.possiblePieceMoves();
    // Stops here on a size mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(pieceMoves.size(), state.possibleMoves().size());
    for (std::size_t i = 0; i < pieceMoves.size(); ++i) {
        const CheckersMove& move = state.possibleMoves()[i];
        // The board is the one before the move, so the piece is looked up on the square it leaves;
        // that square must be occupied for the dereference.
        EXPECT_EQ(pieceMoves[i], (CheckersPieceMove{state.board().square(move.from)->id, CheckersColor::black,
                                                    move.from, move.to}));
    }
    // The opening position itself is not counted. The count is 0 now and 1 for the position after
    // the first move.
    EXPECT_EQ(state.repetitionCount(), 0);
    EXPECT_EQ(state.matchTotals(), CheckersMatchTotals{});

    const auto next = state.applying(state.possibleMoves().front());
    EXPECT_EQ(next.currentTurn(), CheckersColor::white);
    EXPECT_EQ(next.repetitionCount(), 1);
    EXPECT_EQ(next.lastMoveColor(), CheckersColor::black);
}

// The turn cannot be worked out from whether the number of moves is odd or even. After five moves
// white is to move, after six it is still white because the jump can go on, and after seven it is
// black.
TEST(CheckersGameState, ACaptureThatCanGoOnKeepsTheTurn) {
    const auto before = replayed({doubleJumpLine.begin(), doubleJumpLine.end() - 2});
    EXPECT_EQ(before.currentTurn(), CheckersColor::white);
    const auto afterFirstJump = replayed({doubleJumpLine.begin(), doubleJumpLine.end() - 1});
    EXPECT_EQ(afterFirstJump.currentTurn(), CheckersColor::white);
    // White has other men on the board, but during a sequence only the piece that just landed on
    // (6, 3) may move.
    ASSERT_EQ(afterFirstJump.possibleMoves().size(), 1u);
    EXPECT_EQ(afterFirstJump.possibleMoves()[0].from, (CheckersPosition{6, 3}));
    // The second jump lands on (4, 1). Another forward jump would need row -1, so the sequence is
    // over and the turn passes.
    const auto after = replayed(doubleJumpLine);
    EXPECT_EQ(after.currentTurn(), CheckersColor::black);
}

TEST(CheckersGameState, ReplayRebuildsCapturesAndCountsADoubleJump) {
    const auto state = replayed(doubleJumpLine);
    const auto& moves = state.moves();
    // The move data holds only start and target. Replay fills in the square between them: (4, 5)
    // to (6, 3) takes (5, 4), and (6, 3) to (4, 1) takes (5, 2).
    EXPECT_EQ(moves[5].captures, (CheckersPosition{5, 4}));
    EXPECT_EQ(moves[6].captures, (CheckersPosition{5, 2}));
    const auto records = state.moveRecords();
    // The second value is the place of the jump in its sequence: 0 for the first jump and 1 for
    // the one that continues it.
    EXPECT_EQ(records[5], (CheckersMoveRecord{CheckersColor::white, 0, false, true}));
    EXPECT_EQ(records[6], (CheckersMoveRecord{CheckersColor::white, 1, false, true}));
    const auto totals = state.matchTotals();
    // White made four entries in the list, at indices 1, 3, 5 and 6, but the two jumps of one
    // sequence count as one move, which gives 3. Captures are counted per jump, hence 2.
    EXPECT_EQ(totals.movesWhite, 3);
    EXPECT_EQ(totals.capturesWhite, 2);
    EXPECT_EQ(totals.doubleJumpsWhite, 1);
    EXPECT_EQ(totals.movesBlack, 3);
    EXPECT_EQ(totals.winner, std::nullopt);
    const auto rows = state.statistics();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (CheckersStatistic{platform::QFString::localized("Checkers.Statistics.Moves"), 3, 3}));
    // White's number comes first and black's second: only white made a double jump.
    EXPECT_EQ(rows[3],
              (CheckersStatistic{platform::QFString::localized("Checkers.Statistics.Doubles"), 1, 0}));
    EXPECT_EQ(rows[5].label.key, "Checkers.Statistics.Quadruples");
    // The black man taken first sits at boneyard index 0.
    const auto captured = state.board().blackBoneyard().front();
    const auto position = state.piecePosition(captured.id);
    // Must hold before the std::get below, which throws if the variant holds something else.
    ASSERT_TRUE(std::holds_alternative<CheckersPiecePosition::Boneyard>(position.value));
    EXPECT_EQ(std::get<CheckersPiecePosition::Boneyard>(position.value).position, 0);
    // Its own data replays to an equal state.
    EXPECT_EQ(replayed(state.movesAsData()), state);
}

// Replay stops at the first illegal move, and the reason names that move by its index from 0, with
// the coordinates as they were given.
TEST(CheckersGameState, ReplayRefusesIllegalOrLateMoves) {
    // A null reason marks a case that replay has to accept.
    struct Case {
        const char* name;
        std::vector<CheckersMoveData> moves;
        const char* reason;
    };
    // Adds a move after the complete double jump, so the extra one has index 7.
    auto withExtra = [](CheckersMoveData extra) {
        auto moves = doubleJumpLine;
        moves.push_back(extra);
        return moves;
    };
    // In "backwards" the square (5, 2) is empty again, because the man came from there, so only
    // the direction makes the move illegal. In "sequence abandoned" the list stops while white can
    // still jump, which is accepted as an unfinished match. In "black skips its turn" white tries
    // to move again after its sequence has ended.
    const Case cases[] = {
        {"white first", {moveData(2, 5, 3, 4)}, "move 0: (2, 5) -> (3, 4) is not a legal move"},
        {"off the board", {moveData(100, -3, 7, 7)}, "move 0: (100, -3) -> (7, 7) is not a legal move"},
        {"backwards",
         {moveData(5, 2, 6, 3), moveData(2, 5, 3, 4), moveData(6, 3, 5, 2)},
         "move 2: (6, 3) -> (5, 2) is not a legal move"},
        {"sequence abandoned", {doubleJumpLine.begin(), doubleJumpLine.end() - 1}, nullptr},
        {"other piece during a sequence",
         [&] {
             // Leaves out the second jump, so white is still bound to the piece on (6, 3) when its
             // man on (2, 5) tries to step.
             std::vector<CheckersMoveData> m(doubleJumpLine.begin(), doubleJumpLine.end() - 1);
             m.push_back(moveData(2, 5, 3, 4));
             return m;
         }(),
         "move 6: (2, 5) -> (3, 4) is not a legal move"},
        {"black skips its turn", withExtra(moveData(2, 5, 3, 4)),
         "move 7: (2, 5) -> (3, 4) is not a legal move"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason cannot carry over from the one before.
        std::string refusal;
        const auto state =
            CheckersGameState::fromStateData({}, {c.moves, CheckersForcedEndingReason::none}, &refusal);
        if (c.reason) {
            EXPECT_FALSE(state) << c.name;
            EXPECT_EQ(refusal, c.reason) << c.name;
        } else {
            EXPECT_TRUE(state) << c.name << ": " << refusal;
        }
    }
}

TEST(CheckersGameState, ExhaustionEndsTheMatch) {
    // Black takes white's last piece.
    const auto lastPiece = boardFromText("........"
                                         "........"
                                         "..b....."
                                         "...w....");
    // The listed move only says that white moved last.
    const CheckersGameState whiteLastMoved = stateAfterStep(lastPiece, {4, 4}, {3, 3});
    ASSERT_EQ(whiteLastMoved.currentTurn(), CheckersColor::black);
    // Black jumps from (2, 2) over the white man on (3, 3) to the empty (4, 4).
    const auto capture = whiteLastMoved.legalMove(2, 2, 4, 4);
    ASSERT_TRUE(capture);
    const auto won = whiteLastMoved.applying(*capture);
    EXPECT_EQ(won.endingReason(), CheckersEndingReason::whiteHasNoPieces);
    EXPECT_EQ(winnerText(won.endingReason()), "Black");

    // White moves so that black's last man is blocked.
    const auto blocked = boardFromText(".b......"
                                       "w.w....."
                                       "........"
                                       "....w...");
    // Says that the black man on (1, 0) moved last, which gives white the turn.
    const CheckersGameState beforeBlock = stateAfterStep(blocked, {0, 1}, {1, 0});
    ASSERT_EQ(beforeBlock.currentTurn(), CheckersColor::white);
    // White's men on (0, 1) and (2, 1) already fill both squares ahead of the black man. Until now
    // it could jump over (2, 1) to (3, 2); this step fills that square, and a jump over (0, 1)
    // would leave the board.
    const auto block = beforeBlock.applying(*beforeBlock.legalMove(4, 3, 3, 2));
    EXPECT_EQ(block.endingReason(), CheckersEndingReason::blackHasNoMoreMoves);
    EXPECT_EQ(winnerText(block.endingReason()), "White");
    // A forfeit wins over every other ending, and nothing can be played after it.
    const auto forfeited = beforeBlock.withForcedEnding(CheckersForcedEndingReason::whiteForfeited);
    // The list of possible moves is still filled after a forfeit. legalMove() is what refuses, so
    // a non-empty list does not mean that play goes on.
    EXPECT_FALSE(forfeited.possibleMoves().empty());
    EXPECT_EQ(forfeited.legalMove(4, 3, 3, 2), std::nullopt);
    EXPECT_EQ(block.withForcedEnding(CheckersForcedEndingReason::blackForfeited).endingReason(),
              CheckersEndingReason::blackForfeited);
    // The blocked position alone is a win for white, yet white's forfeit turns the result to
    // black.
    EXPECT_EQ(winnerText(block.withForcedEnding(CheckersForcedEndingReason::whiteForfeited).endingReason()),
              "Black");
}

TEST(CheckersGameState, FortyQuietMovesDrawOnlyWhenTheRuleIsInForce) {
    // The histories below are lists of one repeated king move that could not be played on a board.
    // They work because the constructor takes board and history as given, and the rule looks only
    // at the recorded moves.
    const auto kings = kingsInCorners();
    const CheckersMove quiet = whiteKingsLastMove;
    CheckersGameConfiguration withForty;
    // Adds to the default draws, so the repetition rule stays in force beside it.
    withForty.supportedDraws.insert(CheckersSupportedDraw::fourtyMoveDraw);
    auto stateWith = [&](std::vector<CheckersMove> moves, const CheckersGameConfiguration& configuration) {
        return CheckersGameState(kings, std::move(moves), configuration, CheckersForcedEndingReason::none,
                                 nullptr);
    };
    EXPECT_EQ(stateWith(std::vector<CheckersMove>(40, quiet), withForty).endingReason(),
              CheckersEndingReason::fourtyMoveDraw);
    EXPECT_EQ(stateWith(std::vector<CheckersMove>(40, quiet), {}).endingReason(), CheckersEndingReason::none);
    // One move short of the limit: 39 quiet moves do not draw.
    EXPECT_EQ(stateWith(std::vector<CheckersMove>(39, quiet), withForty).endingReason(),
              CheckersEndingReason::none);
    std::vector<CheckersMove> withCapture(40, quiet);
    // The capture at index 3 lies inside the last forty moves, with only 36 quiet moves after it.
    withCapture[3].captures = CheckersPosition{4, 4};
    EXPECT_EQ(stateWith(withCapture, withForty).endingReason(), CheckersEndingReason::none);
    // With 41 moves the last forty are indices 1 to 40, so the crowning at index 0 falls just
    // outside.
    std::vector<CheckersMove> withCrown(41, quiet);
    withCrown[0].crowns = true;
    EXPECT_EQ(stateWith(withCrown, withForty).endingReason(), CheckersEndingReason::fourtyMoveDraw)
        << "the crowning lies before the last forty moves";
}

// Equal positions are counted only as they arise from moves. The position handed to the
// constructor does not count, just as with a new match.
TEST(CheckersGameState, ThirdOccurrenceOfTheWholePositionDraws) {
    CheckersGameState state(kingsInCorners(), {whiteKingsLastMove}, {}, CheckersForcedEndingReason::none,
                            nullptr);
    ASSERT_EQ(state.currentTurn(), CheckersColor::black);
    // Four single steps that take both kings out and back, black first, so every fourth move
    // restores the whole position with the same side to move.
    const std::vector<std::array<int, 4>> shuffle = {{1, 0, 2, 1}, {0, 7, 1, 6}, {2, 1, 1, 0}, {1, 6, 0, 7}};
    for (int i = 0; i < 8; ++i) {
        const auto& m = shuffle[static_cast<std::size_t>(i % 4)];
        state = state.applying(*state.legalMove(m[0], m[1], m[2], m[3]));
        EXPECT_EQ(state.endingReason(), CheckersEndingReason::none) << "move " << i;
    }
    // After eight moves the starting arrangement has come back twice, after moves 4 and 8. Had the
    // first position been counted as well, this would already be the draw.
    EXPECT_EQ(state.repetitionCount(), 2);
    // The ninth move repeats the position that followed moves 1 and 5, so this is its third
    // occurrence.
    state = state.applying(*state.legalMove(1, 0, 2, 1));
    EXPECT_EQ(state.repetitionCount(), 3);
    EXPECT_EQ(state.endingReason(), CheckersEndingReason::threeRepeatedStatesDraw);
    EXPECT_EQ(winnerText(state.endingReason()), "Draw");
}

TEST(CheckersGameState, PositionsThatDifferInColourOrSideToMoveAreNotRepetitions) {
    const CheckersBoardState board = CheckersBoardState::starting();
    const CheckersBoardState colourSwapped = coloursSwapped(board);
    // Shows why the board hash alone cannot serve for counting repetitions: it is the same when
    // the colours are exchanged, so the key has to tell them apart.
    ASSERT_EQ(board.boardStateHash(), colourSwapped.boardStateHash());
    EXPECT_NE(CheckersPositionKey::of(board, CheckersColor::black),
              CheckersPositionKey::of(colourSwapped, CheckersColor::black));
    EXPECT_NE(CheckersPositionKey::of(board, CheckersColor::black),
              CheckersPositionKey::of(board, CheckersColor::white));
    // The same square, colour and side to move, with only the man on (1, 0) made a king.
    EXPECT_NE(CheckersPositionKey::of(board, CheckersColor::black),
              CheckersPositionKey::of(board.crowning(1, 0), CheckersColor::black));
    // Every playable square has its own bits, up to the last one.
    EXPECT_NE(CheckersPositionKey::of(board, CheckersColor::black),
              CheckersPositionKey::of(board.settingSquare(6, 7, std::nullopt), CheckersColor::black));
    // Both boards lack one man of the last row, so the keys can differ only through which square
    // is empty.
    EXPECT_NE(CheckersPositionKey::of(board.settingSquare(6, 7, std::nullopt), CheckersColor::black),
              CheckersPositionKey::of(board.settingSquare(0, 7, std::nullopt), CheckersColor::black));
}

} // namespace
} // namespace checkers
