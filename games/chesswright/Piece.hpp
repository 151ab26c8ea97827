#pragma once

#include "games/chesswright/Dictionary.hpp"
#include "games/chesswright/Types.hpp"

#include <optional>

namespace chesswright {

struct Piece {
    PieceType type = PieceType::pawn;
    Color color = Color::white;
    // Identity of the piece within its board, kept through every move and promotion.
    std::optional<int> tag;
    bool hasMoved = false;
    // Set on a pawn that has just made its two-square step; cleared by the next move.
    bool canBeTakenByEnPassant = false;
    // The square the piece stands on; the board keeps it up to date.
    BoardLocation location;

    Piece() = default;
    Piece(PieceType pieceType, Color pieceColor, std::optional<int> pieceTag)
        : type(pieceType), color(pieceColor), tag(pieceTag) {}

    // The letter of the printed board: P R K B Q G, lower case for black.
    char boardCharacter() const;

    Dictionary dictionaryRepresentation() const;
    static std::optional<Piece> initWithDictionary(const Dictionary& dictionary);

    friend bool operator==(const Piece&, const Piece&) = default;
};

// The upper-case letter of a type: pawn P, rook R, knight K, bishop B, queen Q, king G.
char typeLetter(PieceType type);

} // namespace chesswright
