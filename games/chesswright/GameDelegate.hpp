#pragma once

#include "games/chesswright/BoardOperation.hpp"
#include "games/chesswright/Piece.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace chesswright {

class Game;
class Human;
class Player;

// The single observer of a match. The game reports every move in this order: will begin
// updates, one notification per board change, then either the end of the match or end of
// updates followed by the change of the current player.
class GameDelegate {
public:
    virtual ~GameDelegate() = default;

    virtual void gameDidChangeCurrentPlayer(Game& game) = 0;
    // Checkmate; the player is the one who gave mate.
    virtual void gameWonByPlayer(Game& game, Player& player) = 0;
    virtual void gameEndedInStaleMate(Game& game) = 0;
    // The player is the one who forfeited.
    virtual void gameWonByForfeit(Game& game, Player& player) = 0;
    virtual void gameWillBeginUpdates(Game& game) = 0;
    // Never sent by the engine.
    virtual void gameDidAddPiece(Game&) {}
    virtual void gameDidRemovePiece(Game& game, const Piece& piece, BoardLocation location,
                                    BoardOperation::RemoveReason reason) = 0;
    virtual void gameDidMovePiece(Game& game, const Piece& piece, BoardLocation toLocation) = 0;
    virtual void gameDidTransformPiece(Game& game, const Piece& piece, BoardLocation location) = 0;
    virtual void gameDidEndUpdates(Game& game) = 0;
    // A person's pawn reached the last rank; answer later, once, through the callback.
    virtual void promotedTypeForPawn(BoardLocation toLocation, const std::shared_ptr<Human>& player,
                                     const std::vector<PieceType>& possiblePromotions,
                                     std::function<void(PieceType)> callback) = 0;
};

} // namespace chesswright
