/*
 * Names the way a match ended, finds its winner and translates piece types to and from the
 * engine's. The result functions work on whichever case the variant holds, and the two conversions
 * search one shared table in opposite directions.
 */
#include "games/chess/rules/ChessVocabulary.hpp"

#include <array>
#include <utility>

namespace chess {

std::string_view ChessEndType::caseName() const {
    // Indexed by the variant's active alternative, so the names must stand in the order of the
    // variant's type list: outOfTime is index 2.
    static constexpr std::string_view names[] = {"checkMate", "staleMate", "outOfTime", "forfeit"};
    return names[value.index()];
}

std::optional<ChessPieceColor> ChessEndType::winner() const {
    return std::visit(
        [](const auto& end) -> std::optional<ChessPieceColor> {
            // Decided at compile time for each case struct: one with a `winner` member reports it,
            // and staleMate, which has none, takes the other branch.
            if constexpr (requires { end.winner; }) {
                return end.winner;
            } else {
                return std::nullopt;
            }
        },
        value);
}

namespace {

// Our piece types beside the engine's (whose order differs); both conversions read this list.
constexpr std::array<std::pair<ChessPieceType, chesswright::PieceType>, 6> enginePieceTypes{{
    {ChessPieceType::pawn, chesswright::PieceType::pawn},
    {ChessPieceType::bishop, chesswright::PieceType::bishop},
    {ChessPieceType::knight, chesswright::PieceType::knight},
    {ChessPieceType::rook, chesswright::PieceType::rook},
    {ChessPieceType::queen, chesswright::PieceType::queen},
    {ChessPieceType::king, chesswright::PieceType::king},
}};

} // namespace

ChessPieceType toChessPieceType(chesswright::PieceType type) {
    for (const auto& [ours, engine] : enginePieceTypes) {
        if (engine == type) {
            return ours;
        }
    }
    // Reached only by a value absent from the table, which then counts as a pawn; a new piece type
    // needs its own pair there.
    return ChessPieceType::pawn;
}

chesswright::PieceType toEnginePieceType(ChessPieceType type) {
    for (const auto& [ours, engine] : enginePieceTypes) {
        if (ours == type) {
            return engine;
        }
    }
    return chesswright::PieceType::pawn;
}

} // namespace chess
