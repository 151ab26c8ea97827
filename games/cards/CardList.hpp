#pragma once

// Query and move operations over a flat list of cards. A game keeps all its cards in one list
// and never stores piles: a pile is the set of cards whose `pile` names it, in ascending
// `sortOrder` (the last is the top). The element type is a card value or a shared pointer to a
// card object (see ImmutableCard.hpp); cards compare by their own equality.
//
// Functions named card... (cardWithRankAndSuit, cardForNetworkHash, indexInPile...) are for
// cards the caller knows to exist: a missing card is a broken invariant and ends the program.
// Their first... counterparts answer absence with an empty optional. Sort orders taken from
// outside (saved games, peers) must be range-checked before they reach these lists.

#include "games/cards/FrozenCard.hpp"
#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace cards {

// The whole list in ascending sortOrder; equal values keep their list order.
template <CardElement E> std::vector<E> sortedBySortOrder(const std::vector<E>& cards) {
    std::vector<E> sorted = cards;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const E& a, const E& b) { return cardOf(a).sortOrder < cardOf(b).sortOrder; });
    return sorted;
}

// Every one of the 52 cards exactly once, as a whole deck on the table: what a game's rules need
// of a saved or received state before they can be asked.
template <CardElement E> bool holdsFullDeck(const std::vector<E>& cards) {
    if (cards.size() != 52) {
        return false;
    }
    std::array<bool, 52> seen{};
    for (const E& element : cards) {
        const auto& card = cardOf(element);
        const auto index = static_cast<std::size_t>(caseIndex(card.suit) * 13 + caseIndex(card.rank));
        if (seen[index]) {
            return false;
        }
        seen[index] = true;
    }
    return true;
}

// The pile's cards, bottom first.
template <CardElement E> std::vector<E> cardsInPile(const std::vector<E>& cards, const PileOf<E>& pile) {
    std::vector<E> inPile;
    for (const E& element : cards) {
        if (cardOf(element).pile == pile) {
            inPile.push_back(element);
        }
    }
    return sortedBySortOrder(inPile);
}

template <CardElement E> std::optional<E> topCardInPile(const std::vector<E>& cards, const PileOf<E>& pile) {
    std::vector<E> inPile = cardsInPile(cards, pile);
    if (inPile.empty()) {
        return std::nullopt;
    }
    return inPile.back();
}

// The top `count` cards, top card first; fewer when the pile holds fewer.
template <CardElement E>
std::vector<E> topCardsInPile(const std::vector<E>& cards, const PileOf<E>& pile, std::size_t count) {
    std::vector<E> inPile = cardsInPile(cards, pile);
    std::vector<E> top;
    for (auto it = inPile.rbegin(); it != inPile.rend() && top.size() < count; ++it) {
        top.push_back(*it);
    }
    return top;
}

// The top card of each pile in the piles' order; empty piles give nothing.
template <CardElement E>
std::vector<E> topCardsOfPiles(const std::vector<E>& cards, const std::vector<PileOf<E>>& piles) {
    std::vector<E> tops;
    for (const auto& pile : piles) {
        if (auto top = topCardInPile(cards, pile)) {
            tops.push_back(*top);
        }
    }
    return tops;
}

// cardsInPile of each pile, concatenated in the piles' order.
template <CardElement E>
std::vector<E> cardsInPiles(const std::vector<E>& cards, const std::vector<PileOf<E>>& piles) {
    std::vector<E> result;
    for (const auto& pile : piles) {
        std::vector<E> inPile = cardsInPile(cards, pile);
        result.insert(result.end(), inPile.begin(), inPile.end());
    }
    return result;
}

// The cards of every other pile, lowest sortOrder first.
template <CardElement E> std::vector<E> cardsOutsidePile(const std::vector<E>& cards, const PileOf<E>& pile) {
    std::vector<E> outside;
    for (const E& element : cards) {
        if (!(cardOf(element).pile == pile)) {
            outside.push_back(element);
        }
    }
    return sortedBySortOrder(outside);
}

// Pile to its cards in list order (not sorted); piles without cards have no entry.
template <CardElement E>
std::unordered_map<PileOf<E>, std::vector<E>> cardsByPile(const std::vector<E>& cards) {
    std::unordered_map<PileOf<E>, std::vector<E>> byPile;
    for (const E& element : cards) {
        byPile[cardOf(element).pile].push_back(element);
    }
    return byPile;
}

template <CardElement E> bool containsElement(const std::vector<E>& cards, const E& card) {
    return std::any_of(cards.begin(), cards.end(), [&](const E& element) { return sameCard(element, card); });
}

template <CardElement E>
bool pilesContainCard(const std::vector<E>& cards, const E& card, const std::vector<PileOf<E>>& piles) {
    return containsElement(cardsInPiles(cards, piles), card);
}

