/*
 * Plays through Game and Human players and checks three things together: the events that reach the
 * delegate, the state of the game and whose turn it is. A move starts at Human::movePiece, which
 * throws a MoveError when it is refused; otherwise the board changes, the events are reported in
 * order and the turn passes. Promotion interrupts this path until the delegate's callback brings
 * the choice. The remaining tests cover ends without a move, rebuilding from a dictionary and the
 * small queries on players. Event texts name squares by index, so "move:12-28" is e2 to e4.
 */
#include "games/chesswright/AIPlayer.hpp"
#include "games/chesswright/Game.hpp"
#include "games/chesswright/Human.hpp"
#include "games/chesswright/tests/RecordingDelegate.hpp"
#include "games/chesswright/tests/TestBoards.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace chesswright {
namespace {

using namespace testing;
using Code = Player::MoveError::Code;

// Holds both players, the observer and the game for the length of a test. The observer stays
// readable here even when a test takes the delegate away from the game.
struct Match {
    std::shared_ptr<Human> white = std::make_shared<Human>(W);
    std::shared_ptr<Human> black = std::make_shared<Human>(B);
    std::shared_ptr<RecordingDelegate> observer = std::make_shared<RecordingDelegate>();
    std::shared_ptr<Game> game;

    explicit Match(Board board = Board(Board::InitialState::newGame), Color toMove = W) {
        game = Game::init(white, black, std::move(board), toMove, 0);
        game->delegate = observer;
    }
};

// Returns the code of the refusal. A move that goes through marks the test as failed, so the value
// returned after that is a filler and cannot pass for a real notThisPlayersTurn.
Code refusal(Human& human, BoardLocation from, BoardLocation to) {
    try {
        human.movePiece(from, to);
    } catch (const Player::MoveError& error) {
        return error.code();
    }
    ADD_FAILURE() << "the move was not refused";
    return Code::notThisPlayersTurn;
}

TEST(Game, MoveIsReportedAndTurnPasses) {
    Match match;
    match.white->movePiece(sq(e2), sq(e4));
    EXPECT_EQ(match.observer->events,
              (std::vector<std::string>{"begin", "move:12-28", "end", "changePlayer"}));
    EXPECT_EQ(match.game->currentPlayer, match.black);
}

TEST(Game, CheckmateEndsTheMatchWithoutPassingTheTurn) {
    Match match;
    match.white->movePiece(sq(f2), sq(f3));
    match.black->movePiece(sq(e7), sq(e5));
    match.white->movePiece(sq(g2), sq(g4));
    // Drops the events of the opening moves, so that the comparison below sees the mating move
    // alone.
    match.observer->events.clear();
    match.black->movePiece(sq(d8), sq(h4));
    // After the winning move neither "end" nor "changePlayer" follows, and black remains the
    // current player.
    EXPECT_EQ(match.observer->events, (std::vector<std::string>{"begin", "move:59-31", "won:black"}));
    EXPECT_EQ(match.game->state, Game::State::won(B));
    EXPECT_EQ(match.game->currentPlayer, match.black);
    // White is also not the current player here, so this code shows that the state of the game is
    // checked before the turn.
    EXPECT_EQ(refusal(*match.white, sq(a2), sq(a3)), Code::gameIsNotInProgress);
}

// The stored colour is black, the side left without a move, not white, who played the queen to b6.
TEST(Game, StalemateNamesTheSideThatCannotMove) {
    Match match(fenBoard("k7/2K5/8/1Q6/8/8/8/8 w - - 0 1"));
    match.white->movePiece(sq(b5), sq(b6));
    EXPECT_EQ(match.game->state, Game::State::staleMate(B));
    EXPECT_EQ(match.observer->events.back(), "stalemate");
}

TEST(Game, RefusalsInCheckOrder) {
    // White starts in check from the rook on e4, and several moves below break more than one rule,
    // which fixes the order of the checks. From a3 to a3 is also a move without a piece, but the
    // equal squares are noticed first; d2 to d5 also ignores the check, but the impossible step is
    // reported first.
    Match match(fenBoard("4k3/8/8/8/4r3/8/3P4/4K3 w - - 0 1"));
    EXPECT_EQ(refusal(*match.black, sq(e8), sq(d8)), Code::notThisPlayersTurn);
    EXPECT_EQ(refusal(*match.white, sq(a3), sq(a3)), Code::movingToSameLocation);
    EXPECT_EQ(refusal(*match.white, sq(a3), sq(a4)), Code::noPieceToMove);
    EXPECT_EQ(refusal(*match.white, sq(e4), sq(e3)), Code::pieceColorDoesNotMatchPlayerColor);
    EXPECT_EQ(refusal(*match.white, sq(d2), sq(d5)), Code::pieceUnableToMoveToLocation);
    EXPECT_EQ(refusal(*match.white, sq(d2), sq(d3)), Code::playerMustMoveOutOfCheck);
    // Out-of-board squares from a peer are refused, never used as indices.
    EXPECT_EQ(refusal(*match.white, BoardLocation(64), sq(d3)), Code::noPieceToMove);
    EXPECT_EQ(refusal(*match.white, sq(d2), BoardLocation(-9)), Code::pieceUnableToMoveToLocation);

    // Here white is not in check beforehand: moving the bishop off the e-file would open it to the
    // rook on e7. That has its own code, apart from failing to answer an existing check. A refused
    // move reports no events.
    Match pinned(fenBoard("4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1"));
    EXPECT_EQ(refusal(*pinned.white, sq(e2), sq(d3)), Code::cannotMoveInToCheck);
    EXPECT_TRUE(pinned.observer->events.empty());
}

// The pawn already stands on b8 while the question is open, but the observer has been told nothing
// about the move. After a valid answer the held-back events follow in one run: the move from a7
// (48) to b8 (57), the removed knight, the change of type and the end of the turn. The piece keeps
// the pawn's tag, so an observer can follow it through the promotion.
TEST(Game, PromotionReportsTheMoveWithItsChoiceOnce) {
    Match match(fenBoard("1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
    const auto pawnTag = match.game->board.pieceAt(sq(a7))->tag;
    match.white->movePiece(sq(a7), sq(b8));
    EXPECT_EQ(match.observer->events, (std::vector<std::string>{"promote?:57"}));
    EXPECT_EQ(match.game->currentPlayer, match.white);
    // While the choice is pending the player's move is not over.
    EXPECT_EQ(refusal(*match.white, sq(e1), sq(d1)), Code::notThisPlayersTurn);

    // Keeps a copy of the callback so it can be called again. An unsuitable answer leaves the
    // question open for a later one; a valid answer closes it.
    auto answer = match.observer->promotionCallback;
    answer(PieceType::king); // not a piece a pawn may become
    EXPECT_EQ(match.game->board.pieceAt(sq(b8))->type, PieceType::pawn);
    answer(PieceType::knight);
    EXPECT_EQ(match.observer->events,
              (std::vector<std::string>{"promote?:57", "begin", "move:48-57", "remove:57", "transform:57:K",
                                        "end", "changePlayer"}));
    const Piece* knight = match.game->board.pieceAt(sq(b8));
    EXPECT_EQ(knight->type, PieceType::knight);
    EXPECT_EQ(knight->tag, pawnTag);
    answer(PieceType::queen); // a second answer changes nothing
    EXPECT_EQ(match.game->board.pieceAt(sq(b8))->type, PieceType::knight);
    EXPECT_EQ(match.game->currentPlayer, match.black);
}

TEST(Game, PromotionAsksForTheFirstPawnOnTheFarRank) {
    // A restored position left a pawn unpromoted on b8: it is asked for first, whichever piece
    // moved, and the pawn arriving on h8 waits for the player's next move.
    Match match(fenBoard("1P2k3/7P/8/8/8/8/8/4K3 w - - 0 1"));
    match.white->movePiece(sq(h7), sq(h8));
    EXPECT_EQ(match.observer->promotionSquare, sq(b8));
    match.observer->promotionCallback(PieceType::rook);
    EXPECT_EQ(match.game->board.pieceAt(sq(b8))->type, PieceType::rook);
    EXPECT_EQ(match.game->board.pieceAt(sq(h8))->type, PieceType::pawn);
    EXPECT_EQ(match.game->currentPlayer, match.black);

    // The new rook on b8 gives check along the eighth rank, so black has to answer it, here by
    // stepping to d7.
    match.black->movePiece(sq(e8), sq(d7));
    // A king move is enough to raise the question for the pawn left on h8, because the far rank is
    // searched after the move whatever piece made it.
    match.white->movePiece(sq(e1), sq(d1));
    EXPECT_EQ(match.observer->promotionSquare, sq(h8));
    match.observer->promotionCallback(PieceType::queen);
    EXPECT_EQ(match.game->board.pieceAt(sq(h8))->type, PieceType::queen);
    EXPECT_EQ(match.observer->events.back(), "changePlayer");
}

// With nobody to ask, the game chooses no piece by itself: the pawn stays a pawn on a8 and the
// turn stays with white.
TEST(Game, PromotionWithoutObserverWaits) {
    Match match(fenBoard("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
    match.game->delegate.reset();
    match.white->movePiece(sq(a7), sq(a8));
    EXPECT_EQ(match.game->board.pieceAt(sq(a8))->type, PieceType::pawn);
    EXPECT_EQ(match.game->currentPlayer, match.white);
}

// Castling out of turn returns false instead of throwing as movePiece does. The two moves, king
// from e1 (4) to c1 (2) and rook from a1 (0) to d1 (3), form a single turn between one "begin" and
// one "end".
TEST(Game, CastlingThroughTheHuman) {
    Match match(fenBoard("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
    EXPECT_FALSE(match.black->performCastleMove(CastleSide::kingSide));
    EXPECT_TRUE(match.white->performCastleMove(CastleSide::queenSide));
    EXPECT_EQ(match.observer->events,
              (std::vector<std::string>{"begin", "move:4-2", "move:0-3", "end", "changePlayer"}));
}

// The event names the side that gave up, while the state names the winner.
TEST(Game, ForfeitGivesTheWinToTheOtherColour) {
    Match match;
    match.game->forfeit(*match.white);
    EXPECT_EQ(match.game->state, Game::State::won(B));
    EXPECT_EQ(match.observer->events.back(), "forfeit:white");
}

// A forfeit arriving after the end (a late request, a peer's) leaves the result and reports nothing.
TEST(Game, ForfeitAfterTheEndChangesNothing) {
    for (const Game::State& ended : {Game::State::won(W), Game::State::won(B), Game::State::staleMate(B)}) {
        Match match;
        // Sets the result directly, so both wins and a stalemate can be tried without playing to
        // them.
        match.game->state = ended;
        const auto eventsBefore = match.observer->events.size();
        match.game->forfeit(*match.white);
        match.game->forfeit(*match.black);
        EXPECT_EQ(match.game->state, ended);
        EXPECT_EQ(match.observer->events.size(), eventsBefore);
    }
    Match match;
    // The first forfeit gives white the win; if the second one counted, it would turn the result
    // over to black.
    match.game->forfeit(*match.black);
    match.game->forfeit(*match.white);
    EXPECT_EQ(match.game->state, Game::State::won(W));
}

TEST(Game, DictionaryRoundTripAndRefusals) {
    Match match;
    match.white->movePiece(sq(e2), sq(e4));
    // The win is set by hand so that a state with a colour gets written; the position itself is
    // not mate, and black is still to move.
    match.game->state = Game::State::won(W);
    Dictionary dictionary = match.game->dictionaryRepresentation();
    EXPECT_EQ(dictionary["whitePlayerType"], "playerType_human");
    EXPECT_EQ(dictionary["currentPlayerColor"], "Black");
    EXPECT_EQ(dictionary["state"], (Dictionary{{"type", "won"}, {"color", "White"}}));
    auto rebuilt = Game::initWithDictionary(dictionary, 5);
    ASSERT_TRUE(rebuilt);
    EXPECT_TRUE(rebuilt->isEqual(*match.game));
    // The seed is taken from the argument and not from the dictionary.
    EXPECT_EQ(rebuilt->seed, 5);

    {
        // A missing player is refused quietly; a missing state is told on the standard output.
        Dictionary noSecond = dictionary;
        noSecond.erase("PlayerTwo");
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(Game::initWithDictionary(noSecond, 0));
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        Dictionary noState = dictionary;
        noState.erase("state");
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(Game::initWithDictionary(noState, 0));
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Unable to recreate game, missing values\n");
    }
    {
        host::ScopedLogCapture capture;
        // Two players of one colour are refused with a log entry, which the capture object picks
        // up for the check below.
        Dictionary sameColour = dictionary;
        sameColour["PlayerTwo"]["color"] = "White";
        EXPECT_FALSE(Game::initWithDictionary(sameColour, 0));
        EXPECT_TRUE(capture.contains("same color"));
    }
    // An AI player needs a configuration in its own entry. The same dictionary is refused without
    // one and read once a difficulty is added, which then makes the game human against computer.
    Dictionary ai = dictionary;
    ai["blackPlayerType"] = "playerType_ai";
    EXPECT_FALSE(Game::initWithDictionary(ai, 0)); // an AI entry without configuration
    ai["PlayerTwo"]["configuration"] = {{"difficulty", 2}};
    auto withBot = Game::initWithDictionary(ai, 0);
    ASSERT_TRUE(withBot);
    EXPECT_EQ(withBot->gameType(), Game::GameType::humanVsComputer);
}

// The waiting player is the one who is not to move. When nobody is to move, white is given. The
// award therefore goes to white while black is to move, and "won:white" is the single event.
TEST(Game, WaitingPlayerAndTheWinAwardedToIt) {
    Match match;
    EXPECT_EQ(match.game->waitingPlayer(), match.black);
    match.game->currentPlayer.reset();
    EXPECT_EQ(match.game->waitingPlayer(), match.white);
    match.game->currentPlayer = match.black;
    match.game->awardWinToWaitingPlayer();
    EXPECT_EQ(match.game->state, Game::State::won(W));
    EXPECT_EQ(match.observer->events, (std::vector<std::string>{"won:white"}));
}

// A square counts when it holds a piece of the player's own colour: an enemy piece, an empty
// square and a location off the board all give false. A player without a game also gets false
// rather than a failure.
TEST(Game, OccupiedSquaresOfAPlayer) {
    Match match;
    EXPECT_TRUE(match.white->occupiesSquare(sq(e2)));
    EXPECT_FALSE(match.white->occupiesSquare(sq(e7)));
    EXPECT_FALSE(match.white->occupiesSquare(sq(e4)));
    EXPECT_TRUE(match.black->occupiesSquare(sq(e7)));
    EXPECT_FALSE(match.white->occupiesSquare(BoardLocation(64)));
    Human alone(W); // no game
    EXPECT_FALSE(alone.occupiesSquare(sq(e2)));
}

TEST(Game, GameTypes) {
    Match match;
    EXPECT_EQ(match.game->gameType(), Game::GameType::humanVsHuman);
    match.game->assignPlayers(
        std::make_shared<AIPlayer>(W, AIConfiguration(AIConfiguration::Difficulty::easy)),
        std::make_shared<AIPlayer>(B, AIConfiguration(AIConfiguration::Difficulty::hard)), W);
    EXPECT_EQ(match.game->gameType(), Game::GameType::computerVsComputer);
    // An empty seat does not count as a computer, so one AI player beside it makes the game human
    // against computer.
    match.game->blackPlayer.reset();
    EXPECT_EQ(match.game->gameType(), Game::GameType::humanVsComputer);
}

// The codes are also used as plain numbers, so inserting or reordering enumerators would shift
// them. A number past the last code, 7, gives no code at all.
TEST(Game, MoveErrorCodesAreRawValues) {
    EXPECT_EQ(Player::MoveError(Code::gameIsNotInProgress).errorCode(), 7);
    EXPECT_EQ(Player::MoveError::fromRawValue(4), Code::pieceUnableToMoveToLocation);
    EXPECT_FALSE(Player::MoveError::fromRawValue(8));
}

} // namespace
} // namespace chesswright
