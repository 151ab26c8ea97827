/*
 * Checks that a state holds a full deck and prints the state as text, the ledger first and then
 * the cards in stored order.
 */
#include "games/hearts/rules/HeartsGameStateData.hpp"

namespace hearts {

bool HeartsGameStateData::hasCompleteDeck() const {
    return cards::holdsFullDeck(cards);
}

std::string description(const HeartsGameStateData& state) {
    std::string text = "HeartsGameStateData(ledger: " + description(state.ledger) + ",\n cards: [";
    for (std::size_t i = 0; i < state.cards.size(); ++i) {
        text += (i > 0 ? ",\n" : "") + longDescription(state.cards[i]);
    }
    return text + "])";
}

} // namespace hearts
