/*
 * Checks the rules of a running match: drops, the bot's answers, refused moves, check hints,
 * castling, en passant, promotion and which seat an update acts for. A player's drop goes out as a
 * request and changes the board only when the loop returns it for execution. Tests that need a
 * peer's or a bot's message hand the update straight to the instance with execute. The effects are
 * then read from the board, the controller's statistics and the events and hints the table
 * recorded.
 */
#include "games/chess/session/tests/ChessMatchFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace chess {
namespace {

using namespace chesswright;
using namespace testing;
using E = ChessGameEventEnum;

TEST(ChessGame, ADropTravelsAsARequestAndTheBotAnswersAfterItsPause) {
    ChessMatchFixture f;
    f.start(Chess::newGameCreationData({}));
    EXPECT_EQ(f.table->types(), (std::vector<E>{E::setState}));
    EXPECT_TRUE(f.instance->canPickUp(BoardLocation(GridPosition::e2)));
    EXPECT_FALSE(f.instance->canPickUp(BoardLocation(GridPosition::e7))) << "black is the bot's";

    // Calls pieceDropped directly instead of the fixture's drop, which would run the loop and hide
    // the moment between request and execution.
    f.instance->pieceDropped(BoardLocation(GridPosition::e2), BoardLocation(GridPosition::e4),
                             host::Transform{});
    EXPECT_NE(f.at(GridPosition::e2), nullptr) << "nothing changes before the execution";
    f.loop.runUntilIdle();
    EXPECT_EQ(f.at(GridPosition::e2), nullptr);
    ASSERT_NE(f.at(GridPosition::e4), nullptr);
    // The whole list is compared, so the order counts: the move is framed by begin and end of
    // updates, and the change of player comes after them.
    EXPECT_EQ(f.table->types(), (std::vector<E>{E::setState, E::gameWillBeginUpdates, E::gameDidMovePiece,
                                                E::gameDidEndUpdates, E::gameDidChangeCurrentPlayer}));
    auto move = f.table->last<GameDidMovePiece>();
    EXPECT_TRUE(move->isMakingHumanMove);
    EXPECT_EQ(move->from, BoardLocation(GridPosition::e2));
    EXPECT_EQ(f.instance->controller().statistics().moveMade.size(), 1u);
    EXPECT_GT(f.saves->saves, 0);

    // The two steps lie on either side of the bot's pause: at 1.0 s it is still black's turn, at
    // 2.0 s the answer has been made.
    f.play(1.0);
    EXPECT_EQ(f.instance->controller().colorToMove(), ChessPieceColor::black) << "the bot thinks 1.5 s";
    f.play(1.0);
    EXPECT_EQ(f.instance->controller().colorToMove(), ChessPieceColor::white);
    // The last move is now the bot's, so the flag that was true for the drop must be false.
    EXPECT_FALSE(f.table->last<GameDidMovePiece>()->isMakingHumanMove);
    EXPECT_EQ(f.table->hintHeader, platform::QFString::localized("Turn.YourTurn"));
}

// What is stored at each save is what a resume starts from: after the bot's answer it must be
// the person's turn, and the resumed match waits for the person instead of letting the bot
// move again.
TEST(ChessGame, AResumedMatchAgainstTheBotContinuesWithThePersonToMove) {
    // Lives outside the block because the first match is gone by the time the second one starts
    // from it.
    ChessCreateSessionMessageData stored;
    {
        ChessMatchFixture f;
        // Every save overwrites the previous copy, so what remains is the state at the last save,
        // the one that has to include the bot's answer.
        f.saves->onSave = [&f, &stored] {
            stored = f.instance->currentCreationData();
        };
        f.start(Chess::newGameCreationData({}));
        f.drop(GridPosition::e2, GridPosition::e4);
        // Waits up to 5 s, well beyond the bot's pause, for the turn to come back to white.
        ASSERT_TRUE(f.playUntil(
            [&f] { return f.instance->controller().colorToMove() == ChessPieceColor::white; }, 5.0));
        ASSERT_EQ(f.instance->controller().statistics().moveMade.size(), 2u);
    }
    EXPECT_EQ(stored.state.currentPlayerColor, "White");
    EXPECT_EQ(stored.statitics.moveMade.size(), 2u);

    ChessMatchFixture resumed;
    resumed.start(stored);
    // Four seconds is longer than the bot's pause, so a bot that wrongly believed it was to move
    // would have moved by now.
    resumed.play(4.0);
    EXPECT_EQ(resumed.instance->controller().colorToMove(), ChessPieceColor::white) << "the bot moved again";
    EXPECT_EQ(resumed.instance->controller().statistics().moveMade.size(), 2u);
    EXPECT_TRUE(resumed.instance->canPickUp(BoardLocation(GridPosition::d2)));
}

// An en-passant capture by the player here is reported once; one by the bot is not.
TEST(ChessGame, AnEnPassantCaptureIsReportedOnceForThePlayerWhoMadeIt) {
    struct Case {
        const char* name;
        std::vector<platform::PlayerSlotState<Chess>> seats;
        long reports;
    };
    // The first seat is white, the side that captures here, so it is the first seat that differs
    // between a person and a bot.
    const Case cases[] = {
        {"the person takes", {localSeat(), localSeat()}, 1},
        {"the bot takes", {botSeat(), localSeat()}, 0},
    };
    for (const Case& c : cases) {
        ChessMatchFixture f(c.seats);
        auto recorder = std::make_shared<platform::RecordingAchievements>();
        f.achievements = std::make_shared<platform::AchievementManager>(recorder);
        // Black's pawn on d7 will pass white's pawn on e5 with a double step to d5, which allows
        // the capture onto d6.
        f.start(creationFromFen("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1"));
        f.drop(GridPosition::d7, GridPosition::d5);
        // The bot's capture is delivered as an executed move, because the bot left to itself could
        // choose a different one.
        if (c.reports == 1)
            f.drop(GridPosition::e5, GridPosition::d6);
        else
            f.execute({ChessStateUpdateType::aiMove{
                Move::single(BoardLocation(GridPosition::e5), BoardLocation(GridPosition::d6), 0.0), {}}});
        f.play(0.5);
        // The taken pawn stood on d5 while the capturing pawn landed on d6, so the emptied square
        // is not the move's target.
        EXPECT_EQ(f.at(GridPosition::d5), nullptr) << c.name << ": taken en passant";
        EXPECT_EQ(recorder->count(platform::AchievementIdentifier::chessEnPassant), c.reports) << c.name;
    }
}

// A drop the engine refuses sends the piece back from where it was dropped, on every device.
TEST(ChessGame, ARefusedDropSendsThePieceBackWithItsReason) {
    struct Case {
        const char* fen;
        GridPosition from, to;
        InvalidChessMoveReason reason;
    };
    // In turn: a pawn trying to go three squares; a bishop that shields its king from the rook on
    // e8 and would leave the file; a pawn move that ignores the check from a1 along the first
    // rank; and castling towards g1 without a rook on h1.
    const Case cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", GridPosition::e2, GridPosition::e5,
         InvalidChessMoveReason::unavailableLocation},
        {"4r2k/8/8/8/8/8/4B3/4K3 w - - 0 1", GridPosition::e2, GridPosition::d3,
         InvalidChessMoveReason::cannotMoveIntoCheck},
        {"4k3/8/8/8/8/8/3PB3/r3K3 w - - 0 1", GridPosition::d2, GridPosition::d3,
         InvalidChessMoveReason::mustMoveOutOfCheck},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", GridPosition::e1, GridPosition::g1,
         InvalidChessMoveReason::unavailableLocation},
    };
    for (const Case& c : cases) {
        ChessMatchFixture f({localSeat(), localSeat()});
        f.start(creationFromFen(c.fen));
        const Board before = f.board();
        // The helper's transform has a translation of 0.1, 0.02, 0.2, which is what lets the test
        // recognise the place of the drop further down.
        const auto drop = testing::humanMove(BoardLocation(c.from), BoardLocation(c.to));
        f.execute({ChessStateUpdateType::humanMove{drop, {}}});
        EXPECT_EQ(f.board(), before) << c.fen;
        auto refused = f.table->last<GameInvalidMovePiece>();
        ASSERT_NE(refused, nullptr) << c.fen;
        EXPECT_EQ(refused->reason, c.reason) << c.fen;
        // For a refusal, from is the transform where the piece was let go and to is the square it
        // started on, so the piece travels opposite to the attempted move.
        EXPECT_EQ(refused->to, BoardLocation(c.from)) << "the piece returns to its square";
        EXPECT_FLOAT_EQ(refused->from.translation.z, 0.2f) << "from where it was dropped";
        // The tag identifies the piece, which is read from its starting square because the board
        // has not changed.
        EXPECT_EQ(refused->pieceID, *f.at(c.from)->tag);
    }
}

