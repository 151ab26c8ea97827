/*
 * Records what a game reports, so that a test can compare the whole run of events with a list of
 * strings. Each callback appends its line at the moment it is called, which makes the order of the
 * vector the order of the notifications. A promotion question is recorded but not answered: its
 * callback is kept for the test to call with the chosen piece type.
 */
#pragma once

#include "games/chesswright/Game.hpp"
#include "games/chesswright/Human.hpp"

#include <functional>
#include <string>
#include <vector>

namespace chesswright::testing {

// Writes every notification of the game as one short line.
class RecordingDelegate final : public GameDelegate {
public:
    std::vector<std::string> events;
    // Empty until a promotion has been asked for; calling it before that throws
    // std::bad_function_call.
    std::function<void(PieceType)> promotionCallback;
    BoardLocation promotionSquare;

    void gameDidChangeCurrentPlayer(Game&) override { events.push_back("changePlayer"); }
    void gameWonByPlayer(Game&, Player& player) override {
        // The colour is dereferenced unchecked, so the winner must have one by the time this is
        // called.
        events.push_back(std::string("won:") + std::string(string(*player.color)));
    }
    void gameEndedInStaleMate(Game&) override { events.push_back("stalemate"); }
    void gameWonByForfeit(Game&, Player& player) override {
        events.push_back(std::string("forfeit:") + std::string(string(*player.color)));
    }
    void gameWillBeginUpdates(Game&) override { events.push_back("begin"); }
    void gameDidRemovePiece(Game&, const Piece&, BoardLocation location,
                            BoardOperation::RemoveReason reason) override {
        // Every reason other than capture is written as "enPassant:", so a new reason would need
        // its own word here.
        events.push_back((reason == BoardOperation::RemoveReason::capture ? "remove:" : "enPassant:") +
                         std::to_string(location.index));
    }
    void gameDidMovePiece(Game&, const Piece& piece, BoardLocation to) override {
        // The origin comes from the piece and the target from the argument. A pawn going from e2
        // to e4 reads "move:12-28" only if the piece still carries its old square during the call.
        events.push_back("move:" + std::to_string(piece.location.index) + "-" + std::to_string(to.index));
    }
    void gameDidTransformPiece(Game&, const Piece& piece, BoardLocation location) override {
        events.push_back("transform:" + std::to_string(location.index) + ":" + typeLetter(piece.type));
    }
    void gameDidEndUpdates(Game&) override { events.push_back("end"); }
    void promotedTypeForPawn(BoardLocation toLocation, const std::shared_ptr<Human>&,
                             const std::vector<PieceType>&,
                             std::function<void(PieceType)> callback) override {
        events.push_back("promote?:" + std::to_string(toLocation.index));
        promotionSquare = toLocation;
        // Returns without choosing, so the promotion stays open until the test calls back. A
        // second question would replace this callback.
        promotionCallback = std::move(callback);
    }
};

} // namespace chesswright::testing
