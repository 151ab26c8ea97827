#pragma once

// The engine's shared vocabulary: colours, piece types, squares, strides and castling sides.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace chesswright {

enum class Color : std::uint8_t { white, black };

inline constexpr Color opposite(Color color) {
    return color == Color::white ? Color::black : Color::white;
}

// The raw value written in dictionaries and JSON: "White" or "Black".
inline constexpr std::string_view rawValue(Color color) {
    return color == Color::white ? "White" : "Black";
}

// The raw value in lower case: "white" or "black".
inline constexpr std::string_view string(Color color) {
    return color == Color::white ? "white" : "black";
}

// Only the two exact raw values name a colour.
inline constexpr std::optional<Color> colorFromRawValue(std::string_view raw) {
    if (raw == "White") {
        return Color::white;
    }
    if (raw == "Black") {
        return Color::black;
    }
    return std::nullopt;
}

// Raw values 0 to 5; they are the integers of the dictionary form.
enum class PieceType : std::uint8_t { pawn = 0, rook = 1, knight = 2, bishop = 3, queen = 4, king = 5 };

inline constexpr std::optional<PieceType> pieceTypeFromRawValue(std::int64_t raw) {
    if (raw < 0 || raw > 5) {
        return std::nullopt;
    }
    return static_cast<PieceType>(raw);
}

inline constexpr int rawValue(PieceType type) {
    return static_cast<int>(type);
}

// The names of the 64 squares; the raw value is the square index (a1 = 0, h8 = 63).
enum class GridPosition : std::uint8_t {
    // clang-format off
    a1, b1, c1, d1, e1, f1, g1, h1,
    a2, b2, c2, d2, e2, f2, g2, h2,
    a3, b3, c3, d3, e3, f3, g3, h3,
    a4, b4, c4, d4, e4, f4, g4, h4,
    a5, b5, c5, d5, e5, f5, g5, h5,
    a6, b6, c6, d6, e6, f6, g6, h6,
    a7, b7, c7, d7, e7, f7, g7, h7,
    a8, b8, c8, d8, e8, f8, g8, h8,
    // clang-format on
};

// A square of the board: index = y * 8 + x, file x (0 = a) and rank y (0 = rank 1).
struct BoardLocation {
    int index = 0;

    constexpr BoardLocation() = default;
    constexpr explicit BoardLocation(int squareIndex) : index(squareIndex) {}
    constexpr explicit BoardLocation(GridPosition position) : index(static_cast<int>(position)) {}

    // No range check, as callers build squares from coordinates they already checked.
    static constexpr BoardLocation initWithXY(int x, int y) { return BoardLocation(x + y * 8); }

    constexpr int x() const { return index % 8; }
    constexpr int y() const { return index / 8; }
    constexpr bool isInBounds() const { return index >= 0 && index < 64; }
    constexpr bool isDarkSquare() const { return (index + index / 8) % 2 == 0; }
    // Defined for squares of the board only.
    constexpr GridPosition gridPosition() const { return static_cast<GridPosition>(index); }

    // The 64 squares in ascending order: every scan over the board walks this list.
    static const std::array<BoardLocation, 64>& all();

    // The dictionary form {"index": n}; reading takes any integer that fits an int.
    nlohmann::json dictionaryRepresentation() const;
    static std::optional<BoardLocation> initWithDictionary(const nlohmann::json& dictionary);

    friend constexpr bool operator==(BoardLocation, BoardLocation) = default;
};

// One step of a sliding piece, in files (x) and ranks (y).
struct BoardStride {
    int x = 0;
    int y = 0;
};

enum class CastleSide : std::uint8_t { kingSide, queenSide };

} // namespace chesswright
