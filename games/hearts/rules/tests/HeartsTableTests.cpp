/*
 * Pins the card-moving rules on full 52-card decks: the seeded shuffle, the deal, the trade, the
 * gathering and the seed for the next round. The tests share no state; those that move cards build
 * their own deck, usually through shuffledDeck, run one rule on it and then read back pile, face
 * and sortOrder. In these checks sortOrder counts from 0 at the bottom of a pile, so the top of a
 * full stock is 51 and the top of a full hand is 12. The expected values are exact because devices
 * that share a seed must reach the same table.
 */
#include "games/hearts/rules/HeartsTable.hpp"
#include "games/hearts/rules/tests/HeartsTestTable.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace hearts {
namespace {

using namespace hearts::testing;

std::vector<HeartsCodableCard> shuffledDeck(std::int64_t seed) {
    TableBuilder builder;
    // codable() returns a reference into the builder, and plain auto copies the vector, so the
    // returned deck does not depend on the builder, which ends with this function.
    auto deck = builder.codable();
    shuffleDeck(deck, seed);
    return deck;
}

TEST(HeartsTable, TheSameSeedShufflesTheSameDeckAndTheSignDoesNotMatter) {
    const auto a = shuffledDeck(0x1234abcd);
    EXPECT_EQ(a, shuffledDeck(0x1234abcd));
    EXPECT_EQ(a, shuffledDeck(-0x1234abcd));
    // A seed one higher must already give another order; this guards against a shuffle that
    // ignores the low bits.
    EXPECT_NE(a, shuffledDeck(0x1234abce));
    // Collects the sort orders to show they are a permutation: 52 distinct values with 51 as the
    // largest leave no room for a tie or, among non-negative orders, a gap.
    std::set<std::int64_t> orders;
    for (const HeartsCodableCard& card : a) {
        EXPECT_EQ(card.pile, HeartsPile::stock());
        EXPECT_EQ(card.face, cards::Face::down);
        orders.insert(card.sortOrder);
    }
    EXPECT_EQ(orders.size(), 52u);
    EXPECT_EQ(*orders.rbegin(), 51);
}

// The stock order written out from the generator's raw draws: each bounded number is the high
// word of draw times bound, redrawn while the low word is below (2^64 - bound) mod bound. A deal
// with the modulo draw gives another order, so every device must draw exactly like this.
TEST(HeartsTable, TheShuffleDrawsHighWordsOfTheProductFromTheSeededGenerator) {
    for (const std::int64_t seed : {std::int64_t{1}, std::int64_t{0x5eed}, std::int64_t{-987654321}}) {
        TableBuilder builder;
        const auto listed = builder.codable();
        // order[position] holds the index, in the unshuffled list, of the card that ends at that
        // stock position. It starts as the identity and is permuted in step with the draws.
        std::vector<std::size_t> order(listed.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        platform::SeededRandomNumberGenerator generator(seed);
        // The loop stops one short of the end: the last position has one candidate left, so no
        // number is drawn for it. An extra draw would leave the order alone but move the generator
        // on.
        for (std::size_t j = 0; j + 1 < order.size(); ++j) {
            const std::uint64_t bound = order.size() - j;
            // Unsigned subtraction wraps, so 0 - bound is 2^64 - bound, and the remainder equals
            // 2^64 mod bound. For bound 52 that is 16; for a power of two such as 32 it is 0 and
            // the first draw is accepted.
            const std::uint64_t threshold = (std::uint64_t{0} - bound) % bound;
            unsigned __int128 product = 0;
            do {
                // The cast before the multiplication keeps all 128 bits. With bound 52 a draw of
                // 2^63 gives high word 26 and low word 0, which is below 16 and is redrawn; 2^63 +
                // 1 gives 26 again with low word 52 and is kept.
                product = static_cast<unsigned __int128>(generator.next()) * bound;
            } while (static_cast<std::uint64_t>(product) < threshold);
            // The high word lies in 0 to bound - 1, so the partner is somewhere from j to the last
            // index; a high word of 0 leaves the card in place.
            std::swap(order[j], order[j + static_cast<std::size_t>(product >> 64)]);
        }
        const auto deck = shuffledDeck(seed);
        for (std::size_t position = 0; position < order.size(); ++position) {
            // Indexing by the unshuffled list works because the shuffle is expected to rewrite
            // sortOrder only and leave the cards' places in the vector alone.
            EXPECT_EQ(deck[order[position]].sortOrder, static_cast<std::int64_t>(position))
                << "seed " << seed;
        }
    }
}

TEST(HeartsTable, DealGoesRoundFromTheTopOfTheStock) {
    auto deck = shuffledDeck(77);
    // The stock has to be read before the deal, which empties it; its last element, index 51, is
    // the top card.
    const auto stock = cards::rankAndSuits(cards::cardsInPile(deck, HeartsPile::stock()));
    const auto dealt = deal(deck);
    ASSERT_EQ(dealt.size(), 52u);
    EXPECT_EQ(dealt[0], stock[51]);
    EXPECT_EQ(dealt[1], stock[50]);
    EXPECT_EQ(dealt[3], stock[48]);
    // dealt lists the cards in dealing order, so card n belongs to seat n mod 4: cards 0 and 4
    // both go to seat 0, card 1 to seat 1.
    EXPECT_EQ(cards::cardForRankAndSuit(deck, dealt[0]).pile, HeartsPile::hand(0));
    EXPECT_EQ(cards::cardForRankAndSuit(deck, dealt[1]).pile, HeartsPile::hand(1));
    EXPECT_EQ(cards::cardForRankAndSuit(deck, dealt[4]).pile, HeartsPile::hand(0));
    EXPECT_TRUE(cards::cardsInPile(deck, HeartsPile::stock()).empty());
    for (const HeartsPile& hand : HeartsPile::allHands()) {
        const auto cardsInHand = cards::cardsInPile(deck, hand);
        ASSERT_EQ(cardsInHand.size(), 13u);
        for (std::size_t i = 0; i < 13; ++i) {
            // The hands are sorted after dealing, so sortOrder no longer tells when a card
            // arrived: it runs 0 to 12 along rising handOrderKey.
            EXPECT_EQ(cardsInHand[i].sortOrder, static_cast<std::int64_t>(i));
            EXPECT_EQ(cardsInHand[i].face, cards::Face::up);
            if (i > 0) {
                EXPECT_LT(handOrderKey(cardsInHand[i - 1].suit, cardsInHand[i - 1].rank),
                          handOrderKey(cardsInHand[i].suit, cardsInHand[i].rank));
            }
        }
    }
    // The ace of hearts has the highest key of the deck, so it ends on top of whichever hand
    // receives it, at 12, whatever the seed.
    const auto& ace = cards::cardForRankAndSuit(deck, card(Rank::ace, Suit::hearts));
    EXPECT_EQ(ace.sortOrder, 12);
}

TEST(HeartsTable, HandOrderIsClubsDiamondsSpadesHeartsFromTwoUp) {
    EXPECT_LT(handOrderKey(Suit::clubs, Rank::two), handOrderKey(Suit::clubs, Rank::three));
    // The borders between suits are the telling cases: the ace closing one suit must still come
    // before the two opening the next, or the suits would interleave.
    EXPECT_LT(handOrderKey(Suit::clubs, Rank::ace), handOrderKey(Suit::diamonds, Rank::two));
    EXPECT_LT(handOrderKey(Suit::diamonds, Rank::ace), handOrderKey(Suit::spades, Rank::two));
    EXPECT_LT(handOrderKey(Suit::spades, Rank::ace), handOrderKey(Suit::hearts, Rank::two));
    EXPECT_EQ(handOrderKey(Suit::hearts, Rank::ace), 51);
}

TEST(HeartsTable, PassingLeftMovesTradeCardsFaceUpToTheNextHand) {
    auto deck = shuffledDeck(5);
    deal(deck);
    // A fresh ledger stands at its first round, and that round passes to the left, from seat 0 to
    // seat 1.
    HeartsScoreLedger ledger;
    for (const HeartsPile& hand : HeartsPile::allHands()) {
        // Taking the top three leaves orders 0 to 9 in the hand. The same three cards go both to
        // the trade pile and into the ledger, so the table and the record agree when the trade is
        // executed.
        const auto three = cards::rankAndSuits(cards::topCardsInPile(deck, hand, 3));
        placeOnPile(deck, three, HeartsPile::trade(hand.seat()));
        ledger.recordTraded(hand.seat(), three);
    }
    // Seat 0's cards must be noted before the trade, since executeTrade empties the trade piles
    // into the hands.
    const auto passedBySeat0 = cards::rankAndSuits(cards::cardsInPile(deck, HeartsPile::trade(0)));
    const auto moved = executeTrade(deck, ledger);
    // Four seats pass three cards, which makes 12 moves.
    EXPECT_EQ(moved.size(), 12u);
    for (const RankAndSuit& passed : passedBySeat0) {
        const auto& c = cards::cardForRankAndSuit(deck, passed);
        EXPECT_EQ(c.pile, HeartsPile::hand(1));
        EXPECT_EQ(c.face, cards::Face::up);
    }
    for (const HeartsPile& hand : HeartsPile::allHands()) {
        EXPECT_EQ(cards::cardsInPile(deck, hand).size(), 13u);
        // A hand is back at 10 + 3 = 13 cards, and a highest order of 12 shows that the received
        // cards were numbered in without a hole.
        EXPECT_EQ(cards::highestSortOrderInPile(deck, hand), 12);
    }
}

TEST(HeartsTable, GatheringPutsScorePilesOnTheStockSeatByseat) {
    auto builder = TableBuilder();
    // Seat 2's pile is filled before seat 0's on purpose: the expected order follows the seat
    // number, not the time the cards were placed.
    builder.put({card(Rank::ace, Suit::hearts), card(Rank::king, Suit::hearts)}, HeartsPile::score(2));
    builder.put({card(Rank::two, Suit::clubs)}, HeartsPile::score(0));
    auto deck = builder.codable();
    for (HeartsCodableCard& c : deck) {
        if (c.pile.isStock()) {
            // The other 49 cards go to seat 3 by changing the pile alone. They keep their distinct
            // stock orders, and gathering has to renumber them.
            c.pile = HeartsPile::score(3);
        }
    }
    gatherToStock(deck);
    const auto stock = cards::cardsInPile(deck, HeartsPile::stock());
    ASSERT_EQ(stock.size(), 52u);
    // Seat 0's single card comes first, seat 1 has nothing to add, seat 2's two cards follow from
    // the bottom up, and seat 3's 49 fill positions 3 to 51.
    EXPECT_EQ(cards::rankAndSuit(stock[0]), card(Rank::two, Suit::clubs));
    EXPECT_EQ(cards::rankAndSuit(stock[1]), card(Rank::ace, Suit::hearts));
    EXPECT_EQ(cards::rankAndSuit(stock[2]), card(Rank::king, Suit::hearts));
    for (std::size_t i = 0; i < stock.size(); ++i) {
        EXPECT_EQ(stock[i].sortOrder, static_cast<std::int64_t>(i));
        EXPECT_EQ(stock[i].face, cards::Face::down);
    }
}

TEST(HeartsTable, NextRoundSeedDependsOnTheStockOrderOnly) {
    const auto deck = shuffledDeck(9);
    const std::int64_t seed = nextRoundSeed(deck);
    EXPECT_GE(seed, 0);
    // This overload receives just ranks and suits from the bottom of the stock up, so equal seeds
    // show that face, pile and sortOrder values do not enter the result.
    EXPECT_EQ(seed, nextRoundSeed(cards::rankAndSuits(cards::cardsInPile(deck, HeartsPile::stock()))));
    EXPECT_NE(seed, nextRoundSeed(shuffledDeck(10)));
}

TEST(HeartsTable, SeedMagnitudeIsTakenInUnsignedArithmetic) {
    EXPECT_EQ(seedMagnitude(5), 5);
    // The cast turns -5 into 2^64 - 5; the top bit marks it as negative, and negating it in
    // unsigned arithmetic gives 5 without signed overflow.
    EXPECT_EQ(seedMagnitude(static_cast<std::uint64_t>(-5)), 5);
    EXPECT_EQ(seedMagnitude(0x7fffffffffffffffULL), std::numeric_limits<std::int64_t>::max());
    // This pattern is -(2^63 - 1) in two's complement, the most negative value whose magnitude
    // still fits in std::int64_t.
    EXPECT_EQ(seedMagnitude(0x8000000000000001ULL), std::numeric_limits<std::int64_t>::max());
    // The one pattern without a magnitude: a fixed choice, the same on every device.
    EXPECT_EQ(seedMagnitude(0x8000000000000000ULL), std::numeric_limits<std::int64_t>::max());
}

} // namespace
} // namespace hearts
