/*
 * Both lookups walk the vector from the front and take the first match; a missing card is fatal
 * one way and an empty result the other.
 */
#include "games/cards/visuals/DealtCards.hpp"

#include "platform/foundation/FatalError.hpp"

#include <string>

namespace cards {

std::size_t indexOfCard(const std::vector<CardEntity>& cards, const RankAndSuit& card) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].card() == card)
            return i;
    }
    platform::fatalError("the table has no card " + std::string(shortName(card.rank)) + " " +
                         std::string(symbol(card.suit)));
}

std::optional<RankAndSuit> cardShownBy(const std::vector<CardEntity>& cards, const host::Entity& entity) {
    for (const auto& card : cards) {
        // Compares addresses, so a child of a card's entity does not count as the card.
        if (card.entity().get() == &entity)
            return card.card();
    }
    return std::nullopt;
}

} // namespace cards
