#pragma once

#include "games/cards/Rank.hpp"
#include "games/cards/RankAndSuit.hpp"
#include "games/cards/Suit.hpp"

#include "platform/assets/QFModelAsset.hpp"

#include <cstddef>
#include <map>
#include <memory>

namespace cards {

// A deck theme's loaded model of every card, as a card game's asset manifest holds it.
using DeckModels = std::map<Rank, std::map<Suit, platform::QFModel>>;

// The deck from models loaded in `deckModelAssets` order: `modelAt(n)` answers the n-th one.
template <typename ModelAt> DeckModels deckModels(ModelAt&& modelAt) {
    DeckModels deck;
    std::size_t next = 0;
    for (const Rank rank : allRanks)
        for (const Suit suit : allSuits)
            deck[rank][suit] = modelAt(next++);
    return deck;
}

// The model entity of a card; a card without a model is a broken invariant of loading.
const std::shared_ptr<host::Entity>& cardModelEntity(const DeckModels& deck, const RankAndSuit& card);

} // namespace cards