template <CardElement E>
bool pilesContainRank(const std::vector<E>& cards, Rank rank, const std::vector<PileOf<E>>& piles) {
    const std::vector<E> inPiles = cardsInPiles(cards, piles);
    return std::any_of(inPiles.begin(), inPiles.end(),
                       [&](const E& element) { return cardOf(element).rank == rank; });
}

template <CardElement E>
bool pilesContainSuit(const std::vector<E>& cards, Suit suit, const std::vector<PileOf<E>>& piles) {
    const std::vector<E> inPiles = cardsInPiles(cards, piles);
    return std::any_of(inPiles.begin(), inPiles.end(),
                       [&](const E& element) { return cardOf(element).suit == suit; });
}

template <CardElement E> bool containsCard(const std::vector<E>& cards, Rank rank, Suit suit) {
    return std::any_of(cards.begin(), cards.end(), [&](const E& element) {
        return cardOf(element).rank == rank && cardOf(element).suit == suit;
    });
}

// Whether every card of `others` equals some card of the list.
template <CardElement E> bool containsAllCards(const std::vector<E>& cards, const std::vector<E>& others) {
    return std::all_of(others.begin(), others.end(),
                       [&](const E& other) { return containsElement(cards, other); });
}

// The list's cards that are not in `others`, in list order.
template <CardElement E>
std::vector<E> removingCards(const std::vector<E>& cards, const std::vector<E>& others) {
    std::vector<E> kept;
    for (const E& element : cards) {
        if (!containsElement(others, element)) {
            kept.push_back(element);
        }
    }
    return kept;
}

// The card's index within the given pile (0 = bottom), or nothing.
template <CardElement E>
std::optional<std::size_t> indexOfCardInPile(const std::vector<E>& cards, const E& card,
                                             const PileOf<E>& pile) {
    const std::vector<E> inPile = cardsInPile(cards, pile);
    for (std::size_t i = 0; i < inPile.size(); ++i) {
        if (sameCard(inPile[i], card)) {
            return i;
        }
    }
    return std::nullopt;
}

// The card's index within its own pile (0 = bottom).
template <CardElement E> std::size_t indexInPile(const std::vector<E>& cards, const E& card) {
    if (auto index = indexOfCardInPile(cards, card, cardOf(card).pile)) {
        return *index;
    }
    platform::fatalError("the card must be in the pile it is in so it must have an index");
}

template <CardElement E>
std::optional<E> cardAtIndexInPile(const std::vector<E>& cards, std::size_t index, const PileOf<E>& pile) {
    std::vector<E> inPile = cardsInPile(cards, pile);
    if (index >= inPile.size()) {
        return std::nullopt;
    }
    return inPile[index];
}

template <CardElement E>
std::optional<E> firstCardWithRankAndSuit(const std::vector<E>& cards, Rank rank, Suit suit) {
    for (const E& element : cards) {
        if (cardOf(element).rank == rank && cardOf(element).suit == suit) {
            return element;
        }
    }
    return std::nullopt;
}

template <CardElement E>
std::optional<E> firstCardForRankAndSuit(const std::vector<E>& cards, const RankAndSuit& card) {
    return firstCardWithRankAndSuit(cards, card.rank, card.suit);
}

template <CardElement E>
std::optional<E> firstCardForNetworkHash(const std::vector<E>& cards, std::int64_t hash) {
    for (const E& element : cards) {
        if (networkHash(cardOf(element)) == hash) {
            return element;
        }
    }
    return std::nullopt;
}

template <CardElement E> E cardWithRankAndSuit(const std::vector<E>& cards, Rank rank, Suit suit) {
    if (auto found = firstCardWithRankAndSuit(cards, rank, suit)) {
        return *found;
    }
    platform::fatalError("could not get card with rank: " + std::string(shortName(rank)) +
                         " and suit: " + std::string(symbol(suit)));
}

template <CardElement E> E cardForRankAndSuit(const std::vector<E>& cards, const RankAndSuit& card) {
    return cardWithRankAndSuit(cards, card.rank, card.suit);
}

template <CardElement E> E cardForNetworkHash(const std::vector<E>& cards, std::int64_t hash) {
    if (auto found = firstCardForNetworkHash(cards, hash)) {
        return *found;
    }
    platform::fatalError("could not get card with networkHash: " + std::to_string(hash));
}

template <CardElement E> std::vector<E> cardsWithRank(const std::vector<E>& cards, Rank rank) {
    std::vector<E> result;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(result),
                 [&](const E& element) { return cardOf(element).rank == rank; });
    return result;
}

template <CardElement E> std::vector<E> cardsWithSuit(const std::vector<E>& cards, Suit suit) {
    std::vector<E> result;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(result),
                 [&](const E& element) { return cardOf(element).suit == suit; });
    return result;
}

template <CardElement E> std::vector<E> cardsWithFace(const std::vector<E>& cards, Face face) {
    std::vector<E> result;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(result),
                 [&](const E& element) { return cardOf(element).face == face; });
    return result;
}

