#pragma once

#include "host/json/Codable.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cards {

// The thirteen ranks, stored as their case index. The index is a rank's identity: its ordering,
// its wire value and its part of a card's network hash. Note that the ace orders first (it is
// the "smallest" rank here) although its value is the highest; games that rank cards by
// strength use `value` or rules of their own.
enum class Rank : std::uint8_t {
    ace,
    king,
    queen,
    jack,
    ten,
    nine,
    eight,
    seven,
    six,
    five,
    four,
    three,
    two
};

inline constexpr std::array<Rank, 13> allRanks = {
    Rank::ace,   Rank::king, Rank::queen, Rank::jack, Rank::ten,   Rank::nine, Rank::eight,
    Rank::seven, Rank::six,  Rank::five,  Rank::four, Rank::three, Rank::two};

constexpr std::int64_t caseIndex(Rank rank) {
    return static_cast<std::int64_t>(rank);
}

// "A", "K", "Q", "J", "10" ... "2"; also the rank's text form.
std::string_view shortName(Rank rank);
// ".ace", ".king" ... ".two".
std::string_view caseName(Rank rank);
// As shortName, except that the ace reads "1".
std::string_view numberLabel(Rank rank);
// 14 for the ace down to 2 for the two.
constexpr std::int64_t value(Rank rank) {
    return 14 - caseIndex(rank);
}
// The rank whose value is the integer, for 2 ... 14; nothing for any other integer.
std::optional<Rank> rankWithValue(std::int64_t value);

// One integer, the case index; any other integer fails with "did not expect a value of <n>".
void encodeCoded(host::Encoder& encoder, const Rank& rank);
void decodeCoded(const host::Decoder& decoder, Rank& rank);

} // namespace cards