// While the side to move is in check the hint's header says so, over what to do (the side in
// check) or who thinks (the other side, whose thinking otherwise stands without a header); the
// squares of the checking pieces are marked and the marks go with the check.
TEST(ChessGame, ACheckIsToldAndItsPiecesAreMarked) {
    // A null header stands for no header at all, as opposed to an empty text.
    struct Case {
        const char* fen;
        std::vector<GridPosition> checking;
        const char* header;
        const char* message;
    };
    // The person has white and the bot black, so black to move gives the thinking message. The
    // second position is a double check, by the knight on d3 and the rook on e8, and both squares
    // must be marked. In the last one the rook on d1 does not reach the king on e8.
    const Case cases[] = {
        {"4r2k/8/8/8/8/8/8/4K3 w - - 0 1",
         {GridPosition::e8},
         "Chess.CheckText",
         "Chess.Hint.PickValidPiece"},
        {"4r2k/8/8/8/8/3n4/8/4K3 w - - 0 1",
         {GridPosition::d3, GridPosition::e8},
         "Chess.CheckText",
         "Chess.Hint.PickValidPiece"},
        {"4k3/8/8/8/8/8/8/4RK2 b - - 0 1", {GridPosition::e1}, "Chess.CheckText", "Chess.BlackIsThinking"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", {}, "Turn.YourTurn", "Chess.Hint.PickValidPiece"},
        {"4k3/8/8/8/8/8/8/3R1K2 b - - 0 1", {}, nullptr, "Chess.BlackIsThinking"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        ChessMatchFixture f;
        f.start(creationFromFen(c.fen));
        auto marked = f.table->checkingSquares;
        // Both lists are sorted by square index because the order in which the squares are marked
        // does not matter.
        std::sort(marked.begin(), marked.end(),
                  [](BoardLocation a, BoardLocation b) { return a.index < b.index; });
        std::vector<BoardLocation> expected;
        for (const GridPosition square : c.checking)
            expected.emplace_back(square);
        std::sort(expected.begin(), expected.end(),
                  [](BoardLocation a, BoardLocation b) { return a.index < b.index; });
        EXPECT_EQ(marked, expected);
        EXPECT_EQ(f.table->hintHeader,
                  c.header ? std::optional(platform::QFString::localized(c.header)) : std::nullopt);
        EXPECT_EQ(f.table->hintMessage, platform::QFString::localized(c.message));
        EXPECT_TRUE(f.table->hintShown);
    }

    ChessMatchFixture f;
    f.start(creationFromFen("4r2k/8/8/8/8/8/8/4K3 w - - 0 1"));
    ASSERT_FALSE(f.table->checkingSquares.empty());
    // The king leaves the e-file, where the rook on e8 gives check. The state is read while the
    // bot is still to move, since its answer could bring a header back.
    f.instance->pieceDropped(BoardLocation(GridPosition::e1), BoardLocation(GridPosition::d1),
                             host::Transform{});
    f.loop.runUntilIdle();
    ASSERT_NE(f.at(GridPosition::d1), nullptr);
    EXPECT_TRUE(f.table->checkingSquares.empty()) << "the king stepped out of check";
    EXPECT_FALSE(f.table->hintHeader) << "the other side thinks, without a header";
}

TEST(ChessGame, DraggingTheKingTwoFilesCastles) {
    ChessMatchFixture f({localSeat(), localSeat()});
    f.start(creationFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
    // The king's target two files away must be offered as legal, not merely accepted when dropped.
    const auto targets = f.instance->legalTargets(BoardLocation(GridPosition::e1));
    EXPECT_NE(std::find(targets.begin(), targets.end(), BoardLocation(GridPosition::c1)), targets.end());
    f.drop(GridPosition::e1, GridPosition::c1);
    ASSERT_NE(f.at(GridPosition::c1), nullptr);
    EXPECT_EQ(f.at(GridPosition::c1)->type, PieceType::king);
    // The rook has come from a1 to d1, although the drop named only the king's squares.
    EXPECT_EQ(f.at(GridPosition::d1)->type, PieceType::rook);
    const auto types = f.table->types();
    // One drop yields two move events, so a table that handled just the first would leave the rook
    // in its corner.
    EXPECT_EQ(std::count(types.begin(), types.end(), E::gameDidMovePiece), 2) << "king, then rook";
}

// The promotion page shows where the promoting side's seat is, also with both seats on one
// device, and the hint names the choice meanwhile; the choice travels as an update and is
// answered on every device alike.
TEST(ChessGame, APromotionIsChosenOnThePageOfTheSideThatPromotes) {
    for (bool hotSeat : {false, true}) {
        // White promotes in both rounds; only black's seat changes, between a bot and a second
        // person.
        ChessMatchFixture f({localSeat(), hotSeat ? localSeat() : botSeat()});
        f.start(creationFromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
        f.drop(GridPosition::a7, GridPosition::a8);
        ASSERT_EQ(f.pages->page, SilentChessPages::Page::promotion) << hotSeat;
        EXPECT_EQ(f.pages->promotionColor, ChessPieceColor::white);
        EXPECT_EQ(f.table->hintMessage, platform::QFString::localized("Chess.PromotePawnTitleText"));
        // The king would otherwise be free to move, but the pending choice blocks every other move
        // of white's until it is made.
        EXPECT_FALSE(f.instance->canPickUp(BoardLocation(GridPosition::e1))) << "the move is not over";
        f.pages->promotionChoice(ChessPieceType::knight);
        // The second press comes before the loop has run, so the first choice has not been
        // executed yet and cannot be what turns this one away.
        f.pages->promotionChoice(ChessPieceType::queen);
        // Checked before the loop runs: the page closes on the press itself, not on the update's
        // execution.
        EXPECT_EQ(f.pages->page, SilentChessPages::Page::none) << "the page leaves the stack when done";
        f.loop.runUntilSettled();
        ASSERT_NE(f.at(GridPosition::a8), nullptr);
        EXPECT_EQ(f.at(GridPosition::a8)->type, PieceType::knight) << "only the first press counts";
        EXPECT_NE(f.table->hintMessage, platform::QFString::localized("Chess.PromotePawnTitleText"));
        // The turn passes only with the choice, not with the pawn's arrival on a8.
        EXPECT_EQ(f.instance->controller().colorToMove(), ChessPieceColor::black);
        EXPECT_EQ(f.instance->controller().statistics().promotions.size(), 1u);
    }
}

// A promotion choice nobody is waiting for, or a piece a pawn cannot become, is dropped before
// it touches the turn.
TEST(ChessGame, APromotionChoiceWithoutAPendingPawnIsRefused) {
    ChessMatchFixture f({localSeat(), localSeat()});
    f.start(creationFromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
    // The pawn is still on a7, so no promotion is pending, and the choice must not use up white's
    // turn.
    f.execute({ChessStateUpdateType::pawnPromotion{PawnPromotion{ChessPieceType::queen}, {}}});
    EXPECT_EQ(f.instance->controller().colorToMove(), ChessPieceColor::white);
    f.drop(GridPosition::a7, GridPosition::a8);
    // From here a promotion is pending, so only the piece type is at fault. After each refusal the
    // pawn is still a pawn and the promotion still pending, so the turn is not lost to a bad
    // choice.
    for (ChessPieceType wrong : {ChessPieceType::king, ChessPieceType::pawn}) {
        f.execute({ChessStateUpdateType::pawnPromotion{PawnPromotion{wrong}, {}}});
        EXPECT_EQ(f.at(GridPosition::a8)->type, PieceType::pawn);
        EXPECT_TRUE(f.instance->controller().pendingPromotion().has_value());
    }
}

TEST(ChessGame, APeersMoveOffTheBoardOrWithABrokenTransformIsRefused) {
    ChessMatchFixture f({localSeat(), localSeat()});
    f.start(Chess::newGameCreationData({}));
    const Board before = f.board();
    const auto eventsBefore = f.table->events.size();
    std::vector<HumanMove> bad;
    // Coordinates run from 0 to 7, so -1 and 8 are the nearest values outside; 100 and the
    // smallest 64-bit integer lie far off, where careless arithmetic could overflow.
    for (std::int64_t value : {std::int64_t{-1}, std::int64_t{8}, std::int64_t{100}, INT64_MIN}) {
        HumanMove move = testing::humanMove(BoardLocation(GridPosition::e2), BoardLocation(GridPosition::e4));
        // Each value is tried once in the target and once in the source, which gives eight bad
        // moves; the broken transform makes nine.
        move.newX = value;
        bad.push_back(move);
        move = testing::humanMove(BoardLocation(GridPosition::e2), BoardLocation(GridPosition::e4));
        move.currentY = value;
        bad.push_back(move);
    }
    HumanMove flat = testing::humanMove(BoardLocation(GridPosition::e2), BoardLocation(GridPosition::e4));
    // A zero column makes the transform's matrix singular, while the squares still describe the
    // legal move e2 to e4.
    flat.c1 = {0, 0, 0, 0};
    bad.push_back(flat);
    for (const auto& move : bad) {
        // The move has to be turned down both when it is requested and when it arrives as an
        // execution.
        EXPECT_TRUE(f.instance->refusalOfRequest({ChessStateUpdateType::humanMove{move, {}}}).has_value());
        f.execute({ChessStateUpdateType::humanMove{move, {}}});
    }
    EXPECT_EQ(f.board(), before);
    // No event at all is sent, unlike a drop on the board that breaks the rules, which is answered
    // with GameInvalidMovePiece.
    EXPECT_EQ(f.table->events.size(), eventsBefore);
}

// Updates act for the side to move; a forfeit for the colour it names.
TEST(ChessGame, TheSeatAnUpdateActsForComesFromTheMatch) {
    ChessMatchFixture f({localSeat(), localSeat()});
    f.start(Chess::newGameCreationData({}));
    const auto move = testing::humanMove(BoardLocation(GridPosition::e2), BoardLocation(GridPosition::e4));
    // The updates carry no seat of their own; the same three values give seat 0 now and seat 1
    // once white has moved.
    const ChessStateUpdateType updates[] = {
        {ChessStateUpdateType::humanMove{move, {}}},
        {ChessStateUpdateType::snapPieceBack{SnapPieceBack{3}, {}}},
        {ChessStateUpdateType::pawnPromotion{PawnPromotion{}, {}}},
    };
    for (const auto& update : updates)
        EXPECT_EQ(f.instance->requestingSeat({update}), 0);
    // It is white's turn, yet the forfeit names black and so belongs to seat 1.
    EXPECT_EQ(f.instance->requestingSeat(
                  {ChessStateUpdateType{ChessStateUpdateType::forfeit{ChessPieceColor::black}}}),
              1);
    f.drop(GridPosition::e2, GridPosition::e4);
    for (const auto& update : updates)
        EXPECT_EQ(f.instance->requestingSeat({update}), 1);
    // Black may not move white's pieces on its turn.
    const auto whites = testing::humanMove(BoardLocation(GridPosition::d2), BoardLocation(GridPosition::d4));
    // White's pawn could go from d2 to d4 on white's turn, so the refusal comes from whose turn it
    // is and not from the squares.
    EXPECT_TRUE(f.instance->refusalOfRequest({ChessStateUpdateType::humanMove{whites, {}}}).has_value());
}

} // namespace
} // namespace chess
