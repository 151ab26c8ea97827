#pragma once

#include "games/cards/FrozenCard.hpp"
#include "games/klondike/rules/KlondikePile.hpp"
#include "host/json/Codable.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace klondike {

// One card of a running-table snapshot: saved games, full-state messages and headless tables.
struct KlondikeCodableCard {
    using Pile = KlondikePile;

    cards::Suit suit = cards::Suit::hearts;
    cards::Rank rank = cards::Rank::ace;
    KlondikePile pile = KlondikePile::stock;
    cards::Face face = cards::Face::down;
    // The card's position in its pile; a higher value lies on top.
    std::int64_t sortOrder = 0;

    friend bool operator==(const KlondikeCodableCard&, const KlondikeCodableCard&) = default;
};

// The suit symbol, the rank's short name and the pile: "♣️A(F¹)".
std::string description(const KlondikeCodableCard& card);
// "KlondikeCodableCard(suit: .clubs, rank: .ace, pile: .foundationClubs, face: .up, sortOrder: 0)".
std::string longDescription(const KlondikeCodableCard& card);

// Each foundation's suit from the ace up to the card of `highestPip` (1 ... 13), face up on that
// foundation in order, one foundation after the other: a table won up to there.
std::vector<KlondikeCodableCard> foundationsUpTo(int highestPip);

// {"suit", "rank", "pile", "face", "sortOrder"}; all five required.
void encodeCoded(host::Encoder& encoder, const KlondikeCodableCard& card);
void decodeCoded(const host::Decoder& decoder, KlondikeCodableCard& card);

} // namespace klondike

template <> struct std::hash<klondike::KlondikeCodableCard> {
    std::size_t operator()(const klondike::KlondikeCodableCard& card) const noexcept {
        std::size_t seed = 0;
        auto combine = [&seed](std::size_t value) {
            seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        };
        combine(static_cast<std::size_t>(card.suit));
        combine(static_cast<std::size_t>(card.rank));
        combine(static_cast<std::size_t>(card.pile));
        combine(static_cast<std::size_t>(card.face));
        combine(std::hash<std::int64_t>{}(card.sortOrder));
        return seed;
    }
};
