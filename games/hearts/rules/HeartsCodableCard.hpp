#pragma once

#include "games/cards/FrozenCard.hpp"
#include "games/hearts/rules/HeartsPile.hpp"
#include "host/json/Codable.hpp"

#include <cstdint>
#include <string>

namespace hearts {

// One card of a running-game state: what a joining device, a saved game and the bot see.
struct HeartsCodableCard {
    using Pile = HeartsPile;

    cards::Suit suit = cards::Suit::hearts;
    cards::Rank rank = cards::Rank::ace;
    HeartsPile pile = HeartsPile::stock();
    cards::Face face = cards::Face::down;
    // The card's position in its pile: 0 for the bottom card.
    std::int64_t sortOrder = 0;

    friend bool operator==(const HeartsCodableCard&, const HeartsCodableCard&) = default;
};

// The suit symbol, the rank's short name and the pile: "♠️Q(.hand2)".
std::string description(const HeartsCodableCard& card);
// "HeartsCodableCard(suit: .spades, rank: .queen, pile: .hand(seat: 2), face: .up, sortOrder: 2)".
std::string longDescription(const HeartsCodableCard& card);

// {"suit", "rank", "pile", "face", "sortOrder"}. A position outside 0 ... 51 cannot come from a
// table of 52 cards and is refused as corrupted data.
void encodeCoded(host::Encoder& encoder, const HeartsCodableCard& card);
void decodeCoded(const host::Decoder& decoder, HeartsCodableCard& card);

} // namespace hearts
