/*
 * Checks whether a player may make a move on the board of its game. checkMove runs the tests in a
 * fixed order and reports the first that fails, and canMovePiece turns that report into a bool or
 * a thrown MoveError. The game is held weakly, so each check locks it first and copes with its
 * being gone.
 */
#include "games/chesswright/Player.hpp"

#include "games/chesswright/Game.hpp"
#include "games/chesswright/PieceMovement.hpp"

#include <string>

namespace chesswright {
namespace {

const char* moveErrorText(Player::MoveError::Code code) {
    using Code = Player::MoveError::Code;
    switch (code) {
    case Code::notThisPlayersTurn:
        return "notThisPlayersTurn";
    case Code::movingToSameLocation:
        return "movingToSameLocation";
    case Code::noPieceToMove:
        return "noPieceToMove";
    case Code::pieceColorDoesNotMatchPlayerColor:
        return "pieceColorDoesNotMatchPlayerColor";
    case Code::pieceUnableToMoveToLocation:
        return "pieceUnableToMoveToLocation";
    case Code::playerMustMoveOutOfCheck:
        return "playerMustMoveOutOfCheck";
    case Code::cannotMoveInToCheck:
        return "cannotMoveInToCheck";
    case Code::gameIsNotInProgress:
        return "gameIsNotInProgress";
    }
    return "unknown";
}

} // namespace

// The name goes into what(), so code 4 reads "Player.MoveError.pieceUnableToMoveToLocation".
Player::MoveError::MoveError(Code code)
    : std::runtime_error(std::string("Player.MoveError.") + moveErrorText(code)), code_(code) {}

std::optional<Player::MoveError::Code> Player::MoveError::fromRawValue(int raw) {
    // The bounds mirror the enumeration, so a new code needs the upper one raised too.
    if (raw < 0 || raw > 7) {
        return std::nullopt;
    }
    return static_cast<Code>(raw);
}

bool Player::occupiesSquare(BoardLocation location) const {
    auto owner = game.lock();
    if (!owner || !color || !location.isInBounds()) {
        return false;
    }
    const Piece* piece = owner->board.pieceAt(location);
    return piece != nullptr && piece->color == *color;
}

Player::MoveCheck Player::checkMove(BoardLocation from, BoardLocation to) const {
    using Code = MoveError::Code;
    // The lock keeps the game alive until the return, which the board reference and piece pointer
    // below rely on.
    auto owner = game.lock();
    if (!owner) {
        // A missing game is no refusal, so it has its own flag; allowed() is still false.
        return {true, std::nullopt};
    }
    if (from == to) {
        return {false, Code::movingToSameLocation};
    }
    // Squares off the board come from outside input; they never name a piece or a target.
    if (!from.isInBounds()) {
        return {false, Code::noPieceToMove};
    }
    if (!to.isInBounds()) {
        return {false, Code::pieceUnableToMoveToLocation};
    }
    const Board& board = owner->board;
    const Piece* piece = board.pieceAt(from);
    if (piece == nullptr) {
        return {false, Code::noPieceToMove};
    }
    if (!color || piece->color != *color) {
        return {false, Code::pieceColorDoesNotMatchPlayerColor};
    }
    // Castling does not pass here: e1 to g1 matches none of the king's offsets.
    if (!PieceMovement::pieceMovement(piece->type).canPieceMove(from, to, board)) {
        return {false, Code::pieceUnableToMoveToLocation};
    }
    // Taken before the trial move, because it picks the error: a move that leaves an existing
    // check standing and one that exposes the king are reported differently.
    const bool wasInCheck = board.isColorInCheck(*color);
    // The move is tried on a copy, so the game's board stays as it was whatever the outcome.
    Board trial = board;
    trial.applyMove(from, to);
    if (trial.isColorInCheck(*color)) {
        return {false, wasInCheck ? Code::playerMustMoveOutOfCheck : Code::cannotMoveInToCheck};
    }
    return {false, std::nullopt};
}

bool Player::canMovePiece(BoardLocation from, BoardLocation to) const {
    MoveCheck check = checkMove(from, to);
    if (check.gameGone) {
        return false;
    }
    if (check.refusal) {
        throw MoveError(*check.refusal);
    }
    return true;
}

} // namespace chesswright
