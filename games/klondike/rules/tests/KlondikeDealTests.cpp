/*
 * Checks the path from a seed to a dealt table: the bounded draw, the shuffle built on it, and the
 * deal that takes cards from the shuffled stock. The first two run on a generator with scripted
 * values, so that results and draw counts can be worked out by hand. The deal tests use real seeds
 * and compare pile sizes, faces and positions in the stock.
 */
#include "games/cards/CardList.hpp"
#include "games/klondike/rules/KlondikeDeal.hpp"
#include "games/klondike/rules/KlondikeSeededShuffle.hpp"

#include <gtest/gtest.h>

#include <set>

namespace klondike {
namespace {

// Replays fixed values and counts the draws.
struct ScriptedGenerator {
    std::vector<std::uint64_t> values;
    std::size_t draws = 0;
    // The script starts over when it runs out, so two values can feed a whole shuffle. The list
    // must not be empty, as its size is the divisor.
    std::uint64_t next() { return values[draws++ % values.size()]; }
};

TEST(KlondikeSeededShuffle, DrawsOncePerStepAndNothingForShortLists) {
    ScriptedGenerator generator{{0x123456789abcdefULL, 0xfedcba9876543210ULL}};
    std::vector<int> one = {7};
    seededShuffle(one, generator);
    EXPECT_EQ(generator.draws, 0u);
    std::vector<int> deck(52);
    seededShuffle(deck, generator);
    // 52 cards take 51 steps, since the last card has no choice left. The count is a lower bound
    // because a rejected value costs an extra draw.
    EXPECT_GE(generator.draws, 51u);
}

TEST(KlondikeSeededShuffle, BoundedDrawIsTheHighWordAndRejectsOnlyBelowTheThreshold) {
    ScriptedGenerator top{{0x8000000000000000ULL}};
    // The product is exactly 2^64: high word 1, low word 0. The low word is under the bound, but
    // the threshold is (2^64 - 2) mod 2 = 0, so nothing is rejected.
    EXPECT_EQ(boundedDraw(top, 2), 1u); // a power of two: the top bit, never rejected
    ScriptedGenerator low{{0, 0xffffffffffffffffULL}};
    // For m = 3, t = 2^64 mod 3 = 1: a low word of 0 is rejected, the next draw gives the high word 2.
    EXPECT_EQ(boundedDraw(low, 3), 2u);
    EXPECT_EQ(low.draws, 2u);
}

TEST(KlondikeDeal, SameSeedSameTableAndTheDealFollowsThePlan) {
    for (KlondikeGameMode mode : allGameModes) {
        const auto table = KlondikeDeal::dealtTable(6466, mode);
        EXPECT_EQ(table, KlondikeDeal::dealtTable(6466, mode));
        EXPECT_EQ(table.size(), 52u);
        for (std::size_t i = 0; i < 7; ++i) {
            // Seven piles of 1 to 7 cards make 28 cards. A pile's last element is its top card,
            // the only one face up.
            const auto pile = cards::cardsInPile(table, KlondikePiles::tableauPiles[i]);
            ASSERT_EQ(pile.size(), i + 1);
            for (std::size_t j = 0; j < pile.size(); ++j) {
                EXPECT_EQ(pile[j].face, j + 1 == pile.size() ? cards::Face::up : cards::Face::down);
            }
        }
        // The deal already turns the first draw onto the waste, which leaves 23 cards in the stock
        // for one-card draw and 21 for three-card draw.
        const std::size_t waste = mode == KlondikeGameMode::oneCardDraw ? 1 : 3;
        EXPECT_EQ(cards::cardsInPile(table, KlondikePile::waste).size(), waste);
        EXPECT_EQ(cards::cardsInPile(table, KlondikePile::stock).size(), 52 - 28 - waste);
    }
    EXPECT_NE(KlondikeDeal::dealtTable(6466, KlondikeGameMode::oneCardDraw),
              KlondikeDeal::dealtTable(6467, KlondikeGameMode::oneCardDraw));
}

TEST(KlondikeDeal, TableauSevenIsFilledFirstFromTheStocksTop) {
    const auto stock = KlondikeDeal::shuffledStock(42);
    const auto table = KlondikeDeal::dealtTable(42, KlondikeGameMode::oneCardDraw);
    // The shuffled list's last card is dealt first, to the bottom of tableau7.
    const auto seventh = cards::cardsInPile(table, KlondikePile::tableau7);
    EXPECT_EQ(cards::rankAndSuit(seventh.front()), cards::rankAndSuit(stock.back()));
    const auto first = cards::cardsInPile(table, KlondikePile::tableau1);
    // The tableau takes the 28 cards at indices 51 down to 24, and tableau1 gets the last of them,
    // index 24. The first waste card is the next one, index 23.
    EXPECT_EQ(cards::rankAndSuit(first.front()), cards::rankAndSuit(stock[52 - 28]));
    const auto waste = cards::cardsInPile(table, KlondikePile::waste);
    EXPECT_EQ(cards::rankAndSuit(waste.front()), cards::rankAndSuit(stock[52 - 29]));
}

TEST(KlondikeDeal, NegativeAndExtremeSeedsDealWithoutOverflow) {
    // The sign of a seed has no effect on the shuffle, so -5 and 5 give the same stock.
    EXPECT_EQ(KlondikeDeal::shuffledStock(-5), KlondikeDeal::shuffledStock(5));
    // INT64_MIN has no positive counterpart in 64 bits, so a plain negation would overflow on this
    // seed.
    const auto extreme = KlondikeDeal::dealtTable(INT64_MIN, KlondikeGameMode::threeCardDraw);
    // Equal hashes would collapse in the set, so a size of 52 shows that no card is dealt twice.
    std::set<std::int64_t> ids;
    for (const auto& card : extreme) {
        ids.insert(cards::networkHash(card));
    }
    EXPECT_EQ(ids.size(), 52u);
}

} // namespace
} // namespace klondike
