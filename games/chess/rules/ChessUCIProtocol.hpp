#pragma once

#include "host/json/Codable.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chess {

// A list of moves in coordinate form ("e7" to "e8", promoting to "q"), coded as
// {"moves": [{"from": "e7", "to": "e8", "promotion": "q"}]}.
struct ChessUCIProtocol {
    // What a promoted pawn becomes; `none` is the empty string.
    enum class Promotion : std::uint8_t { none, knight, bishop, rook, queen };

    // The 64 squares rank by rank from a1: the ordinal of file f (a = 0) and rank r (1 to 8)
    // is 8 * (r - 1) + f, the same order as the engine's grid positions.
    enum class GridPosition : std::uint8_t {
        a1,
        b1,
        c1,
        d1,
        e1,
        f1,
        g1,
        h1,
        a2,
        b2,
        c2,
        d2,
        e2,
        f2,
        g2,
        h2,
        a3,
        b3,
        c3,
        d3,
        e3,
        f3,
        g3,
        h3,
        a4,
        b4,
        c4,
        d4,
        e4,
        f4,
        g4,
        h4,
        a5,
        b5,
        c5,
        d5,
        e5,
        f5,
        g5,
        h5,
        a6,
        b6,
        c6,
        d6,
        e6,
        f6,
        g6,
        h6,
        a7,
        b7,
        c7,
        d7,
        e7,
        f7,
        g7,
        h7,
        a8,
        b8,
        c8,
        d8,
        e8,
        f8,
        g8,
        h8,
    };

    // "a1" to "h8", exactly (lower-case file letter); none for any other text.
    static std::optional<GridPosition> gridPositionFromString(std::string_view text);
    static std::string string(GridPosition square);
    // The square's place in the order above, 0 to 63.
    static int ordinal(GridPosition square) { return static_cast<int>(square); }

    struct Move {
        GridPosition from = GridPosition::a1;
        GridPosition to = GridPosition::a1;
        Promotion promotion = Promotion::none;
        friend bool operator==(const Move&, const Move&) = default;
    };

    std::vector<Move> moves;

    static std::optional<Promotion> promotionFromString(std::string_view text);
    static std::string_view string(Promotion promotion);

    friend bool operator==(const ChessUCIProtocol&, const ChessUCIProtocol&) = default;
};

// Squares and promotions code as their strings; an unknown string is corrupted data.
void encodeCoded(host::Encoder& encoder, const ChessUCIProtocol::GridPosition& square);
void decodeCoded(const host::Decoder& decoder, ChessUCIProtocol::GridPosition& square);
void encodeCoded(host::Encoder& encoder, const ChessUCIProtocol::Promotion& promotion);
void decodeCoded(const host::Decoder& decoder, ChessUCIProtocol::Promotion& promotion);
HOST_CODABLE(ChessUCIProtocol::Move, from, to, promotion)
HOST_CODABLE(ChessUCIProtocol, moves)

} // namespace chess

// Hashes feed the strings, so equal values hash alike.
template <> struct std::hash<chess::ChessUCIProtocol::GridPosition> {
    std::size_t operator()(const chess::ChessUCIProtocol::GridPosition& square) const noexcept {
        return std::hash<std::string>{}(chess::ChessUCIProtocol::string(square));
    }
};

template <> struct std::hash<chess::ChessUCIProtocol::Move> {
    std::size_t operator()(const chess::ChessUCIProtocol::Move& move) const noexcept;
};

template <> struct std::hash<chess::ChessUCIProtocol> {
    std::size_t operator()(const chess::ChessUCIProtocol& list) const noexcept;
};
