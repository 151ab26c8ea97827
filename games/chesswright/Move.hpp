#pragma once

#include "games/chesswright/Coding.hpp"
#include "games/chesswright/Types.hpp"

#include <variant>

namespace chesswright {

// The computer player's move for one turn, with the rating it gave the move. It travels in
// the bot's update message, so its JSON form is a wire format.
struct Move {
    struct MoveType {
        // The piece on `from` goes to `to` (captures and promotions included).
        struct singlePiece {
            BoardLocation from;
            BoardLocation to;
        };
        struct castle {
            Color color = Color::white;
            CastleSide side = CastleSide::kingSide;
        };
        std::variant<singlePiece, castle> value;
    };

    MoveType type;
    // 0 for a book move; the largest finite double for a move that mates.
    double rating = 0;

    static Move single(BoardLocation from, BoardLocation to, double rating) {
        return Move{MoveType{MoveType::singlePiece{from, to}}, rating};
    }
    static Move castling(Color color, CastleSide side, double rating) {
        return Move{MoveType{MoveType::castle{color, side}}, rating};
    }
};

HOST_CODABLE(Move::MoveType::singlePiece, from, to)
HOST_CODABLE(Move::MoveType::castle, color, side)
HOST_CODABLE_VARIANT(Move::MoveType, value, singlePiece, castle)
HOST_CODABLE(Move, type, rating)

} // namespace chesswright
