/*
 * Decides whether a piece may go from one square to another by its own way of moving. A caller
 * fetches the shared rule for a type through pieceMovement and asks canPieceMove, which reads the
 * board and changes nothing. Sliding pieces end up in one walk along a stride, knight and king
 * compare the move with a list of offsets, and the pawn has its own rule. The rules know nothing
 * of turns, check or castling, so callers have to settle those themselves.
 */
#include "games/chesswright/PieceMovement.hpp"

#include "games/chesswright/Board.hpp"
#include "games/chesswright/EngineLog.hpp"

#include <algorithm>
#include <span>

namespace chesswright {
namespace {

// True for a king of either colour; an empty square gives false.
bool holdsKing(const Board& board, BoardLocation location) {
    const Piece* piece = board.pieceAt(location);
    return piece != nullptr && piece->type == PieceType::king;
}

// Gives -1, 0 or 1 by subtracting one comparison from the other, so 5 becomes 1 and -3 becomes -1.
int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

// Each rule object is a function-local static of its own: built on the first request for its
// type, exactly once even when requests race, and never changed afterwards.
const PieceMovement& PieceMovement::pieceMovement(PieceType type) {
    switch (type) {
    case PieceType::pawn: {
        static const PieceMovementPawn pawn;
        return pawn;
    }
    case PieceType::rook: {
        static const PieceMovementRook rook;
        return rook;
    }
    case PieceType::knight: {
        static const PieceMovementKnight knight;
        return knight;
    }
    case PieceType::bishop: {
        static const PieceMovementBishop bishop;
        return bishop;
    }
    case PieceType::queen: {
        static const PieceMovementQueen queen;
        return queen;
    }
    // The king leaves the switch for the return at the end, so the function has a result on every
    // path.
    case PieceType::king:
        break;
    }
    static const PieceMovementKing king;
    return king;
}

// The base rule refuses every move; a type's rule has to override it to allow anything.
bool PieceMovement::canPieceMove(BoardLocation, BoardLocation, const Board&) const {
    return false;
}

// Matching signs do not prove that the target is on the line. From a1 to c2 the stride (1, 1)
// passes the first test, but the walk visits b2, c3 and so on without meeting c2, and ends with
// false at a piece or the edge.
bool PieceMovement::canPieceMoveAlongStride(BoardLocation from, BoardLocation to, const Board& board,
                                            BoardStride stride) {
    // The stride must point the way the target lies, file and rank alike.
    if (sign(stride.x) != sign(to.x() - from.x()) || sign(stride.y) != sign(to.y() - from.y())) {
        return false;
    }
    if (holdsKing(board, to)) {
        return false;
    }
    const Piece* mover = board.pieceAt(from);
    if (mover == nullptr) {
        engineDiagnostic("Cannot from an index that does not contain a piece");
        return false;
    }
    int x = from.x();
    int y = from.y();
    for (;;) {
        x += stride.x;
        y += stride.y;
        // Tested before the square is built, because initWithXY does no check and x = 8 on rank 0
        // would become a2.
        if (x < 0 || x > 7 || y < 0 || y > 7) {
            return false;
        }
        BoardLocation reached = BoardLocation::initWithXY(x, y);
        const Piece* occupant = board.pieceAt(reached);
        // The first piece met ends the walk either way: it is a capture if it is an enemy on the
        // target square, and otherwise it blocks the path.
        if (occupant != nullptr) {
            return occupant->color != mover->color && reached == to;
        }
        if (reached == to) {
            return true;
        }
    }
}

namespace {

// The walk of a sliding piece along whichever of its strides points at `to`.
bool canPieceSlide(BoardLocation from, BoardLocation to, const Board& board,
                   std::span<const BoardStride> strides) {
    // The strides of one rule differ in their signs, so at most one gets past the direction test
    // and is walked. When both squares are the same, none does.
    return std::any_of(strides.begin(), strides.end(), [&](const BoardStride& stride) {
        return PieceMovement::canPieceMoveAlongStride(from, to, board, stride);
    });
}

} // namespace

bool PieceMovementStraightLine::canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const {
    return (from.x() == to.x() || from.y() == to.y()) && canPieceSlide(from, to, board, strides);
}

bool PieceMovementDiagonal::canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const {
    // A diagonal step changes the index by 7 or 9 and the rank by 1 in the same direction, so
    // index plus rank changes by 8 or 10 and keeps its parity. From a1 (0) to c2 (10 + 1 = 11) the
    // parity differs and the walk is skipped. Equal parity is only a first filter: a1 to a3 passes
    // it and is then refused by every stride.
    const bool sameSquareColour = (from.index + from.index / 8) % 2 == (to.index + to.index / 8) % 2;
    return sameSquareColour && canPieceSlide(from, to, board, strides);
}

// The queen owns one straight and one diagonal rule, and a move is allowed as soon as either of
// them accepts it.
PieceMovementQueen::PieceMovementQueen() {
    movements.push_back(std::make_unique<PieceMovementStraightLine>());
    movements.push_back(std::make_unique<PieceMovementDiagonal>());
}

bool PieceMovementQueen::canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const {
    if (from == to) {
        return false;
    }
    for (const auto& movement : movements) {
        if (movement->canPieceMove(from, to, board)) {
            return true;
        }
    }
    return false;
}

bool PieceMovementRook::canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const {
    return from != to && straightLineMovement.canPieceMove(from, to, board);
}

bool PieceMovementBishop::canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const {
    return from != to && diagonalMovement.canPieceMove(from, to, board);
}

// Looks for the offset that leads exactly from one square to the other. The index alone would not
// do: from h1 (7) the offset (1, 2) gives 7 + 1 + 16 = 24, which is a4, but the file difference
// there is -7 and not 1.
bool PieceMovementOffsets::canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const {
    if (holdsKing(board, to)) {
        return false;
    }
    for (const auto& [dx, dy] : offsets) {
        // The file and rank differences must match too, so an offset never wraps an edge.
        bool matches = from.index + dx + dy * 8 == to.index && to.index <= 63 && to.x() - from.x() == dx &&
                       to.y() - from.y() == dy;
        if (!matches) {
            continue;
        }
        const Piece* mover = board.pieceAt(from);
        if (mover == nullptr) {
            engineDiagnostic("Cannot move from an index that does not contain a piece");
            continue;
        }
        const Piece* target = board.pieceAt(to);
        // Pieces in between are not looked at, which lets the knight jump; only the target square
        // can refuse the move.
        if (target == nullptr || target->color != mover->color) {
            return true;
        }
    }
    return false;
}

bool PieceMovementPawn::canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const {
    const Piece* pawn = board.pieceAt(from);
    if (pawn == nullptr) {
        return false;
    }
    const bool white = pawn->color == Color::white;
    // A pawn cannot end on its own side's first rank, which lies behind it.
    if ((white && to.y() == 0) || (!white && to.y() == 7)) {
        return false;
    }
    if (holdsKing(board, to)) {
        return false;
    }
    const int forward = white ? 1 : -1;

    const int oneStepY = from.y() + forward;
    // A pawn already on its far rank would step to rank 8 or -1, so the board is not asked about
    // that square.
    const bool oneStepOnBoard = oneStepY >= 0 && oneStepY <= 7;
    const bool blocked =
        oneStepOnBoard && board.pieceAt(BoardLocation::initWithXY(from.x(), oneStepY)) != nullptr;
    // A piece directly ahead stops both the single and the double step, as a pawn neither captures
    // straight ahead nor jumps.
    if (!blocked) {
        if (oneStepOnBoard && BoardLocation::initWithXY(from.x(), oneStepY) == to) {
            return true;
        }
        // The rank alone gives the right to a double step; hasMoved is not consulted. A white pawn
        // on e2 (12) may reach e3 (20) or e4 (28).
        const bool onStartRank = white ? from.y() == 1 : from.y() == 6;
        if (onStartRank) {
            BoardLocation twoSteps = BoardLocation::initWithXY(from.x(), from.y() + 2 * forward);
            if (twoSteps == to && board.pieceAt(twoSteps) == nullptr) {
                return true;
            }
        }
    }
    for (int dx : {-1, 1}) {
        const int x = from.x() + dx;
        const int y = from.y() + forward;
        if (x < 0 || x > 7 || y < 0 || y > 7) {
            continue;
        }
        if (BoardLocation::initWithXY(x, y) != to) {
            continue;
        }
        const Piece* target = board.pieceAt(to);
        // An occupied target settles the matter by colour, so en passant is considered for an
        // empty square only.
        if (target != nullptr) {
            return target->color != pawn->color;
        }
        // En passant onto the empty square behind a pawn that has just made its double step.
        const Piece* passed = board.pieceAt(BoardLocation::initWithXY(to.x(), from.y()));
        // The passed pawn stands on the target's file and the mover's rank: for e5 (36) to d6 (43)
        // that is d5 (35). Taking it off the board is left to whoever applies the move.
        if (passed == nullptr) {
            return false;
        }
        return passed->color != pawn->color && passed->canBeTakenByEnPassant;
    }
    return false;
}

} // namespace chesswright
