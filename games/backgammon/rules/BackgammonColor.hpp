#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace host {
class Encoder;
class Decoder;
} // namespace host

namespace backgammon {

// The two sides. Seat 0 plays light, seat 1 plays dark.
enum class BackgammonColor : std::uint8_t { light = 0, dark = 1 };

inline constexpr std::array<BackgammonColor, 2> allColors{BackgammonColor::light, BackgammonColor::dark};

constexpr int seatIndex(BackgammonColor color) {
    return static_cast<int>(color);
}

constexpr BackgammonColor opponent(BackgammonColor color) {
    return color == BackgammonColor::light ? BackgammonColor::dark : BackgammonColor::light;
}

// The colour playing a seat; a seat other than 0 or 1 is a programming error.
BackgammonColor colorForSeat(int seat);

constexpr std::string_view caseName(BackgammonColor color) {
    return color == BackgammonColor::light ? "light" : "dark";
}

// Coded as the integer 0 (light) or 1 (dark); any other integer is refused.
void encodeCoded(host::Encoder& encoder, const BackgammonColor& color);
void decodeCoded(const host::Decoder& decoder, BackgammonColor& color);

} // namespace backgammon
