/*
 * Checks which cards may be picked up and where they may be dropped, using small hand-built
 * tables. A table is a flat list of cards, each naming its pile and its order in it, and the rules
 * work out pile tops from that list. Every query passes the moving cards along with the table, and
 * may pass a string that receives the reason for a refusal. The exact reasons are compared too, so
 * rewording one breaks these tests.
 */
#include "games/klondike/rules/KlondikeCodableCard.hpp"
#include "games/klondike/rules/KlondikeRulesMarshall.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using cards::Face;
using cards::Rank;
using cards::Suit;
using Cards = std::vector<KlondikeCodableCard>;

// `order` counts upward from 1 at the bottom of a pile, so the card with the highest order is the
// top one.
KlondikeCodableCard c(Suit suit, Rank rank, KlondikePile pile, std::int64_t order, Face face = Face::up) {
    return {suit, rank, pile, face, order};
}

// The draw mode is fixed when the rules are built. Tests of rules that don't depend on it use
// `one`; `three` appears where stock or waste is involved.
const KlondikeRulesMarshall one(KlondikeGameMode::oneCardDraw);
const KlondikeRulesMarshall three(KlondikeGameMode::threeCardDraw);

TEST(KlondikeRulesMarshall, TableauAcceptsOneLowerOfTheOtherColourAndKingsOnEmptyPiles) {
    const auto blackFive = c(Suit::spades, Rank::five, KlondikePile::tableau2, 1);
    const auto redSix = c(Suit::hearts, Rank::six, KlondikePile::tableau1, 1);
    const auto blackSix = c(Suit::clubs, Rank::six, KlondikePile::tableau3, 1);
    const auto redTwo = c(Suit::diamonds, Rank::two, KlondikePile::tableau4, 1);
    const auto blackAce = c(Suit::clubs, Rank::ace, KlondikePile::tableau5, 1);
    const auto redAce = c(Suit::hearts, Rank::ace, KlondikePile::tableau7, 1);
    const auto queen = c(Suit::hearts, Rank::queen, KlondikePile::waste, 1);
    const auto king = c(Suit::spades, Rank::king, KlondikePile::waste, 1);
    const Cards table = {blackFive, redSix, blackSix, redTwo, blackAce, redAce};
    std::string reason;
    // A black five goes on a red six: one rank lower and the other colour. The next check keeps
    // the ranks and changes only the colour of the six, which is enough to refuse it.
    EXPECT_TRUE(one.canDrop(Cards{blackFive}, KlondikePile::tableau1, table));
    EXPECT_FALSE(one.canDrop(Cards{blackFive}, KlondikePile::tableau3, table, &reason));
    EXPECT_EQ(reason, "can only drop black on tableau piles with red top card color");
    EXPECT_TRUE(one.canDrop(Cards{blackAce}, KlondikePile::tableau4, table));
    EXPECT_FALSE(one.canDrop(Cards{redTwo}, KlondikePile::tableau7, table));    // an ace accepts nothing
    EXPECT_FALSE(one.canDrop(Cards{blackFive}, KlondikePile::tableau2, table)); // back on its own pile
    // No card in this table names `tableau6`, and that is how an empty pile is expressed. It takes
    // the king and refuses the queen.
    const Cards withKing = {king, queen};
    EXPECT_TRUE(one.canDrop(Cards{king}, KlondikePile::tableau6, withKing));
    EXPECT_FALSE(one.canDrop(Cards{queen}, KlondikePile::tableau6, withKing));
}

