#include "games/chess/rules/ChessVocabulary.hpp"

namespace chess {

std::string_view ChessEndType::caseName() const {
    static constexpr std::string_view names[] = {"checkMate", "staleMate", "outOfTime", "forfeit"};
    return names[value.index()];
}

std::optional<ChessPieceColor> ChessEndType::winner() const {
    return std::visit(
        [](const auto& end) -> std::optional<ChessPieceColor> {
            if constexpr (requires { end.winner; }) {
                return end.winner;
            } else {
                return std::nullopt;
            }
        },
        value);
}

ChessPieceType toChessPieceType(chesswright::PieceType type) {
    using E = chesswright::PieceType;
    switch (type) {
    case E::pawn:
        return ChessPieceType::pawn;
    case E::rook:
        return ChessPieceType::rook;
    case E::knight:
        return ChessPieceType::knight;
    case E::bishop:
        return ChessPieceType::bishop;
    case E::queen:
        return ChessPieceType::queen;
    case E::king:
        return ChessPieceType::king;
    }
    return ChessPieceType::pawn;
}

chesswright::PieceType toEnginePieceType(ChessPieceType type) {
    using E = chesswright::PieceType;
    switch (type) {
    case ChessPieceType::pawn:
        return E::pawn;
    case ChessPieceType::bishop:
        return E::bishop;
    case ChessPieceType::knight:
        return E::knight;
    case ChessPieceType::rook:
        return E::rook;
    case ChessPieceType::queen:
        return E::queen;
    case ChessPieceType::king:
        return E::king;
    }
    return E::pawn;
}

} // namespace chess
