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
    struct GridPosition {
        std::uint8_t ordinal = 0;

        // "a1" to "h8", exactly (lower-case file letter); none for any other text.
        static std::optional<GridPosition> fromString(std::string_view text);
        std::string string() const;
        friend bool operator==(const GridPosition&, const GridPosition&) = default;
    };

    struct Move {
        GridPosition from;
        GridPosition to;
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
        return std::hash<std::string>{}(square.string());
    }
};

template <> struct std::hash<chess::ChessUCIProtocol::Move> {
    std::size_t operator()(const chess::ChessUCIProtocol::Move& move) const noexcept;
};

template <> struct std::hash<chess::ChessUCIProtocol> {
    std::size_t operator()(const chess::ChessUCIProtocol& list) const noexcept;
};
