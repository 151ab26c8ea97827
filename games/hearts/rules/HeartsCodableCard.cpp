#include "games/hearts/rules/HeartsCodableCard.hpp"

namespace hearts {

std::string description(const HeartsCodableCard& card) {
    return cards::cardText(card);
}

std::string longDescription(const HeartsCodableCard& card) {
    return "HeartsCodableCard(suit: " + std::string(cards::caseName(card.suit)) +
           ", rank: " + std::string(cards::caseName(card.rank)) +
           ", pile: " + labelledDescription(card.pile) +
           ", face: " + std::string(cards::caseName(card.face)) +
           ", sortOrder: " + std::to_string(card.sortOrder) + ")";
}

void encodeCoded(host::Encoder& encoder, const HeartsCodableCard& card) {
    auto container = encoder.keyed();
    container.encode("suit", card.suit);
    container.encode("rank", card.rank);
    container.encode("pile", card.pile);
    container.encode("face", card.face);
    container.encode("sortOrder", card.sortOrder);
}

void decodeCoded(const host::Decoder& decoder, HeartsCodableCard& card) {
    const auto container = decoder.keyed();
    card.suit = container.decode<cards::Suit>("suit");
    card.rank = container.decode<cards::Rank>("rank");
    card.pile = container.decode<HeartsPile>("pile");
    card.face = container.decode<cards::Face>("face");
    card.sortOrder = container.decode<std::int64_t>("sortOrder");
    if (card.sortOrder < 0 || card.sortOrder > 51) {
        container.throwDataCorrupted("sortOrder",
                                     "did not expect a value of " + std::to_string(card.sortOrder));
    }
}

} // namespace hearts
