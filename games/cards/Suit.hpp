#pragma once

#include "host/json/Codable.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace cards {

// The four suits, stored as their case index (also their order and their wire value).
enum class Suit : std::uint8_t { hearts, spades, diamonds, clubs };

inline constexpr std::array<Suit, 4> allSuits = {Suit::hearts, Suit::spades, Suit::diamonds, Suit::clubs};

constexpr std::int64_t caseIndex(Suit suit) {
    return static_cast<std::int64_t>(suit);
}

// The suit character followed by the emoji variation selector U+FE0F ("♥️"); the suit's text form.
std::string_view symbol(Suit suit);
// ".hearts", ".spades", ".diamonds", ".clubs".
std::string_view caseName(Suit suit);
// "Hearts", "Spades", "Diamonds", "Clubs".
std::string_view name(Suit suit);

enum class SuitColor : std::uint8_t { red, black };

// red: hearts then diamonds; black: spades then clubs.
std::array<Suit, 2> suits(SuitColor color);
SuitColor color(Suit suit);

// One integer 0 ... 3; any other integer fails with "did not expect a value of <n>".
void encodeCoded(host::Encoder& encoder, const Suit& suit);
void decodeCoded(const host::Decoder& decoder, Suit& suit);

} // namespace cards
