#pragma once

#include "games/cards/RankAndSuit.hpp"
#include "games/cards/visuals/CardEntity.hpp"

#include "host/scene/Entity.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace cards {

// A table's card entities, one for each card it was dealt, looked up both ways.

// Where the card lies among the entities. The table asks only for cards it was dealt: any other
// is a programming error.
std::size_t indexOfCard(const std::vector<CardEntity>& cards, const RankAndSuit& card);

// The card the entity shows, or nothing when it is none of the table's cards.
std::optional<RankAndSuit> cardShownBy(const std::vector<CardEntity>& cards, const host::Entity& entity);

// The part of a card table that holds its card entities: the table fills `cards_` as it deals.
class DealtCards {
public:
    // The card entity of a card, and the card of an entity (input).
    const CardEntity& cardEntity(const RankAndSuit& card) const { return cards_[indexOf(card)]; }
    std::optional<RankAndSuit> cardOf(const host::Entity& entity) const {
        return cardShownBy(cards_, entity);
    }

protected:
    std::size_t indexOf(const RankAndSuit& card) const { return indexOfCard(cards_, card); }

    std::vector<CardEntity> cards_;
};

} // namespace cards