TEST(KlondikeRulesMarshall, FoundationsTakeTheirOwnSuitUpwardFromTheAce) {
    const auto aceHearts = c(Suit::hearts, Rank::ace, KlondikePile::tableau1, 1);
    const auto aceClubs = c(Suit::clubs, Rank::ace, KlondikePile::tableau2, 1);
    const auto twoClubs = c(Suit::clubs, Rank::two, KlondikePile::tableau3, 1);
    const auto threeClubs = c(Suit::clubs, Rank::three, KlondikePile::tableau4, 1);
    // Empty refers to the foundations: the table does hold two aces, but both still lie on tableau
    // piles.
    const Cards empty = {aceHearts, aceClubs};
    std::string reason;
    // The suit is checked even for an ace on an empty foundation. The reason shows the card with
    // its current pile in brackets.
    EXPECT_FALSE(one.canDrop(Cards{aceHearts}, KlondikePile::foundationClubs, empty, &reason));
    EXPECT_EQ(reason, "♥️A(T¹) can not be dropped on pile that only allows [♣️]");
    EXPECT_TRUE(one.canDrop(Cards{aceClubs}, KlondikePile::foundationClubs, empty));
    const Cards started = {c(Suit::clubs, Rank::ace, KlondikePile::foundationClubs, 1), twoClubs, threeClubs};
    EXPECT_TRUE(one.canDrop(Cards{twoClubs}, KlondikePile::foundationClubs, started));
    // The foundation's top is the ace, so only the two fits. The three has the right suit but
    // skips a rank.
    EXPECT_FALSE(one.canDrop(Cards{threeClubs}, KlondikePile::foundationClubs, started, &reason));
    EXPECT_EQ(reason, "can only drop one rank higher than top card rank A on complete tableau pile");
}

TEST(KlondikeRulesMarshall, PickupsFollowThePileKind) {
    const auto down = c(Suit::hearts, Rank::nine, KlondikePile::tableau1, 1, Face::down);
    const auto up = c(Suit::clubs, Rank::eight, KlondikePile::tableau1, 2);
    const auto waste1 = c(Suit::hearts, Rank::two, KlondikePile::waste, 1);
    const auto waste2 = c(Suit::hearts, Rank::three, KlondikePile::waste, 2);
    const auto found = c(Suit::clubs, Rank::ace, KlondikePile::foundationClubs, 1);
    const Cards table = {down, up, waste1, waste2, found};
    std::string reason;
    // Red nine and black eight would form a proper run, so the face-down nine is the sole cause of
    // this refusal. The eight alone can be taken.
    EXPECT_FALSE(one.canPickUp(Cards{down, up}, table, &reason));
    EXPECT_EQ(reason,
              "cannot pickup [♥️9(T¹), ♣️8(T¹)] from tableau pile since cards are not facing up");
    EXPECT_TRUE(one.canPickUp(Cards{up}, table));
    EXPECT_TRUE(one.canPickUp(Cards{waste2}, table));
    EXPECT_FALSE(one.canPickUp(Cards{waste1}, table)); // not the waste's top
    // Foundation cards are not locked: the top one may be picked up again.
    EXPECT_TRUE(one.canPickUp(Cards{found}, table));
    // Picking up nothing is refused and not treated as a harmless success.
    EXPECT_FALSE(one.canPickUp(Cards{}, table));
}

TEST(KlondikeRulesMarshall, StockGrabsAndWasteDropsDependOnTheDrawMode) {
    Cards table;
    // Builds a face-down stock of five with orders 1 to 5, so `table[4]` is the top card and each
    // group below is a run ending there.
    for (int i = 1; i <= 5; ++i) {
        table.push_back(c(Suit::spades, static_cast<Rank>(i), KlondikePile::stock, i, Face::down));
    }
    const Cards top1 = {table[4]};
    const Cards top2 = {table[3], table[4]};
    const Cards top3 = {table[2], table[3], table[4]};
    const Cards top4 = {table[1], table[2], table[3], table[4]};
    EXPECT_TRUE(one.canPickUp(top1, table));
    EXPECT_FALSE(one.canPickUp(top2, table));
    // Picking up is more lenient than dropping. In three-card mode one to three top cards can be
    // grabbed, but with five cards in the stock a grab of two is then refused by the waste.
    EXPECT_TRUE(three.canPickUp(top2, table));
    EXPECT_TRUE(three.canPickUp(top3, table));
    EXPECT_FALSE(three.canPickUp(top4, table));
    EXPECT_TRUE(three.canDrop(top3, KlondikePile::waste, table));
    EXPECT_FALSE(three.canDrop(top2, KlondikePile::waste, table)); // three or more left: only the top three
    // A single top card is accepted even though three or more are left; of the grabs tried here,
    // only the pair is turned away.
    EXPECT_TRUE(three.canDrop(top1, KlondikePile::waste, table));
    EXPECT_FALSE(three.canDrop(top1, KlondikePile::tableau1, table)); // stock cards only go to the waste
    const Cards lastTwo = {table[3], table[4]};
    // The table argument is now the pair itself, so the stock holds exactly two cards. The same
    // two that were refused with five in the stock are accepted, which keeps the end of the stock
    // playable.
    EXPECT_TRUE(three.canDrop(lastTwo, KlondikePile::waste, lastTwo)); // exactly two left
}

