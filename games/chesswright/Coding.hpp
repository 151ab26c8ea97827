#pragma once

// JSON forms of the engine's small types, as they travel inside the game's messages:
// a location is {"index": n}, a colour its raw value "White" or "Black", a castling side
// {"kingSide": {}} or {"queenSide": {}}.

#include "games/chesswright/Types.hpp"
#include "host/json/Codable.hpp"

#include <array>
#include <string_view>

namespace chesswright {

HOST_CODABLE(BoardLocation, index)
HOST_CODABLE_CASES(CastleSide, kingSide, queenSide)

inline void encodeCoded(host::Encoder& encoder, const Color& color) {
    static constexpr std::array<Color, 2> cases = {Color::white, Color::black};
    static constexpr std::array<std::string_view, 2> raw = {"White", "Black"};
    host::encodeRawStringEnum(encoder, color, cases, raw);
}

inline void decodeCoded(const host::Decoder& decoder, Color& color) {
    static constexpr std::array<Color, 2> cases = {Color::white, Color::black};
    static constexpr std::array<std::string_view, 2> raw = {"White", "Black"};
    color = host::decodeRawStringEnum(decoder, cases, raw, "Color");
}

} // namespace chesswright
