#pragma once

#include "games/cards/ImmutableCard.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace cards {

// Whether the cards are the 52 of one deck, each once: what the snapshot of a whole card table
// must hold before it is trusted.
template <ImmutableCard C> bool isCompleteDeck(const std::vector<C>& cards) {
    if (cards.size() != 52) {
        return false;
    }
    std::array<bool, 52> seen{};
    for (const C& card : cards) {
        const auto index = static_cast<std::size_t>(caseIndex(card.suit) * 13 + caseIndex(card.rank));
        if (seen[index]) {
            return false;
        }
        seen[index] = true;
    }
    return true;
}

} // namespace cards
