#include "games/hearts/rules/HeartsGameStateData.hpp"

#include <array>

namespace hearts {

bool HeartsGameStateData::hasCompleteDeck() const {
    if (cards.size() != 52) {
        return false;
    }
    std::array<bool, 52> seen{};
    for (const HeartsCodableCard& card : cards) {
        const auto index =
            static_cast<std::size_t>(cards::caseIndex(card.suit) * 13 + cards::caseIndex(card.rank));
        if (seen[index]) {
            return false;
        }
        seen[index] = true;
    }
    return true;
}

std::string description(const HeartsGameStateData& state) {
    std::string text = "HeartsGameStateData(ledger: " + description(state.ledger) + ",\n cards: [";
    for (std::size_t i = 0; i < state.cards.size(); ++i) {
        text += (i > 0 ? ",\n" : "") + longDescription(state.cards[i]);
    }
    return text + "])";
}

void encodeCoded(host::Encoder& encoder, const HeartsGameStateData& state) {
    auto container = encoder.keyed();
    container.encode("ledger", state.ledger);
    container.encode("cards", state.cards);
}

void decodeCoded(const host::Decoder& decoder, HeartsGameStateData& state) {
    const auto container = decoder.keyed();
    state.ledger = container.decode<HeartsScoreLedger>("ledger");
    state.cards = container.decode<std::vector<HeartsCodableCard>>("cards");
}

} // namespace hearts
