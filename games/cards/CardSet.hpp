#pragma once

#include "games/cards/Rank.hpp"
#include "games/cards/Suit.hpp"

#include <cstdint>
#include <utility>
#include <vector>

namespace cards {

struct CardSet {
    // The 52 cards of a new deck, bottom first: suits in Suit order, within a suit ranks in Rank
    // order (ace to two), sortOrder counting 0 ... 51. The ace of hearts lies at the bottom, the
    // two of clubs on top. `makeCard(suit, rank, sortOrder)` builds one card of the game's type
    // (face down, in the game's deck pile); the 3D card supplies its own factory.
    template <class MakeCard> static auto makeDeck(MakeCard&& makeCard) {
        using Card = decltype(makeCard(Suit::hearts, Rank::ace, std::int64_t{0}));
        std::vector<Card> deck;
        deck.reserve(52);
        std::int64_t sortOrder = 0;
        for (Suit suit : allSuits) {
            for (Rank rank : allRanks) {
                deck.push_back(makeCard(suit, rank, sortOrder++));
            }
        }
        return deck;
    }
};

} // namespace cards
