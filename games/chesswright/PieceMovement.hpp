#pragma once

#include "games/chesswright/Types.hpp"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace chesswright {

class Board;

// The movement rule of one piece type: may the piece on `from` go to `to` on this board by
// its own way of moving, blocking pieces and captures. Check is not considered here, and no
// piece ever moves onto a square holding a king.
class PieceMovement {
public:
    virtual ~PieceMovement() = default;

    // The shared rule object of a type, built once (safely under concurrent first use).
    static const PieceMovement& pieceMovement(PieceType type);

    virtual bool canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const;

    // The walk of a sliding piece from `from` along one stride: true when it reaches `to` on an
    // empty square or on a piece of the other colour, blocked by nothing before it.
    static bool canPieceMoveAlongStride(BoardLocation from, BoardLocation to, const Board& board,
                                        BoardStride stride);
};

class PieceMovementStraightLine final : public PieceMovement {
public:
    std::array<BoardStride, 4> strides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    bool canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const override;
};

class PieceMovementDiagonal final : public PieceMovement {
public:
    std::array<BoardStride, 4> strides{{{1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};
    bool canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const override;
};

class PieceMovementQueen final : public PieceMovement {
public:
    PieceMovementQueen();
    std::vector<std::unique_ptr<PieceMovement>> movements;
    bool canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const override;
};

class PieceMovementRook final : public PieceMovement {
public:
    PieceMovementStraightLine straightLineMovement;
    bool canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const override;
};

class PieceMovementBishop final : public PieceMovement {
public:
    PieceMovementDiagonal diagonalMovement;
    bool canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const override;
};

// Knight and king share one rule over their offsets.
class PieceMovementOffsets : public PieceMovement {
public:
    explicit PieceMovementOffsets(std::array<std::pair<int, int>, 8> offsetList) : offsets(offsetList) {}
    std::array<std::pair<int, int>, 8> offsets;
    bool canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const override;
};

class PieceMovementKnight final : public PieceMovementOffsets {
public:
    PieceMovementKnight()
        : PieceMovementOffsets({{{1, 2}, {2, 1}, {2, -1}, {-2, 1}, {-1, -2}, {-2, -1}, {1, -2}, {-1, 2}}}) {}
};

class PieceMovementKing final : public PieceMovementOffsets {
public:
    PieceMovementKing()
        : PieceMovementOffsets({{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}}) {}
};

class PieceMovementPawn final : public PieceMovement {
public:
    bool canPieceMove(BoardLocation from, BoardLocation to, const Board& board) const override;
};

} // namespace chesswright
