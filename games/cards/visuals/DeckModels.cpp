/*
 * Looks a card's entity up by rank, then by suit, and treats a missing entry and a null entity
 * alike, as fatal. The reference returned points into the deck, so it must not outlive that entry.
 */
#include "games/cards/visuals/DeckModels.hpp"

#include "platform/foundation/FatalError.hpp"

#include <string>

namespace cards {

const std::shared_ptr<host::Entity>& cardModelEntity(const DeckModels& deck, const RankAndSuit& card) {
    const auto rank = deck.find(card.rank);
    if (rank != deck.end()) {
        const auto suit = rank->second.find(card.suit);
        if (suit != rank->second.end() && suit->second.entity)
            return suit->second.entity;
    }
    platform::fatalError("could not get loaded asset for " + std::string(shortName(card.rank)) + " " +
                         std::string(symbol(card.suit)));
}

} // namespace cards
