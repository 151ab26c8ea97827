/*
 * Turns ranks into text and integers and back. It all rests on the enum's order: the case index
 * selects the text and is the coded integer, while a rank's value is 14 minus that index.
 */
#include "games/cards/Rank.hpp"

#include <string>

namespace cards {

namespace {
// Indexed by the enum's number, so the entries must keep the order ace to two.
constexpr std::array<std::string_view, 13> shortNames = {"A", "K", "Q", "J", "10", "9", "8",
                                                         "7", "6", "5", "4", "3",  "2"};
constexpr std::array<std::string_view, 13> caseNames = {".ace",  ".king",  ".queen", ".jack", ".ten",
                                                        ".nine", ".eight", ".seven", ".six",  ".five",
                                                        ".four", ".three", ".two"};
} // namespace

std::string_view shortName(Rank rank) {
    return shortNames[static_cast<std::size_t>(rank)];
}

std::string_view caseName(Rank rank) {
    return caseNames[static_cast<std::size_t>(rank)];
}

std::string_view numberLabel(Rank rank) {
    return rank == Rank::ace ? "1" : shortName(rank);
}

std::optional<Rank> rankWithValue(std::int64_t value) {
    // Checked before the cast, since 1 would give index 13, one past the two. An 11 gives 14 - 11
    // = 3, the jack.
    if (value < 2 || value > 14) {
        return std::nullopt;
    }
    return static_cast<Rank>(14 - value);
}

void encodeCoded(host::Encoder& encoder, const Rank& rank) {
    encoder.encode(caseIndex(rank));
}

void decodeCoded(const host::Decoder& decoder, Rank& rank) {
    const auto n = decoder.decode<std::int64_t>();
    // Compares in 64 bits instead of casting `n`, which could wrap 256 to the ace; without a match
    // `rank` stays unchanged.
    for (Rank candidate : allRanks) {
        if (caseIndex(candidate) == n) {
            rank = candidate;
            return;
        }
    }
    decoder.throwDataCorrupted("did not expect a value of " + std::to_string(n));
}

} // namespace cards
