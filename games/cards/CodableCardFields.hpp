#pragma once

#include "games/cards/ImmutableCard.hpp"
#include "host/json/Codable.hpp"

#include <string>
#include <string_view>

namespace cards {

// A card game's codable card as the object {"suit", "rank", "pile", "face", "sortOrder"}: what
// saved games and state messages of every card game hold. All five keys are required; a game
// checks its own limits on the values after reading them.
template <ImmutableCard C> void encodeCardFields(host::Encoder& encoder, const C& card) {
    auto keyed = encoder.keyed();
    keyed.encode("suit", card.suit);
    keyed.encode("rank", card.rank);
    keyed.encode("pile", card.pile);
    keyed.encode("face", card.face);
    keyed.encode("sortOrder", card.sortOrder);
}

template <ImmutableCard C> void decodeCardFields(const host::KeyedDecodingContainer& keyed, C& card) {
    card.suit = keyed.decode<Suit>("suit");
    card.rank = keyed.decode<Rank>("rank");
    card.pile = keyed.decode<typename C::Pile>("pile");
    card.face = keyed.decode<Face>("face");
    card.sortOrder = keyed.decode<std::int64_t>("sortOrder");
}

// The card with its type's name and every field, the pile in the game's own words:
// "HeartsCodableCard(suit: .spades, rank: .queen, pile: .hand(seat: 2), face: .up, sortOrder: 2)".
template <ImmutableCard C>
std::string longCardText(std::string_view typeName, const C& card, std::string_view pileText) {
    std::string text{typeName};
    text += "(suit: ";
    text += caseName(card.suit);
    text += ", rank: ";
    text += caseName(card.rank);
    text += ", pile: ";
    text += pileText;
    text += ", face: ";
    text += caseName(card.face);
    text += ", sortOrder: " + std::to_string(card.sortOrder) + ")";
    return text;
}

} // namespace cards
