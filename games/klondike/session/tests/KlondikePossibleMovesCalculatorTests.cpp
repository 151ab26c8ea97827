/*
 * Checks how evaluated moves compare and hash, how a move is written as text, and what a
 * calculator holds before its first use.
 */
#include "games/klondike/session/KlondikePossibleMovesCalculator.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using Calculator = KlondikePossibleMovesCalculator;

TEST(KlondikePossibleMovesCalculator, EvaluatedMovesAreIdentifiedByTheirStateHashes) {
    Calculator::EvaluatedMove a{1, 2, {}, true, false, false, false};
    // Differs from the first in the move and in all four flags, so equality can rest on nothing
    // but the leading 1 and 2.
    Calculator::EvaluatedMove b{1,    2,   {{}, KlondikePile::waste, KlondikePile::tableau1}, false, true,
                                true, true};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Calculator::EvaluatedMove>{}(a), std::hash<Calculator::EvaluatedMove>{}(b));
    // The same two numbers swapped: their order counts.
    EXPECT_FALSE(a == (Calculator::EvaluatedMove{2, 1, {}, true, false, false, false}));
}

TEST(KlondikePossibleMovesCalculator, MoveTextAndAFreshCalculator) {
    // The card names its own pile, which the text shows as T³ inside the brackets, apart from the
    // move's from and to.
    const cards::FrozenCard<KlondikePile> king{cards::Rank::king, cards::Suit::spades, 3, cards::Face::up,
                                               KlondikePile::tableau3};
    const Calculator::Move move{{king}, KlondikePile::tableau3, KlondikePile::tableau5};
    EXPECT_EQ(move.description(), "move([♠️K(T³)], from: T³, to: T⁵)");
    auto marshall = std::make_shared<KlondikeRulesMarshall>(KlondikeGameMode::oneCardDraw);
    Calculator calculator(marshall, KlondikeGameConfiguration::defaultConfiguration());
    EXPECT_TRUE(calculator.nodeStates.empty());
    EXPECT_EQ(calculator.rulesMarshall, marshall);
}

} // namespace
} // namespace klondike
