#pragma once

#include "games/cards/Rank.hpp"
#include "games/cards/Suit.hpp"

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace cards {

// The compact name of a card in messages, saved states and ledgers.
struct RankAndSuit {
    Rank rank = Rank::ace;
    Suit suit = Suit::hearts;

    friend bool operator==(const RankAndSuit&, const RankAndSuit&) = default;
    // By rank (case index) first, then by suit.
    friend std::strong_ordering operator<=>(const RankAndSuit&, const RankAndSuit&) = default;
};

// rank index * 2^32 + suit index: the ace of hearts is 0, the two of clubs 12 * 2^32 + 3.
constexpr std::int64_t networkHash(Rank rank, Suit suit) {
    return (caseIndex(rank) << 32) | caseIndex(suit);
}
constexpr std::int64_t networkHash(const RankAndSuit& card) {
    return networkHash(card.rank, card.suit);
}

// "RankAndSuit(rank: .ace, suit: .hearts)".
std::string description(const RankAndSuit& card);
// A list's default text: "[" + the descriptions joined by ", " + "]".
std::string description(const std::vector<RankAndSuit>& cards);

// {"rank": <Rank>, "suit": <Suit>}; both keys required, others ignored.
void encodeCoded(host::Encoder& encoder, const RankAndSuit& card);
void decodeCoded(const host::Decoder& decoder, RankAndSuit& card);

} // namespace cards
