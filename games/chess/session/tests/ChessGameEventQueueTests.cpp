/*
 * Tests how captures and promotions appear in the event queue, first with events made by hand and
 * then with a chesswright game whose delegate queues what the engine reports. A capture gets no
 * event of its own: it is written into the move queued just before it. The promotion test runs in
 * two stages, because the engine first asks for the new piece type and reports the move only after
 * the answer.
 */
#include "games/chess/session/ChessGameEventQueue.hpp"

#include "games/chesswright/Perft.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

using chesswright::BoardLocation;
using chesswright::GridPosition;
using chesswright::PieceType;

// Queues what the engine reports the way the game controller does, with the capture of a
// move completing the move queued just before it.
class QueueingDelegate final : public chesswright::GameDelegate {
public:
    ChessGameEventQueue queue;
    // Every queued event that carries the game copies this pointer, so it is set before the first
    // move.
    std::shared_ptr<chesswright::Game> game;
    // Empty until the engine asks for a promotion; calling it lets the waiting move go on.
    std::function<void(PieceType)> answer;

    void gameDidChangeCurrentPlayer(chesswright::Game&) override {
        queue.enqueue(std::make_shared<GameDidChangeCurrentPlayer>(game));
    }
    void gameWonByPlayer(chesswright::Game&, chesswright::Player& player) override {
        queue.enqueue(
            std::make_shared<GameWonByPlayer>(game, toChessPieceColor(*player.color), ChessGameSummary{}));
    }
    void gameEndedInStaleMate(chesswright::Game&) override {
        queue.enqueue(
            std::make_shared<GameEndedInStaleMate>(game, ChessGameSummary{{ChessEndType::staleMate{}}}));
    }
    // Queues nothing, as neither test forfeits.
    void gameWonByForfeit(chesswright::Game&, chesswright::Player&) override {}
    void gameWillBeginUpdates(chesswright::Game&) override {
        queue.enqueue(std::make_shared<GameWillBeginUpdates>(game));
    }
    void gameDidRemovePiece(chesswright::Game&, const chesswright::Piece& piece, BoardLocation,
                            chesswright::BoardOperation::RemoveReason reason) override {
        // Relies on the engine reporting the move before the removal it causes. The result is
        // ignored, so a removal that follows anything but a move would leave no trace in the
        // queue.
        completeLastMoveWithCapture(queue, piece.tag,
                                    reason == chesswright::BoardOperation::RemoveReason::enPassantCapture);
    }
    void gameDidMovePiece(chesswright::Game&, const chesswright::Piece& piece, BoardLocation to) override {
        // At this point `piece.location` is still the square being left, which is why it serves as
        // the start of the move.
        queue.enqueue(
            std::make_shared<GameDidMovePiece>(game, *piece.tag, piece.location, to, true, piece.type));
    }
    void gameDidTransformPiece(chesswright::Game&, const chesswright::Piece& piece,
                               BoardLocation location) override {
        queue.enqueue(std::make_shared<GameDidTransformPiece>(game, *piece.tag, toChessPieceType(piece.type),
                                                              toChessPieceColor(piece.color), location));
    }
    void gameDidEndUpdates(chesswright::Game&) override {
        queue.enqueue(std::make_shared<GameDidEndUpdates>(game));
    }
    void promotedTypeForPawn(BoardLocation toLocation, const std::shared_ptr<chesswright::Human>& player,
                             const std::vector<PieceType>& possible,
                             std::function<void(PieceType)> callback) override {
        // Kept beside the queued question so that the test can answer without unpacking the event.
        answer = callback;
        queue.enqueue(std::make_shared<PromotedTypeForPawn>(toLocation, player, possible, callback, true));
    }

    // Empties the queue, so whatever is queued afterwards can be checked on its own.
    std::vector<ChessGameEventEnum> drain() {
        std::vector<ChessGameEventEnum> kinds;
        while (auto event = queue.dequeue()) {
            kinds.push_back((*event)->type());
        }
        return kinds;
    }
};

