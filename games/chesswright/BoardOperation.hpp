#pragma once

#include "games/chesswright/Piece.hpp"

#include <optional>

namespace chesswright {

// One change a move made to the board, as reported to the game and its observer.
struct BoardOperation {
    enum class RemoveReason : std::uint8_t { capture, enPassantCapture };

    enum class Kind : std::uint8_t { removePiece, movePiece, transformPiece };

    struct OperationType {
        Kind kind = Kind::movePiece;
        // Meaningful for removePiece only.
        RemoveReason removeReason = RemoveReason::capture;

        friend bool operator==(const OperationType&, const OperationType&) = default;
    };

    // The board always fills all three; consumers treat a missing one as a broken invariant.
    std::optional<OperationType> type;
    std::optional<Piece> piece;
    std::optional<BoardLocation> location;

    static BoardOperation move(const Piece& piece, BoardLocation to) {
        return {OperationType{Kind::movePiece, RemoveReason::capture}, piece, to};
    }
    static BoardOperation remove(const Piece& piece, BoardLocation at, RemoveReason reason) {
        return {OperationType{Kind::removePiece, reason}, piece, at};
    }
    static BoardOperation transform(const Piece& piece, BoardLocation at) {
        return {OperationType{Kind::transformPiece, RemoveReason::capture}, piece, at};
    }

    friend bool operator==(const BoardOperation&, const BoardOperation&) = default;
};

} // namespace chesswright
