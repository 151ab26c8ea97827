#pragma once

#include "games/cards/CardList.hpp"
#include "games/hearts/rules/HeartsCodableCard.hpp"
#include "games/hearts/rules/HeartsScoreLedger.hpp"
#include "host/json/CodableMacros.hpp"

#include <string>
#include <vector>

namespace hearts {

// The full state of a running match apart from the seating: the score ledger and every card
// with its pile, face and position in the pile.
//
// The ledger is held by value: a state is a snapshot, so whoever keeps one (the bot on a
// worker thread, a save in progress) never sees the live ledger change underneath it.
struct HeartsGameStateData {
    HeartsScoreLedger ledger;
    std::vector<HeartsCodableCard> cards;

    // The state of a table: the piles in HeartsPile::allPiles order, each pile's cards bottom
    // first with sortOrder set to their position (the cards' own sort orders are not copied).
    template <cards::CardElement E>
    static HeartsGameStateData fromTable(const HeartsScoreLedger& ledger, const std::vector<E>& table) {
        HeartsGameStateData state{ledger, {}};
        for (const HeartsPile& pile : HeartsPile::allPiles()) {
            std::int64_t position = 0;
            for (const E& element : cards::cardsInPile(table, pile)) {
                const auto& card = cards::cardOf(element);
                state.cards.push_back({card.suit, card.rank, pile, card.face, position++});
            }
        }
        return state;
    }

    // Every one of the 52 cards exactly once: what the rules need before they can be asked.
    bool hasCompleteDeck() const;

    friend bool operator==(const HeartsGameStateData&, const HeartsGameStateData&) = default;
};

// "HeartsGameStateData(ledger: <ledger>,\n cards: [<long card texts joined by ",\n">])".
std::string description(const HeartsGameStateData& state);

// {"ledger": ..., "cards": [...]}.
HOST_CODABLE(HeartsGameStateData, ledger, cards)

} // namespace hearts
