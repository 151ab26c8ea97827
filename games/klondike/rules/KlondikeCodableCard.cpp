#include "games/klondike/rules/KlondikeCodableCard.hpp"

namespace klondike {

std::string description(const KlondikeCodableCard& card) {
    return cards::cardText(card);
}

std::string longDescription(const KlondikeCodableCard& card) {
    return "KlondikeCodableCard(suit: " + std::string(cards::caseName(card.suit)) +
           ", rank: " + std::string(cards::caseName(card.rank)) + ", pile: " + std::string(caseLiteral(card.pile)) +
           ", face: " + std::string(cards::caseName(card.face)) + ", sortOrder: " + std::to_string(card.sortOrder) +
           ")";
}

void encodeCoded(host::Encoder& encoder, const KlondikeCodableCard& card) {
    auto keyed = encoder.keyed();
    keyed.encode("suit", card.suit);
    keyed.encode("rank", card.rank);
    keyed.encode("pile", card.pile);
    keyed.encode("face", card.face);
    keyed.encode("sortOrder", card.sortOrder);
}

void decodeCoded(const host::Decoder& decoder, KlondikeCodableCard& card) {
    auto keyed = decoder.keyed();
    card.suit = keyed.decode<cards::Suit>("suit");
    card.rank = keyed.decode<cards::Rank>("rank");
    card.pile = keyed.decode<KlondikePile>("pile");
    card.face = keyed.decode<cards::Face>("face");
    card.sortOrder = keyed.decode<std::int64_t>("sortOrder");
}

} // namespace klondike