TEST(KlondikeRulesMarshall, OneCardPilesGiveOnlyTheirTopCardAndSayWhy) {
    const auto stock1 = c(Suit::spades, Rank::two, KlondikePile::stock, 1, Face::down);
    const auto stock2 = c(Suit::spades, Rank::three, KlondikePile::stock, 2, Face::down);
    const auto waste1 = c(Suit::hearts, Rank::two, KlondikePile::waste, 1);
    const auto waste2 = c(Suit::hearts, Rank::three, KlondikePile::waste, 2);
    const Cards table = {stock1, stock2, waste1, waste2};
    struct Case {
        const char* pile;
        // A reference is enough because the rules objects are at namespace scope and outlive the
        // cases.
        const KlondikeRulesMarshall& rules;
        KlondikeCodableCard below;
        KlondikeCodableCard top;
        std::string refusalOfBoth;
    };
    const std::vector<Case> cases{
        {"stock, one-card draw", one, stock1, stock2,
         "cannot pickup cards from S since you can only pickup one card"},
        {"waste", three, waste1, waste2, "cannot pickup cards from W since you can only pickup one card"},
    };
    for (const Case& entry : cases) {
        EXPECT_TRUE(entry.rules.canPickUp(Cards{entry.top}, table)) << entry.pile;
        EXPECT_FALSE(entry.rules.canPickUp(Cards{entry.below}, table)) << entry.pile;
        std::string reason;
        // Both cards together include the top one, so this refusal is about the number of cards
        // and needs its own reason.
        EXPECT_FALSE(entry.rules.canPickUp(Cards{entry.below, entry.top}, table, &reason)) << entry.pile;
        EXPECT_EQ(reason, entry.refusalOfBoth) << entry.pile;
    }
}

TEST(KlondikeRulesMarshall, MultipleCardsMoveOnlyBetweenTableauPiles) {
    const auto redSix = c(Suit::hearts, Rank::six, KlondikePile::tableau1, 1);
    const auto blackFive = c(Suit::spades, Rank::five, KlondikePile::tableau1, 2);
    const auto blackSeven = c(Suit::clubs, Rank::seven, KlondikePile::tableau2, 1);
    const auto w1 = c(Suit::hearts, Rank::six, KlondikePile::waste, 1);
    const auto w2 = c(Suit::spades, Rank::five, KlondikePile::waste, 2);
    const Cards table = {redSix, blackFive, blackSeven};
    // The run is judged by its lowest card: the red six fits on the black seven and the five comes
    // along.
    EXPECT_TRUE(one.canDrop(Cards{redSix, blackFive}, KlondikePile::tableau2, table));
    std::string reason;
    // The same ranks and colours as the accepted run, but starting from the waste. Only the source
    // pile makes the difference.
    EXPECT_FALSE(one.canDrop(Cards{w1, w2}, KlondikePile::tableau2, Cards{w1, w2, blackSeven}, &reason));
    EXPECT_EQ(reason, "can only move multiple cards from and to any of [T¹, T², T³, T⁴, T⁵, T⁶, T⁷]");
    EXPECT_FALSE(one.canDrop(Cards{redSix, blackSeven}, KlondikePile::tableau3, table, &reason));
    // `rfind` with position 0 tests for a prefix, so the rest of the message may change freely.
    EXPECT_EQ(reason.rfind("all cards needs to come from the same pile ", 0), 0u);
    // No tableau pile takes the black five: `tableau1` is its own, `tableau2` shows a black seven,
    // and the others are empty and want a king. Foundations aren't considered because only the
    // piles passed in are examined.
    EXPECT_EQ(one.legalDropPiles(Cards{blackFive}, KlondikePiles::tableauPiles, table),
              std::vector<KlondikePile>{});
}

} // namespace
} // namespace klondike
