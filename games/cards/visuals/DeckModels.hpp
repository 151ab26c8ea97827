#pragma once

#include "games/cards/Rank.hpp"
#include "games/cards/RankAndSuit.hpp"
#include "games/cards/Suit.hpp"
#include "games/cards/visuals/CardModels.hpp"

#include "platform/assets/QFModel.hpp"

#include <map>
#include <memory>

namespace cards {

// A deck theme's loaded model of every card, as a card game's asset manifest holds it.
using DeckModels = std::map<Rank, std::map<Suit, platform::QFModel>>;

// Asks for the model of every card of the theme's deck, each into its own place in `deck`:
// `ask(field, asset)` once a card, as a session's asset request fills a manifest. The deck
// picture is asked for as essential: unreadable, it keeps the game from opening.
template <typename Ask> void askDeckModels(CardAssetDatabase::Theme theme, DeckModels& deck, Ask&& ask) {
    for (const Rank rank : allRanks)
        for (const Suit suit : allSuits)
            ask(deck[rank][suit], cardModelToPlay(theme, suit, rank));
}

// The model entity of a card; a card without a model is a broken invariant of loading.
const std::shared_ptr<host::Entity>& cardModelEntity(const DeckModels& deck, const RankAndSuit& card);

} // namespace cards