TEST(ChessGameEventQueue, CaptureCompletesOnlyTheMoveQueuedLast) {
    ChessGameEventQueue queue;
    // An empty queue has no move to complete, so the call reports false.
    EXPECT_FALSE(completeLastMoveWithCapture(queue, 4, false));
    auto move = std::make_shared<GameDidMovePiece>(nullptr, 7, BoardLocation(12), BoardLocation(28), false,
                                                   PieceType::pawn);
    queue.enqueue(move);
    EXPECT_FALSE(move->capturePieceID);
    EXPECT_FALSE(move->isEnPassantCapture);
    // The queued event is changed in place, and `move` points to the same object, so the capture
    // shows through it.
    EXPECT_TRUE(completeLastMoveWithCapture(queue, 19, true));
    EXPECT_EQ(move->capturePieceID, 19);
    EXPECT_EQ(move->isEnPassantCapture, true);
    // Now the end of the updates is last in the queue, so piece 20 is refused and the move keeps
    // 19 as its capture.
    queue.enqueue(std::make_shared<GameDidEndUpdates>(nullptr));
    EXPECT_FALSE(completeLastMoveWithCapture(queue, 20, false));
    EXPECT_EQ(move->capturePieceID, 19);
    EXPECT_FALSE(eventAs<GameDidMovePiece>(queue.last().value_or(nullptr)));
}

TEST(ChessGameEventQueue, CapturingPromotionReportsMoveAndCaptureBeforeTheTransform) {
    // White's pawn on a7 can take the knight on b8, which makes one move both a capture and a
    // promotion.
    auto position = chesswright::boardFromFen("1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    ASSERT_TRUE(position);
    auto white = std::make_shared<chesswright::Human>(chesswright::Color::white);
    auto black = std::make_shared<chesswright::Human>(chesswright::Color::black);
    auto game = chesswright::Game::init(white, black, position->board, chesswright::Color::white, 0);
    auto delegate = std::make_shared<QueueingDelegate>();
    delegate->game = game;
    game->delegate = delegate;
    // Both tags are read before the move, since afterwards the knight is off the board and the
    // pawn has left a7.
    const auto pawnTag = *game->board.pieceAt(BoardLocation(GridPosition::a7))->tag;
    const auto knightTag = *game->board.pieceAt(BoardLocation(GridPosition::b8))->tag;

    white->movePiece(BoardLocation(GridPosition::a7), BoardLocation(GridPosition::b8));
    // While the choice is open the question is the only event: no begin, move or capture has been
    // reported.
    ASSERT_EQ(delegate->drain(), std::vector<ChessGameEventEnum>{ChessGameEventEnum::promotedTypeForPawn});
    ASSERT_TRUE(delegate->answer);
    // The rest of the move is reported within this call, so the queue can be read straight after
    // it.
    delegate->answer(PieceType::queen);

    const auto& events = delegate->queue.list();
    // Five events and not six, because the knight's removal is folded into the move.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]->type(), ChessGameEventEnum::gameWillBeginUpdates);
    const auto move = eventAs<GameDidMovePiece>(events[1]);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->pieceID, pawnTag);
    EXPECT_EQ(move->from, BoardLocation(GridPosition::a7));
    EXPECT_EQ(move->to, BoardLocation(GridPosition::b8));
    EXPECT_EQ(move->capturePieceID, knightTag);
    EXPECT_EQ(move->isEnPassantCapture, false);
    const auto transform = eventAs<GameDidTransformPiece>(events[2]);
    ASSERT_TRUE(transform);
    // The transform names the pawn's own tag: the piece keeps its identity and only its type
    // changes, so a table can follow it by id.
    EXPECT_EQ(transform->pieceID, pawnTag);
    EXPECT_EQ(transform->newType, ChessPieceType::queen);
    EXPECT_EQ(transform->color, ChessPieceColor::white);
    EXPECT_EQ(events[3]->type(), ChessGameEventEnum::gameDidEndUpdates);
    // The turn passes only after the updates have closed.
    EXPECT_EQ(events[4]->type(), ChessGameEventEnum::gameDidChangeCurrentPlayer);
}

} // namespace
} // namespace chess
