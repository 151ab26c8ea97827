/*
 * Exercises the functions that query and move cards in a list: a pile is no container of its own,
 * just the cards whose pile field names it, ordered by sortOrder. Most tests build a fresh 52-card
 * deck on the stock, move cards by changing their pile and sortOrder, then query the same list.
 * The deck holds shared pointers, so a change made through one pointer shows in later queries. The
 * last test covers lookups that end the process when the card is absent.
 */
#include "games/cards/CardList.hpp"
#include "games/cards/CardSet.hpp"
#include "games/cards/tests/TestPile.hpp"

#include <gtest/gtest.h>

namespace cards {
namespace {

using testing::CardPointer;
using testing::makeCard;
using testing::TestPile;

std::vector<CardPointer> makeTestDeck() {
    return CardSet::makeDeck([](Suit suit, Rank rank, std::int64_t sortOrder) {
        return makeCard(rank, suit, sortOrder, TestPile::stock, Face::down);
    });
}

TEST(CardSet, NewDeckIsInSuitThenRankOrder) {
    const auto deck = makeTestDeck();
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(rankAndSuit(*deck.front()), (RankAndSuit{Rank::ace, Suit::hearts}));
    // With thirteen ranks to a suit, the card at index i has suit i / 13 and rank i % 13: index 13
    // gives 1 and 0, the ace of spades.
    EXPECT_EQ(rankAndSuit(*deck[13]), (RankAndSuit{Rank::ace, Suit::spades}));
    EXPECT_EQ(rankAndSuit(*deck.back()), (RankAndSuit{Rank::two, Suit::clubs}));
    EXPECT_EQ(deck.back()->sortOrder, 51);
    EXPECT_EQ(cardsWithFace(deck, Face::down).size(), 52u);
    const auto pile = cardsInPile(deck, TestPile::stock);
    for (std::size_t i = 0; i < pile.size(); ++i) {
        // Pointers are compared here, so the pile must hold the deck's own objects and not equal
        // copies.
        EXPECT_EQ(pile[i], deck[i]);
        EXPECT_EQ(pile[i]->sortOrder, static_cast<std::int64_t>(i));
    }
    EXPECT_EQ(topCardInPile(deck, TestPile::stock), deck.back());
}

// A state from outside must hold each of the 52 cards once: one card short, or one card twice in
// place of another, is no deck.
TEST(CardList, AFullDeckHoldsEachCardOnce) {
    EXPECT_TRUE(holdsFullDeck(makeTestDeck()));
    auto oneShort = makeTestDeck();
    oneShort.pop_back();
    EXPECT_FALSE(holdsFullDeck(oneShort));
    auto twice = makeTestDeck();
    // The list still has 52 entries, so counting alone would accept it; the second ace of hearts
    // stands where the two of clubs was.
    twice.back() = makeCard(Rank::ace, Suit::hearts, 51);
    EXPECT_FALSE(holdsFullDeck(twice));
    EXPECT_FALSE(holdsFullDeck(std::vector<CardPointer>{}));
}

TEST(CardList, EmptyPile) {
    auto deck = makeTestDeck();
    EXPECT_TRUE(cardsInPile(deck, TestPile::waste).empty());
    EXPECT_EQ(highestSortOrderInPile(deck, TestPile::waste), 0);
    EXPECT_FALSE(topCardInPile(deck, TestPile::waste).has_value());
    CardPointer card = deck[0]; // sortOrder 0
    moveCardToTop(deck, card, TestPile::waste);
    // An empty pile counts as highest 0 and the card's old value is also 0, so the next value is 0
    // + 1.
    EXPECT_EQ(card->sortOrder, 1);
    EXPECT_EQ(card->pile, TestPile::waste);
}

TEST(CardList, MovingOntoAPileGoesAboveItsHighestCard) {
    auto deck = makeTestDeck();
    // Three cards on the waste, sortOrders 1 ... 3.
    for (int i = 0; i < 3; ++i) {
        // Each card's old value equals the waste's highest at that moment, so 0, 1 and 2 become 1,
        // 2 and 3.
        moveCardToTop(deck, deck[i], TestPile::waste);
    }
    EXPECT_EQ(highestSortOrderInPile(deck, TestPile::waste), 3);
    const CardPointer card = deck[40];
    ASSERT_EQ(card->sortOrder, 40);
    // Its own old value counts in the maximum: 41, not 4.
    EXPECT_EQ(moveCardToTopAndIndex(deck, card, TestPile::waste), 3u);
    EXPECT_EQ(card->sortOrder, 41);

    // Re-topping the top card only raises its sortOrder.
    moveCardToTopWithFace(deck, card, TestPile::waste, Face::up);
    EXPECT_EQ(card->sortOrder, 42);
    EXPECT_EQ(card->face, Face::up);
    EXPECT_EQ(indexInPile(deck, card), 3u);

    // A card moved onto the pile it already tops counts its own old value in the maximum.
    auto stockTop = *topCardInPile(deck, TestPile::stock);
    moveCardToTop(deck, stockTop, TestPile::stock);
    EXPECT_EQ(stockTop->sortOrder, 52);
}

TEST(CardList, MovesByRankAndSuit) {
    auto deck = makeTestDeck();
    moveCardToTopByRankAndSuitWithFace(deck, {Rank::queen, Suit::spades}, TestPile::foundation, Face::up);
    const auto moved = cardWithRankAndSuit(deck, Rank::queen, Suit::spades);
    EXPECT_EQ(moved->pile, TestPile::foundation);
    EXPECT_EQ(moved->face, Face::up);
    // Holds the ace, king and queen of hearts, so the move below finds no two of clubs and must
    // leave the list alone rather than end the process.
    std::vector<CardPointer> partial(deck.begin(), deck.begin() + 3);
    moveCardToTopByRankAndSuit(partial, {Rank::two, Suit::clubs},
                               TestPile::waste); // names no card: no effect
    EXPECT_TRUE(cardsInPile(partial, TestPile::waste).empty());
}

TEST(CardList, ValueListsMoveInPlace) {
    using Frozen = FrozenCard<TestPile>;
    // A plain value card with public fields and no shared pointer, to show that the move functions
    // also write straight into list elements.
    struct Plain {
        using Pile = TestPile;
        Rank rank;
        Suit suit;
        std::int64_t sortOrder;
        Face face;
        Pile pile;
        bool operator==(const Plain&) const = default;
    };
    std::vector<Plain> cards{{Rank::ace, Suit::hearts, 0, Face::down, TestPile::stock},
                             {Rank::two, Suit::hearts, 1, Face::down, TestPile::stock}};
    moveCardToTopWithFace(cards, cards[0], TestPile::waste, Face::up);
    EXPECT_EQ(cards[0].pile, TestPile::waste);
    EXPECT_EQ(cards[0].sortOrder, 1);
    EXPECT_EQ(frozenCards(cards).front(), (Frozen{Rank::ace, Suit::hearts, 1, Face::up, TestPile::waste}));
}

TEST(CardList, QueriesOnPiles) {
    auto deck = makeTestDeck();
    for (int i = 0; i < 2; ++i) {
        moveCardToTop(deck, deck[i], TestPile::waste);
    }
    const auto waste = cardsInPile(deck, TestPile::waste);
    ASSERT_EQ(waste.size(), 2u);
    // Asking for more cards than the pile holds gives just those there, topmost first, the reverse
    // of cardsInPile.
    const auto top = topCardsInPile(deck, TestPile::waste, 3);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], waste[1]);
    EXPECT_EQ(top[1], waste[0]);
    EXPECT_EQ(cardsFromCardUpward(deck, waste[1]), std::vector<CardPointer>{waste[1]});
    EXPECT_EQ(cardsFromCardUpward(deck, waste[0]), waste);
    EXPECT_EQ(cardAtIndexInPile(deck, 1, TestPile::waste), waste[1]);
    EXPECT_FALSE(cardAtIndexInPile(deck, 2, TestPile::waste).has_value());
    EXPECT_EQ(indexOfCardInPile(deck, waste[0], TestPile::stock), std::nullopt);
    EXPECT_EQ(cardsOutsidePile(deck, TestPile::waste).size(), 50u);
    // The foundation is empty and adds nothing, so three piles give two top cards.
    EXPECT_EQ(topCardsOfPiles(deck, {TestPile::foundation, TestPile::waste, TestPile::stock}).size(), 2u);
    EXPECT_EQ(cardsInPiles(deck, {TestPile::waste, TestPile::stock}).front(), waste[0]);
    EXPECT_EQ(cardsByPile(deck).at(TestPile::waste).size(), 2u);
    EXPECT_EQ(cardsByPile(deck).count(TestPile::foundation), 0u);
    EXPECT_TRUE(pilesContainCard(deck, waste[0], {TestPile::waste}));
    EXPECT_FALSE(pilesContainCard(deck, waste[0], {TestPile::stock}));
    EXPECT_TRUE(pilesContainRank(deck, Rank::ace, {TestPile::waste}));
    EXPECT_FALSE(pilesContainSuit(deck, Suit::clubs, {TestPile::waste}));
    EXPECT_FALSE(firstFaceUpCardInPile(deck, TestPile::waste).has_value());
    waste[1]->face = Face::up;
    EXPECT_EQ(firstFaceUpCardInPile(deck, TestPile::waste), waste[1]);
}

