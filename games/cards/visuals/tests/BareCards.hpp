#pragma once

#include "games/cards/Rank.hpp"
#include "games/cards/Suit.hpp"
#include "host/scene/Entity.hpp"

namespace cards::testing {

// Gives every rank and suit in a card game's asset manifest a bare entity named "card", for tests
// of what a table does rather than how it looks.
template <class Manifest> void addBareCards(Manifest& manifest) {
    for (const Rank rank : allRanks) {
        for (const Suit suit : allSuits) {
            manifest.cards[rank][suit].entity = host::Entity::make("card");
        }
    }
}

} // namespace cards::testing
