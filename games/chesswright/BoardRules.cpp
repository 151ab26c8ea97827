// Board queries that look beyond one piece's movement: check, checkmate, stalemate, legal
// moves, castling and promotion. Trial moves are always made on copies.

#include "games/chesswright/Board.hpp"
#include "games/chesswright/EngineLog.hpp"
#include "games/chesswright/PieceMovement.hpp"

#include <string>

namespace chesswright {
namespace {

// The piece is passed apart from the board, which lets attackersOfKing test a piece of the real
// board against its altered probe.
bool canMove(const Board& board, const Piece& piece, BoardLocation from, BoardLocation to) {
    return PieceMovement::pieceMovement(piece.type).canPieceMove(from, to, board);
}

// Silent when there is no king, unlike getKingLocation, so check tests on such a board log
// nothing. With several kings of one colour the lowest square wins.
std::optional<BoardLocation> findKing(const Board& board, Color color) {
    for (BoardLocation location : BoardLocation::all()) {
        const Piece* piece = board.pieceAt(location);
        if (piece != nullptr && piece->type == PieceType::king && piece->color == color) {
            return location;
        }
    }
    return std::nullopt;
}

// The movement rules never go onto a king's square, so the king is replaced by a pawn of its
// colour that enemy pieces may capture; stopAtFirst ends the scan at the first attacker.
std::vector<BoardLocation> attackersOfKing(const Board& board, Color color, bool stopAtFirst) {
    std::vector<BoardLocation> attackers;
    auto king = findKing(board, color);
    // Without a king there is nothing to attack, so the colour is never in check or checkmate.
    if (!king) {
        return attackers;
    }
    Board probe = board;
    probe.squares[king->index].piece = Piece(PieceType::pawn, color, 0);
    const Color enemy = opposite(color);
    for (BoardLocation location : BoardLocation::all()) {
        const Piece* piece = board.pieceAt(location);
        if (piece == nullptr || piece->color != enemy || location == *king) {
            continue;
        }
        // Only the movement rule is asked, not legality. A pinned enemy piece therefore still
        // gives check, and the legal move tests can call this without recursing into themselves.
        if (canMove(probe, *piece, location, *king)) {
            attackers.push_back(location);
            if (stopAtFirst) {
                break;
            }
        }
    }
    return attackers;
}

} // namespace

// Ascending square order; an empty square gives an empty list. The king may still be left in
// check, which legalMoveLocations filters out.
std::vector<BoardLocation> Board::possibleMoveLocations(BoardLocation from) const {
    std::vector<BoardLocation> locations;
    const Piece* piece = pieceAt(from);
    if (piece == nullptr) {
        return locations;
    }
    for (BoardLocation to : BoardLocation::all()) {
        if (to != from && canMove(*this, *piece, from, to)) {
            locations.push_back(to);
        }
    }
    return locations;
}

// Ignores check as well, so a pinned piece counts as able to move there.
bool Board::canColorMoveAnyPieceToLocation(Color color, BoardLocation location) const {
    for (BoardLocation from : BoardLocation::all()) {
        const Piece* piece = pieceAt(from);
        if (piece != nullptr && piece->color == color && from != location &&
            canMove(*this, *piece, from, location)) {
            return true;
        }
    }
    return false;
}

bool Board::isColorInCheck(Color color) const {
    return !attackersOfKing(*this, color, true).empty();
}

std::optional<BoardLocation> Board::getKingLocation(Color color) const {
    auto king = findKing(*this, color);
    // The error is only reported; the empty result is still returned, and callers must test it.
    if (!king)
        engineError("Couldn't find " + std::string(string(color)) + " king. Kings should always exist");
    return king;
}

std::vector<BoardLocation> Board::checkingPieceLocations(Color color) const {
    return attackersOfKing(*this, color, false);
}

// The move is not checked against the movement rules, so callers test that first. On a board
// without that colour's king the result is always true.
bool Board::trialMoveKeepsKingSafe(BoardLocation from, BoardLocation to, Color color) const {
    Board trial = *this;
    trial.applyMove(from, to);
    return !trial.isColorInCheck(color);
}

std::vector<BoardLocation> Board::legalMoveLocations(BoardLocation from) const {
    std::vector<BoardLocation> locations = possibleMoveLocations(from);
    if (const Piece* piece = pieceAt(from)) {
        // Trials run on copies, so the piece pointer into this board stays valid throughout, and
        // the ascending order is kept.
        std::erase_if(locations,
                      [&](BoardLocation to) { return !trialMoveKeepsKingSafe(from, to, piece->color); });
    }
    return locations;
}

bool Board::canColorMoveAnyPiece(Color color) const {
    for (BoardLocation from : BoardLocation::all()) {
        const Piece* piece = pieceAt(from);
        if (piece == nullptr || piece->color != color) {
            continue;
        }
        for (BoardLocation to : BoardLocation::all()) {
            // The same two tests as legalMoveLocations, but stopping at the first legal move
            // instead of building lists.
            if (to != from && canMove(*this, *piece, from, to) && trialMoveKeepsKingSafe(from, to, color)) {
                return true;
            }
        }
    }
    return false;
}

// Check is tested first because it is one scan, while the move search may try every move on a
// copy. Once no legal move is left, exactly one of checkmate and stalemate holds.
bool Board::isColorInCheckMate(Color color) const {
    return isColorInCheck(color) && !canColorMoveAnyPiece(color);
}

bool Board::isColorInStalemate(Color color) const {
    // A colour with no pieces has no move and no king to attack, so it counts as stalemated.
    if (canColorMoveAnyPiece(color)) {
        return false;
    }
    // No move at all: a colour in check is mated, not stalemated.
    return !isColorInCheck(color);
}

// Does not consider whose turn it is: a colour without a legal move counts even while the other is
// to move.
bool Board::isEitherColorInStalemate() const {
    return isColorInStalemate(Color::black) || isColorInStalemate(Color::white);
}

// White king side gives king e1 to g1 and rook h1 to f1; black queen side gives king e8 to c8 and
// rook a8 to d8.
Board::CastleMove::CastleMove(Color color, CastleSide side) {
    yPos = color == Color::white ? 0 : 7;
    kingStartXPos = 4;
    rookStartXPos = side == CastleSide::kingSide ? 7 : 0;
    kingEndXPos = side == CastleSide::kingSide ? 6 : 2;
    rookEndXPos = side == CastleSide::kingSide ? 5 : 3;
}

bool Board::canColorCastle(Color color, CastleSide side) const {
    const CastleMove castle(color, side);
    const BoardLocation kingSquare = BoardLocation::initWithXY(castle.kingStartXPos, castle.yPos);
    const BoardLocation rookSquare = BoardLocation::initWithXY(castle.rookStartXPos, castle.yPos);
    const Piece* king = pieceAt(kingSquare);
    const Piece* rook = pieceAt(rookSquare);
    if (king == nullptr || king->type != PieceType::king || rook == nullptr ||
        rook->type != PieceType::rook) {
        return false;
    }
    // A king or rook that left and came back looks unmoved on the squares, so the flags decide.
    // Board equality ignores them, so two equal boards can differ in castling rights.
    if (king->hasMoved || rook->hasMoved) {
        return false;
    }
    const bool kingSide = side == CastleSide::kingSide;
    // The queen side needs three empty squares, as the rook also crosses the b-file.
    const std::vector<int> between = kingSide ? std::vector<int>{5, 6} : std::vector<int>{1, 2, 3};
    for (int x : between) {
        if (pieceAt(BoardLocation::initWithXY(x, castle.yPos)) != nullptr) {
            return false;
        }
    }
    if (isColorInCheck(color)) {
        return false;
    }
    // The king may not pass through or land on an attacked square; b1/b8 is not tested.
    const std::vector<int> passed = kingSide ? std::vector<int>{5, 6} : std::vector<int>{2, 3};
    for (int x : passed) {
        Board trial = *this;
        // The king is put straight from its home square onto each tested square while the rook
        // stays in its corner. These squares were found empty above, so the trial captures
        // nothing.
        trial.applyMove(kingSquare, BoardLocation::initWithXY(x, castle.yPos));
        if (trial.isColorInCheck(color)) {
            return false;
        }
    }
    return true;
}

// Does not test whether castling is allowed, so callers ask canColorCastle first; movePiece must
// not start from an empty square. The king's records come before the rook's. For black on the
// queen side, base 56 gives king 60 to 58, then rook 56 to 59.
std::vector<BoardOperation> Board::performCastle(Color color, CastleSide side) {
    const int base = color == Color::white ? 0 : 56;
    const bool kingSide = side == CastleSide::kingSide;
    std::vector<BoardOperation> operations =
        movePiece(BoardLocation(base + 4), BoardLocation(base + (kingSide ? 6 : 2)));
    std::vector<BoardOperation> rookOperations =
        movePiece(BoardLocation(base + (kingSide ? 7 : 0)), BoardLocation(base + (kingSide ? 5 : 3)));
    operations.insert(operations.end(), rookOperations.begin(), rookOperations.end());
    return operations;
}

} // namespace chesswright
