/*
 * Writes cards as text and codes them as keyed objects, leaving each rank and suit to the
 * overloads of its own type.
 */
#include "games/cards/RankAndSuit.hpp"

namespace cards {

std::string description(const RankAndSuit& card) {
    std::string text = "RankAndSuit(rank: ";
    text += caseName(card.rank);
    text += ", suit: ";
    text += caseName(card.suit);
    text += ")";
    return text;
}

std::string description(const std::vector<RankAndSuit>& cards) {
    std::string text = "[";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        // Picks the single-card overload; an empty list skips the loop and gives "[]".
        text += description(cards[i]);
    }
    return text + "]";
}

void encodeCoded(host::Encoder& encoder, const RankAndSuit& card) {
    auto container = encoder.keyed();
    container.encode("rank", card.rank);
    container.encode("suit", card.suit);
}

void decodeCoded(const host::Decoder& decoder, RankAndSuit& card) {
    const auto container = decoder.keyed();
    // The rank is stored before the suit is read, so a suit that fails to decode leaves `card`
    // half updated.
    card.rank = container.decode<Rank>("rank");
    card.suit = container.decode<Suit>("suit");
}

} // namespace cards