TEST(CardList, LookupsAndTheWireForm) {
    const auto deck = makeTestDeck();
    const std::int64_t twoOfClubs = 12 * (std::int64_t{1} << 32) + 3;
    EXPECT_EQ(cardForNetworkHash(deck, twoOfClubs), deck.back());
    // With rank 0 and suit 7 no card matches; this lookup answers empty, where cardForNetworkHash
    // ends the process.
    EXPECT_FALSE(firstCardForNetworkHash(deck, 7).has_value());
    EXPECT_TRUE(containsCard(deck, Rank::ten, Suit::clubs));
    EXPECT_EQ(cardsWithRank(deck, Rank::ten).size(), 4u);
    EXPECT_EQ(cardsWithSuit(deck, Suit::spades).size(), 13u);
    const std::vector<RankAndSuit> wire{{Rank::two, Suit::clubs}, {Rank::ace, Suit::hearts}};
    const auto found = cardsForRankAndSuits(deck, wire);
    // The result follows the order of the request, not of the deck, where the ace of hearts comes
    // first and the two of clubs last.
    EXPECT_EQ(rankAndSuits(found), wire);
    const std::vector<CardPointer> byHash = cardsForNetworkHashes(deck, {0, twoOfClubs});
    EXPECT_EQ(byHash, (std::vector<CardPointer>{deck[0], deck[51]}));
}

