#pragma once

// The table operations every device performs identically, as pure functions over a list of
// cards: the seeded shuffle, the deal, sorting hands, the pass, collecting a trick, gathering the
// cards at a round's end and the next round's seed. They change piles, faces and sort orders
// only; what the players see is queued by the controller afterwards.
//
// The list is the game's list of all 52 cards (live card objects, or codable cards in a list the
// caller owns); it is never reordered.

#include "games/cards/CardList.hpp"
#include "games/hearts/rules/HeartsPile.hpp"
#include "games/hearts/rules/HeartsRulesMarshall.hpp"
#include "games/hearts/rules/HeartsScoreLedger.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/SeededShuffle.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace hearts {

template <class E>
concept HeartsTableCard = cards::MovableCardElement<E> && std::same_as<cards::PileOf<E>, HeartsPile>;

// Position of a card in a sorted hand: clubs, diamonds, spades, hearts, each from two up to ace.
constexpr int handOrderKey(cards::Suit suit, cards::Rank rank) {
    constexpr int suitPlace[] = {3, 2, 1, 0}; // hearts, spades, diamonds, clubs
    return suitPlace[static_cast<int>(suit)] * 13 + (12 - static_cast<int>(rank));
}

// The next round's seed: SHA-256 over the stock's cards bottom first, two bytes per card (rank
// index, suit index); the first 8 digest bytes as a little-endian signed integer; its magnitude,
// taken in unsigned arithmetic. The one pattern without a magnitude, -2^63, gives 2^63 - 1.
std::int64_t nextRoundSeed(const std::vector<cards::RankAndSuit>& stockBottomFirst);
// The magnitude of a 64-bit pattern read as a signed integer, in unsigned arithmetic.
std::int64_t seedMagnitude(std::uint64_t pattern);

template <HeartsTableCard E> std::int64_t nextRoundSeed(const std::vector<E>& cards) {
    return nextRoundSeed(cards::rankAndSuits(cards::cardsInPile(cards, HeartsPile::stock())));
}

// Renumbers a hand 0, 1, 2 ... in hand order.
template <HeartsTableCard E> void sortIntoHandOrder(std::vector<E>& cards, const HeartsPile& hand) {
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards::cardOf(cards[i]).pile == hand) {
            members.push_back(i);
        }
    }
    std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
        const auto& x = cards::cardOf(cards[a]);
        const auto& y = cards::cardOf(cards[b]);
        return handOrderKey(x.suit, x.rank) < handOrderKey(y.suit, y.rank);
    });
    for (std::size_t position = 0; position < members.size(); ++position) {
        cards::cardOf(cards[members[position]]).sortOrder = static_cast<std::int64_t>(position);
    }
}

template <HeartsTableCard E> void sortAllHands(std::vector<E>& cards) {
    for (const HeartsPile& hand : HeartsPile::allHands()) {
        sortIntoHandOrder(cards, hand);
    }
}

