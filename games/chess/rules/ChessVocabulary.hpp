#pragma once

// The chess module's own names for colours, piece types, squares and results, with their
// wire forms, and their matching to the engine's types (always by name, never by position).

#include "games/chesswright/Types.hpp"
#include "host/json/Codable.hpp"

#include <cstdint>
#include <optional>
#include <variant>

namespace chess {

// Coded as the bare integer: 0 white, 1 black. A seat number is the colour's raw value.
enum class ChessPieceColor : std::int64_t { white = 0, black = 1 };
HOST_CODABLE_RAW_INT(ChessPieceColor, white, black)

// Coded in the case form {"rook": {}}; note the order differs from the engine's.
enum class ChessPieceType { pawn, bishop, knight, rook, queen, king };
HOST_CODABLE_CASES(ChessPieceType, pawn, bishop, knight, rook, queen, king)

struct ChessBoardLocation {
    std::int64_t index = 0;
    friend bool operator==(const ChessBoardLocation&, const ChessBoardLocation&) = default;
};
HOST_CODABLE(ChessBoardLocation, index)

// How a match ended: {"checkMate": {"winner": 0}}, {"staleMate": {}} and so on. The case structs
// carry no member initialisers so that the variant stays default-constructible; they are
// always value-initialised.
struct ChessEndType {
    struct checkMate {
        ChessPieceColor winner;
        friend bool operator==(const checkMate&, const checkMate&) = default;
    };
    struct staleMate {
        friend bool operator==(const staleMate&, const staleMate&) = default;
    };
    struct outOfTime {
        ChessPieceColor winner;
        friend bool operator==(const outOfTime&, const outOfTime&) = default;
    };
    struct forfeit {
        ChessPieceColor winner;
        friend bool operator==(const forfeit&, const forfeit&) = default;
    };
    std::variant<checkMate, staleMate, outOfTime, forfeit> value;

    // The case name: "checkMate", "staleMate", "outOfTime" or "forfeit".
    std::string_view caseName() const;
    // The winner, none for a stalemate.
    std::optional<ChessPieceColor> winner() const;

    friend bool operator==(const ChessEndType&, const ChessEndType&) = default;
};
HOST_CODABLE(ChessEndType::checkMate, winner)
HOST_CODABLE(ChessEndType::outOfTime, winner)
HOST_CODABLE(ChessEndType::forfeit, winner)
HOST_CODABLE_VARIANT(ChessEndType, value, checkMate, staleMate, outOfTime, forfeit)

// One captured piece, as the controller and the statistics keep it.
struct CapturedPiece {
    ChessPieceColor chessPieceColor = ChessPieceColor::white;
    ChessPieceType chessPieceType = ChessPieceType::pawn;
    bool isEnPassantCapture = false;
    friend bool operator==(const CapturedPiece&, const CapturedPiece&) = default;
};
HOST_CODABLE(CapturedPiece, chessPieceColor, chessPieceType, isEnPassantCapture)

inline ChessPieceColor toChessPieceColor(chesswright::Color color) {
    return color == chesswright::Color::white ? ChessPieceColor::white : ChessPieceColor::black;
}

inline chesswright::Color toEngineColor(ChessPieceColor color) {
    return color == ChessPieceColor::white ? chesswright::Color::white : chesswright::Color::black;
}

// The colour of a seat: seat 0 white, seat 1 black, none for any other seat.
inline std::optional<ChessPieceColor> colorForSeat(std::int64_t seat) {
    if (seat == 0) {
        return ChessPieceColor::white;
    }
    if (seat == 1) {
        return ChessPieceColor::black;
    }
    return std::nullopt;
}

ChessPieceType toChessPieceType(chesswright::PieceType type);
chesswright::PieceType toEnginePieceType(ChessPieceType type);

} // namespace chess