TEST(CardList, SetOperationsKeepListOrder) {
    const auto deck = makeTestDeck();
    const std::vector<CardPointer> subset{deck[5], deck[2]};
    EXPECT_TRUE(containsAllCards(deck, subset));
    EXPECT_FALSE(containsAllCards(subset, deck));
    const auto rest = removingCards(deck, subset);
    ASSERT_EQ(rest.size(), 50u);
    // Indices 2 and 5 are gone, so the first gap moves deck[3] to place 2.
    EXPECT_EQ(rest[2], deck[3]);
    // Live cards are equal by rank and suit: another object naming the same card counts.
    EXPECT_TRUE(containsAllCards(deck, {makeCard(Rank::ace, Suit::hearts, 99, TestPile::waste)}));
}

using CardListDeathTest = ::testing::Test;

TEST_F(CardListDeathTest, MissingCardsAreBrokenInvariants) {
    std::vector<CardPointer> few{makeCard(Rank::ace, Suit::hearts, 0)};
    // The message shows the rank's value, 10, and not its case index, 4.
    EXPECT_DEATH(cardWithRankAndSuit(few, Rank::ten, Suit::clubs),
                 "could not get card with rank: 10 and suit: ");
    EXPECT_DEATH(cardForNetworkHash(few, 7), "could not get card with networkHash: 7");
    // Its pile is the stock, like the ace's, but the list does not hold it, so it has no index
    // there.
    const CardPointer stranger = makeCard(Rank::two, Suit::clubs, 0);
    EXPECT_DEATH(indexInPile(few, stranger),
                 "the card must be in the pile it is in so it must have an index");
}

} // namespace
} // namespace cards
