/*
 * Gives suits their texts, colours and integer coding. The name tables are indexed by the enum's
 * number, so their order must follow the enum's, and decoding admits just 0 to 3 to keep those
 * lookups in range.
 */
#include "games/cards/Suit.hpp"

#include <string>

namespace cards {

std::string_view symbol(Suit suit) {
    switch (suit) {
    case Suit::hearts:
        // U+FE0F after the suit character asks for its emoji form, so each symbol is two code
        // points long.
        return "\u2665\uFE0F";
    case Suit::spades:
        return "\u2660\uFE0F";
    case Suit::diamonds:
        return "\u2666\uFE0F";
    case Suit::clubs:
        return "\u2663\uFE0F";
    }
    // Reached only by a value that matches no case above.
    return "";
}

std::string_view caseName(Suit suit) {
    static constexpr std::array<std::string_view, 4> names = {".hearts", ".spades", ".diamonds", ".clubs"};
    return names[static_cast<std::size_t>(suit)];
}

std::string_view name(Suit suit) {
    static constexpr std::array<std::string_view, 4> names = {"Hearts", "Spades", "Diamonds", "Clubs"};
    return names[static_cast<std::size_t>(suit)];
}

// Must agree with `color` below, which states the same split the other way round.
std::array<Suit, 2> suits(SuitColor color) {
    if (color == SuitColor::red) {
        return {Suit::hearts, Suit::diamonds};
    }
    return {Suit::spades, Suit::clubs};
}

SuitColor color(Suit suit) {
    return suit == Suit::hearts || suit == Suit::diamonds ? SuitColor::red : SuitColor::black;
}

void encodeCoded(host::Encoder& encoder, const Suit& suit) {
    encoder.encode(caseIndex(suit));
}

void decodeCoded(const host::Decoder& decoder, Suit& suit) {
    const auto n = decoder.decode<std::int64_t>();
    // Tested on the full 64-bit number before the narrowing cast: 3 becomes clubs, 4 and -1 are
    // refused.
    if (n < 0 || n >= 4) {
        decoder.throwDataCorrupted("did not expect a value of " + std::to_string(n));
    }
    suit = static_cast<Suit>(n);
}

} // namespace cards