// Gathers every card face down in the stock in an order fixed by the seed, so that every device
// shuffles the same deck from the same seed. The shuffle is the shared seeded deck shuffle
// (multiply-high draws) over the list's order; the last card of the shuffled order is the top of
// the stock.
template <HeartsTableCard E> void shuffleDeck(std::vector<E>& cards, std::int64_t seed) {
    platform::SeededRandomNumberGenerator generator(seed);
    std::vector<std::size_t> order(cards.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    platform::seededShuffle(generator, order);
    for (std::size_t position = 0; position < order.size(); ++position) {
        auto& card = cards::cardOf(cards[order[position]]);
        card.pile = HeartsPile::stock();
        card.sortOrder = static_cast<std::int64_t>(position);
        card.face = cards::Face::down;
    }
}

// Deals the stock round the table from its top, seat 0 first, face up, then sorts every hand.
// Returns the dealt cards in dealing order.
template <HeartsTableCard E> std::vector<cards::RankAndSuit> deal(std::vector<E>& cards) {
    std::vector<cards::RankAndSuit> dealt;
    const std::size_t rounds = cards.size() / HeartsPile::allHands().size();
    for (std::size_t round = 0; round < rounds; ++round) {
        for (const HeartsPile& hand : HeartsPile::allHands()) {
            const auto top = cards::topCardInPile(cards, HeartsPile::stock());
            if (!top) {
                platform::fatalError("too few cards to deal");
            }
            cards::moveCardToTopByRankAndSuitWithFace(cards, cards::rankAndSuit(cards::cardOf(*top)), hand,
                                                      cards::Face::up);
            dealt.push_back(cards::rankAndSuit(cards::cardOf(*top)));
        }
    }
    sortAllHands(cards);
    return dealt;
}

// Puts cards onto a pile one after the other, in the given order: face down on a trade pile,
// face up anywhere else.
template <HeartsTableCard E>
void placeOnPile(std::vector<E>& cards, const std::vector<cards::RankAndSuit>& moving,
                 const HeartsPile& pile) {
    const cards::Face face = pile.isTrade() ? cards::Face::down : cards::Face::up;
    for (const cards::RankAndSuit& card : moving) {
        cards::moveCardToTopByRankAndSuitWithFace(cards, card, pile, face);
    }
}

// The pass of all four seats: each trade pile's cards go face up to their destination hand, then
// every hand is sorted. Returns the moved cards in seat order.
template <HeartsTableCard E>
std::vector<cards::RankAndSuit> executeTrade(std::vector<E>& cards, const HeartsScoreLedger& ledger) {
    const HeartsRulesMarshall rules;
    std::vector<cards::RankAndSuit> moved;
    for (const HeartsPile& trade : HeartsPile::allTrades()) {
        const auto destination = rules.tradeDestination(trade, cards::frozenCards(cards), ledger);
        if (!destination) {
            continue;
        }
        for (const cards::RankAndSuit& card : cards::rankAndSuits(cards::cardsInPile(cards, trade))) {
            cards::moveCardToTopByRankAndSuitWithFace(cards, card, *destination, cards::Face::up);
            moved.push_back(card);
        }
    }
    sortAllHands(cards);
    return moved;
}

// A complete trick goes face down to its winner's score pile and is recorded in the ledger.
// Returns the winner.
template <HeartsTableCard E> std::int64_t collectTrick(std::vector<E>& cards, HeartsScoreLedger& ledger) {
    const std::int64_t winner = HeartsRulesMarshall{}.trickWinner(cards::frozenCards(cards), ledger);
    std::vector<cards::RankAndSuit> taken;
    for (const HeartsPile& trick : HeartsPile::allTricks()) {
        for (const cards::RankAndSuit& card : cards::rankAndSuits(cards::cardsInPile(cards, trick))) {
            cards::moveCardToTopByRankAndSuitWithFace(cards, card, HeartsPile::score(winner),
                                                      cards::Face::down);
            taken.push_back(card);
        }
    }
    ledger.record(winner, std::move(taken));
    return winner;
}

// At a round's end: every card outside the stock, pile by pile in HeartsPile::allPiles order and
// each pile bottom first, goes face down onto the stock, which is then numbered 0, 1, 2 ...
template <HeartsTableCard E> void gatherToStock(std::vector<E>& cards) {
    for (const HeartsPile& pile : HeartsPile::allPiles()) {
        if (pile.isStock()) {
            continue;
        }
        for (const cards::RankAndSuit& card : cards::rankAndSuits(cards::cardsInPile(cards, pile))) {
            cards::moveCardToTopByRankAndSuitWithFace(cards, card, HeartsPile::stock(), cards::Face::down);
        }
    }
    const auto stock = cards::rankAndSuits(cards::cardsInPile(cards, HeartsPile::stock()));
    for (std::size_t position = 0; position < stock.size(); ++position) {
        for (E& element : cards) {
            if (cards::rankAndSuit(cards::cardOf(element)) == stock[position]) {
                cards::cardOf(element).sortOrder = static_cast<std::int64_t>(position);
                break;
            }
        }
    }
}

} // namespace hearts
