/*
 * Builds a table from a seed in two stages: a sorted deck is shuffled and renumbered as the stock,
 * then cards are taken off the stock's top onto the tableau and the waste. Dealing rewrites a
 * card's pile, sortOrder and face in place, so the vector keeps its length and element order.
 */
#include "games/klondike/rules/KlondikeDeal.hpp"

#include "games/cards/CardList.hpp"
#include "games/cards/CardSet.hpp"
#include "games/klondike/rules/KlondikeSeededShuffle.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

namespace klondike {

namespace {
// The stock's top card onto the pile, one above the pile's highest.
void dealTopCard(std::vector<KlondikeCodableCard>& table, KlondikePile pile, cards::Face face) {
    std::optional<KlondikeCodableCard> top = cards::topCardInPile(table, KlondikePile::stock);
    if (!top) {
        platform::fatalError("no cards in deck when trying to deal to " + description(pile));
    }
    const std::int64_t highest = cards::highestSortOrderInPile(table, pile);
    for (KlondikeCodableCard& card : table) {
        // top is a copy, so the entry itself is found again by comparing all five fields.
        if (card == *top) {
            card.pile = pile;
            card.sortOrder = highest + 1;
            card.face = face;
            return;
        }
    }
}
} // namespace

std::vector<KlondikeCodableCard> KlondikeDeal::newDeck() {
    return cards::CardSet::makeDeck([](cards::Suit suit, cards::Rank rank, std::int64_t sortOrder) {
        return KlondikeCodableCard{suit, rank, KlondikePile::stock, cards::Face::down, sortOrder};
    });
}

std::vector<KlondikeCodableCard> KlondikeDeal::shuffledStock(std::int64_t seed) {
    // The shuffle permutes positions, so the list must start in a fixed order for a seed to repeat
    // its result.
    std::vector<KlondikeCodableCard> stock = cards::sortedBySortOrder(newDeck());
    platform::KlondikeSeededRandomNumberGenerator generator(seed);
    seededShuffle(stock, generator);
    // The last element gets the highest sortOrder, 51 for a full deck, and is therefore the first
    // card dealt.
    for (std::size_t i = 0; i < stock.size(); ++i) {
        stock[i].pile = KlondikePile::stock;
        stock[i].sortOrder = static_cast<std::int64_t>(i);
        stock[i].face = cards::Face::down;
    }
    return stock;
}

void KlondikeDeal::deal(std::vector<KlondikeCodableCard>& table, KlondikeGameMode gameMode) {
    for (auto it = dealPlan.rbegin(); it != dealPlan.rend(); ++it) {
        const auto [count, pile] = *it;
        for (int i = 1; i <= count; ++i) {
            dealTopCard(table, pile, i < count ? cards::Face::down : cards::Face::up);
        }
    }
    // The tableau has taken 28 cards by now, which leaves 24 of a full stock; after the waste 23
    // or 21 remain.
    const int wasteCards = gameMode == KlondikeGameMode::oneCardDraw ? 1 : 3;
    for (int i = 0; i < wasteCards; ++i) {
        dealTopCard(table, KlondikePile::waste, cards::Face::up);
    }
}

std::vector<KlondikeCodableCard> KlondikeDeal::dealtTable(std::int64_t seed, KlondikeGameMode gameMode) {
    std::vector<KlondikeCodableCard> table = shuffledStock(seed);
    deal(table, gameMode);
    return table;
}

} // namespace klondike
