#pragma once

#include "games/checkers/rules/CheckersColor.hpp"
#include "games/checkers/rules/CheckersPosition.hpp"

#include <optional>
#include <variant>

namespace checkers {

enum class CheckersPieceKind : std::uint8_t { man, king };

// A man or a king with its identity and colour. A captured piece keeps its kind.
struct CheckersPiece {
    CheckersPieceKind kind = CheckersPieceKind::man;
    CheckersPieceId id{};
    CheckersColor color = CheckersColor::white;

    static constexpr CheckersPiece man(CheckersPieceId id, CheckersColor color) {
        return {CheckersPieceKind::man, id, color};
    }
    static constexpr CheckersPiece king(CheckersPieceId id, CheckersColor color) {
        return {CheckersPieceKind::king, id, color};
    }
    bool isKing() const { return kind == CheckersPieceKind::king; }

    friend bool operator==(const CheckersPiece&, const CheckersPiece&) = default;
};

// A square: the piece on it, or nothing when it is empty.
using CheckersSquareState = std::optional<CheckersPiece>;

// A piece standing on the board.
struct CheckersBoardPiecePosition {
    CheckersPiece piece;
    CheckersPosition position;

    friend bool operator==(const CheckersBoardPiecePosition&, const CheckersBoardPiecePosition&) = default;
};

// Where a piece is: on a square, or at an index of its colour's boneyard.
struct CheckersPiecePosition {
    struct Board {
        CheckersPiece piece;
        CheckersPosition position;
        friend bool operator==(const Board&, const Board&) = default;
    };
    struct Boneyard {
        CheckersPiece piece;
        int position = 0;
        friend bool operator==(const Boneyard&, const Boneyard&) = default;
    };
    std::variant<Board, Boneyard> value;

    const CheckersPiece& piece() const {
        return std::visit([](const auto& v) -> const CheckersPiece& { return v.piece; }, value);
    }

    friend bool operator==(const CheckersPiecePosition&, const CheckersPiecePosition&) = default;
};

} // namespace checkers