// The wire form of a card list back to cards, in the pairs' order.
template <CardElement E>
std::vector<E> cardsForRankAndSuits(const std::vector<E>& cards, const std::vector<RankAndSuit>& pairs) {
    std::vector<E> result;
    result.reserve(pairs.size());
    for (const RankAndSuit& pair : pairs) {
        result.push_back(cardForRankAndSuit(cards, pair));
    }
    return result;
}

template <CardElement E>
std::vector<E> cardsForNetworkHashes(const std::vector<E>& cards, const std::vector<std::int64_t>& hashes) {
    std::vector<E> result;
    result.reserve(hashes.size());
    for (std::int64_t hash : hashes) {
        result.push_back(cardForNetworkHash(cards, hash));
    }
    return result;
}

// The card and everything lying on it in its pile, lowest first: what a player lifts.
template <CardElement E> std::vector<E> cardsFromCardUpward(const std::vector<E>& cards, const E& card) {
    std::vector<E> result;
    for (const E& element : cardsInPile(cards, cardOf(card).pile)) {
        if (cardOf(element).sortOrder >= cardOf(card).sortOrder) {
            result.push_back(element);
        }
    }
    return result;
}

template <CardElement E>
std::optional<E> firstFaceUpCardInPile(const std::vector<E>& cards, const PileOf<E>& pile) {
    for (const E& element : cardsInPile(cards, pile)) {
        if (cardOf(element).face == Face::up) {
            return element;
        }
    }
    return std::nullopt;
}

// The largest sortOrder in the pile; 0 for an empty pile.
template <CardElement E>
std::int64_t highestSortOrderInPile(const std::vector<E>& cards, const PileOf<E>& pile) {
    std::optional<std::int64_t> highest;
    for (const E& element : cards) {
        if (cardOf(element).pile == pile && (!highest || cardOf(element).sortOrder > *highest)) {
            highest = cardOf(element).sortOrder;
        }
    }
    return highest.value_or(0);
}

// The wire form of a card list.
template <CardElement E> std::vector<RankAndSuit> rankAndSuits(const std::vector<E>& cards) {
    std::vector<RankAndSuit> result;
    result.reserve(cards.size());
    for (const E& element : cards) {
        result.push_back(rankAndSuit(cardOf(element)));
    }
    return result;
}

// Snapshots for rules and bots.
template <CardElement E> std::vector<FrozenCard<PileOf<E>>> frozenCards(const std::vector<E>& cards) {
    std::vector<FrozenCard<PileOf<E>>> result;
    result.reserve(cards.size());
    for (const E& element : cards) {
        result.push_back(frozen(cardOf(element)));
    }
    return result;
}

// Puts the card on top of the pile: its pile becomes the pile, then its sortOrder one more than
// the pile's highest (its own old value included, as it now counts as a card of the pile). The
// card must be an element of the list (for value lists: a reference into it).
template <MovableCardElement E> void moveCardToTop(std::vector<E>& cards, E& card, const PileOf<E>& pile) {
    auto& target = cardOf(card);
    target.pile = pile;
    const std::int64_t highest = highestSortOrderInPile(cards, pile);
    if (highest == std::numeric_limits<std::int64_t>::max()) {
        platform::fatalError("sortOrder of a pile cannot grow any further");
    }
    target.sortOrder = highest + 1;
}

// Shared card objects may be named by a pointer the list does not hold itself.
template <MovableCardElement E>
requires detail::IsSharedPointer<E>::value void moveCardToTop(std::vector<E>& cards, const E& card,
                                                              const PileOf<E>& pile) {
    E alias = card;
    moveCardToTop(cards, alias, pile);
}

template <MovableCardElement E, class Card>
void moveCardToTopWithFace(std::vector<E>& cards, Card&& card, const PileOf<E>& pile, Face face) {
    moveCardToTop(cards, card, pile);
    cardOf(card).face = face;
}

// moveCardToTop, then the card's index in its new pile.
template <MovableCardElement E, class Card>
std::size_t moveCardToTopAndIndex(std::vector<E>& cards, Card&& card, const PileOf<E>& pile) {
    moveCardToTop(cards, card, pile);
    return indexInPile(cards, static_cast<const E&>(card));
}

// Moves the first card with that rank and suit; does nothing when the list has none.
template <MovableCardElement E>
void moveCardToTopByRankAndSuit(std::vector<E>& cards, const RankAndSuit& pair, const PileOf<E>& pile) {
    for (E& element : cards) {
        if (rankAndSuit(cardOf(element)) == pair) {
            moveCardToTop(cards, element, pile);
            return;
        }
    }
}

template <MovableCardElement E>
void moveCardToTopByRankAndSuitWithFace(std::vector<E>& cards, const RankAndSuit& pair, const PileOf<E>& pile,
                                        Face face) {
    for (E& element : cards) {
        if (rankAndSuit(cardOf(element)) == pair) {
            moveCardToTop(cards, element, pile);
            cardOf(element).face = face;
            return;
        }
    }
}

} // namespace cards
