#pragma once

#include "games/backgammon/rules/BackgammonColor.hpp"
#include "games/backgammon/rules/BackgammonPosition.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace backgammon {

// The 30 piece identities. By convention light pieces are piece00..piece14, dark piece15..piece29.
enum class BackgammonPieceId : std::uint8_t {
    piece00,
    piece01,
    piece02,
    piece03,
    piece04,
    piece05,
    piece06,
    piece07,
    piece08,
    piece09,
    piece10,
    piece11,
    piece12,
    piece13,
    piece14,
    piece15,
    piece16,
    piece17,
    piece18,
    piece19,
    piece20,
    piece21,
    piece22,
    piece23,
    piece24,
    piece25,
    piece26,
    piece27,
    piece28,
    piece29,
};

inline constexpr int pieceIdCount = 30;
// The identities' case names in declaration order, as logs and the coded form write them.
inline constexpr std::array<std::string_view, pieceIdCount> pieceIdNames{
    "piece00", "piece01", "piece02", "piece03", "piece04", "piece05", "piece06", "piece07",
    "piece08", "piece09", "piece10", "piece11", "piece12", "piece13", "piece14", "piece15",
    "piece16", "piece17", "piece18", "piece19", "piece20", "piece21", "piece22", "piece23",
    "piece24", "piece25", "piece26", "piece27", "piece28", "piece29"};

// The identity at a 0-based index, none outside 0 to 29.
std::optional<BackgammonPieceId> pieceIdFromIndex(long long index);
// "piece07"
std::string caseName(BackgammonPieceId id);

struct BackgammonPiece {
    BackgammonPieceId id = BackgammonPieceId::piece00;
    BackgammonColor color = BackgammonColor::light;
    friend bool operator==(const BackgammonPiece&, const BackgammonPiece&) = default;
};

// A piece and where it lies.
struct BackgammonPiecePosition {
    BackgammonPiece piece;
    BackgammonPosition position;
    friend bool operator==(const BackgammonPiecePosition&, const BackgammonPiecePosition&) = default;
};

// {"piece07": {}}. Pieces themselves travel only by identity.
void encodeCoded(host::Encoder& encoder, const BackgammonPieceId& id);
void decodeCoded(const host::Decoder& decoder, BackgammonPieceId& id);

} // namespace backgammon

// A piece hashes its identity, then its colour.
template <> struct std::hash<backgammon::BackgammonPiece> {
    std::size_t operator()(const backgammon::BackgammonPiece& piece) const noexcept {
        return backgammon::mixHash(static_cast<std::size_t>(piece.id), static_cast<std::size_t>(piece.color));
    }
};
