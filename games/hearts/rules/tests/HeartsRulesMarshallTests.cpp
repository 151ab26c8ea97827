/*
 * Puts questions about the rules to one constant object that gets what it needs as arguments: the
 * table tells where each card lies, the ledger tells the round, the recorded passes and the tricks
 * taken. A test therefore has to set up both so that they agree. The ledger's round picks the
 * phase: round 0 starts with passing, while round 3 passes no cards and opens play at once, which
 * is why the play tests mostly use ledgerAtRound(3). The checks run from passing to trick leader,
 * led suit and playable cards, and on to what may be picked up or dropped.
 */
#include "games/hearts/rules/HeartsRulesMarshall.hpp"
#include "games/hearts/rules/tests/HeartsTestTable.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

using namespace hearts::testing;

const HeartsRulesMarshall rules;

// Every seat has passed its three cards.
HeartsScoreLedger tradedLedger() {
    HeartsScoreLedger ledger;
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        // The same three cards serve for all four seats. isTradingComplete accepts this, so it
        // counts the cards of each seat and does not look for duplicates between seats. The ledger
        // stays in round 0, a passing round whose passing is over.
        ledger.recordTraded(seat, {card(Rank::two, Suit::hearts), card(Rank::three, Suit::hearts),
                                   card(Rank::four, Suit::hearts)});
    }
    return ledger;
}

TEST(HeartsRules, TradeDirectionCyclesEveryFourRounds) {
    const std::vector<std::pair<std::int64_t, TradeDirection>> table = {
        {0, TradeDirection::left}, {1, TradeDirection::right}, {2, TradeDirection::over},
        {3, TradeDirection::none}, {4, TradeDirection::left},  {7, TradeDirection::none}};
    // Rounds 4 and 7 repeat rounds 0 and 3, as only the remainder after division by four matters:
    // 7 % 4 = 3 gives none.
    for (const auto& [round, direction] : table) {
        EXPECT_EQ(rules.tradeDirection(round), direction) << round;
    }
}

TEST(HeartsRules, TradeDestinations) {
    const HeartsFrozenCards none;
    // Left adds one seat, right takes one away and over adds two, wrapping at four: right from
    // seat 0 gives hand 3, left from seat 3 gives hand 0, and over from seat 1 gives hand 3. A
    // round without passing has no destination. The table is empty here, so the pile and the round
    // are enough for the answer.
    EXPECT_EQ(rules.tradeDestination(HeartsPile::trade(0), none, ledgerAtRound(1)), HeartsPile::hand(3));
    EXPECT_EQ(rules.tradeDestination(HeartsPile::trade(3), none, ledgerAtRound(0)), HeartsPile::hand(0));
    EXPECT_EQ(rules.tradeDestination(HeartsPile::trade(1), none, ledgerAtRound(2)), HeartsPile::hand(3));
    EXPECT_EQ(rules.tradeDestination(HeartsPile::trade(1), none, ledgerAtRound(3)), std::nullopt);
}

TEST(HeartsRules, TradingIsCompleteOnceEverySeatPassedExactlyThree) {
    // Round 3 needs no passes, so trading counts as complete with nothing recorded.
    EXPECT_TRUE(rules.isTradingComplete(ledgerAtRound(3)));
    HeartsScoreLedger ledger;
    EXPECT_FALSE(rules.isTradingComplete(ledger));
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        // Two cards a seat is one short: an entry for every seat does not complete the trading by
        // itself.
        ledger.recordTraded(seat, {card(Rank::ace, Suit::clubs), card(Rank::king, Suit::clubs)});
    }
    EXPECT_FALSE(rules.isTradingComplete(ledger));
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        ledger.recordTraded(seat, {card(Rank::queen, Suit::clubs)}); // spread over two entries
    }
    EXPECT_TRUE(rules.isTradingComplete(ledger));
    ledger.recordTraded(2, {card(Rank::jack, Suit::clubs)}); // a fourth card keeps it open
    EXPECT_FALSE(rules.isTradingComplete(ledger));
}

TEST(HeartsRules, TheHolderOfTheTwoOfClubsOpens) {
    const auto table =
        TableBuilder().put(card(Rank::two, Suit::clubs), HeartsPile::hand(2)).fillHands().frozen();
    const auto ledger = ledgerAtRound(3);
    EXPECT_EQ(rules.trickLeader(table, ledger), 2);
    EXPECT_EQ(rules.seatToPlay(table, ledger), 2);
    // Clubs counts as led before a card lies on a trick pile, because the opening card is fixed.
    // In a later trick, empty trick piles give no led suit, as the next test shows.
    EXPECT_EQ(rules.ledSuit(table, ledger), Suit::clubs);
    EXPECT_EQ(rankAndSuitsOf(rules.playableCards(2, table, ledger)),
              std::vector{card(Rank::two, Suit::clubs)});
    for (std::int64_t seat : {0, 1, 3}) {
        EXPECT_TRUE(rules.playableCards(seat, table, ledger).empty()) << seat;
    }
    // While passing nobody plays.
    EXPECT_TRUE(rules.playableCards(2, table, ledgerAtRound(0)).empty());
}

TEST(HeartsRules, AfterTheOpeningTrickTheLastTakerLeads) {
    auto builder = TableBuilder();
    builder.put({card(Rank::two, Suit::clubs), card(Rank::ace, Suit::clubs), card(Rank::three, Suit::clubs),
                 card(Rank::four, Suit::clubs)},
                HeartsPile::score(1));
    const auto table = builder.fillHands().frozen();
    auto ledger = ledgerAtRound(3);
    // Table and ledger must both show the finished trick: the score pile takes the two of clubs
    // out of the hands, and this entry names seat 1 as the last taker.
    ledger.record(1, {card(Rank::two, Suit::clubs), card(Rank::ace, Suit::clubs),
                      card(Rank::three, Suit::clubs), card(Rank::four, Suit::clubs)});
    EXPECT_EQ(rules.trickLeader(table, ledger), 1);
    EXPECT_EQ(rules.seatToPlay(table, ledger), 1);
    EXPECT_EQ(rules.ledSuit(table, ledger), std::nullopt);
}

// Seat 0 leads after taking the opening trick; the table is otherwise dealt.
struct LeadCase {
    std::vector<RankAndSuit> hand;
    // When true, the two of hearts goes to seat 2's score pile. The ledger is the same in all
    // cases, so it is the table that decides whether hearts are broken.
    bool heartsBroken;
    std::vector<RankAndSuit> playable;
};

TEST(HeartsRules, LeadingHearts) {
    const auto aceHearts = card(Rank::ace, Suit::hearts);
    const auto fiveHearts = card(Rank::five, Suit::hearts);
    const auto kingDiamonds = card(Rank::king, Suit::diamonds);
    // Hearts may not be led while they are unbroken and another suit is in hand. The first hand
    // holds nothing but hearts, so both are allowed; the second is left with the king of diamonds;
    // the third may lead either card because hearts are broken.
    const std::vector<LeadCase> cases = {
        {{aceHearts, fiveHearts}, false, {fiveHearts, aceHearts}},
        {{aceHearts, kingDiamonds}, false, {kingDiamonds}},
        {{aceHearts, kingDiamonds}, true, {kingDiamonds, aceHearts}},
    };
    for (const LeadCase& c : cases) {
        TableBuilder builder;
        builder.put({card(Rank::two, Suit::clubs), card(Rank::ace, Suit::clubs),
                     card(Rank::three, Suit::clubs), card(Rank::four, Suit::clubs)},
                    HeartsPile::score(0));
        if (c.heartsBroken) {
            builder.put(card(Rank::two, Suit::hearts), HeartsPile::score(2));
        }
        for (const RankAndSuit& h : c.hand) {
            builder.put(h, HeartsPile::hand(0));
        }
        builder.put(card(Rank::ten, Suit::spades), HeartsPile::hand(1));
        auto ledger = ledgerAtRound(3);
        // This entry makes seat 0 the last taker and marks the opening trick as done. Its card
        // list can stay empty, since the lead depends on the seat.
        ledger.record(0, {});
        // Hand order: the builder put the cards in this order, sortOrder ascending.
        auto playable = rankAndSuitsOf(rules.playableCards(0, builder.frozen(), ledger));
        // Sorting both lists makes this a check of which cards are playable, whatever their order.
        std::sort(playable.begin(), playable.end());
        auto expected = c.playable;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(playable, expected);
    }
}

TEST(HeartsRules, FirstTrickDiscardsWhenVoidInClubs) {
    const auto queenSpades = card(Rank::queen, Suit::spades);
    const auto sixDiamonds = card(Rank::six, Suit::diamonds);
    const auto nineHearts = card(Rank::nine, Suit::hearts);
    {
        // The two of clubs on seat 0's trick pile, with no trick recorded, makes this the opening
        // trick. Seat 1 is next and has no club to follow with.
        auto table = TableBuilder()
                         .put(card(Rank::two, Suit::clubs), HeartsPile::trick(0))
                         .put({sixDiamonds, nineHearts, queenSpades}, HeartsPile::hand(1))
                         .frozen();
        // While another card is left to discard, hearts and the queen of spades stay out of the
        // opening trick.
        EXPECT_EQ(rankAndSuitsOf(rules.playableCards(1, table, ledgerAtRound(3))), std::vector{sixDiamonds});
    }
    {
        auto table = TableBuilder()
                         .put(card(Rank::two, Suit::clubs), HeartsPile::trick(0))
                         .put({nineHearts, queenSpades}, HeartsPile::hand(1))
                         .frozen();
        // A hand of nothing but such cards lifts the ban, since the seat must still play
        // something.
        EXPECT_EQ(rankAndSuitsOf(rules.playableCards(1, table, ledgerAtRound(3))),
                  (std::vector{nineHearts, queenSpades}));
    }
}

TEST(HeartsRules, FollowersFollowSuit) {
    auto table = TableBuilder()
                     .put(card(Rank::two, Suit::clubs), HeartsPile::score(3))
                     .put(card(Rank::ten, Suit::diamonds), HeartsPile::trick(3))
                     .put({card(Rank::ace, Suit::hearts), card(Rank::three, Suit::diamonds),
                           card(Rank::king, Suit::diamonds)},
                          HeartsPile::hand(0))
                     .frozen();
    auto ledger = ledgerAtRound(3);
    ledger.record(3, {card(Rank::two, Suit::clubs)});
    // The turn passes to the next higher seat and wraps from 3 to 0.
    EXPECT_EQ(rules.seatToPlay(table, ledger), 0);
    EXPECT_EQ(rules.ledSuit(table, ledger), Suit::diamonds);
    EXPECT_EQ(rankAndSuitsOf(rules.playableCards(0, table, ledger)),
              (std::vector{card(Rank::three, Suit::diamonds), card(Rank::king, Suit::diamonds)}));
    // The list is empty although the three would stay under the ten that was led. So safeCards is
    // not a search for low cards: here, where seat 0 can follow suit, it offers none.
    EXPECT_TRUE(rules.safeCards(0, table, ledger).empty());
}

TEST(HeartsRules, TrickWinnerIsTheHighestCardOfTheLedSuit) {
    struct Case {
        RankAndSuit led;
        std::int64_t winner;
    };
    // Seat 0 leads; seats 1..3 play the ace of spades, the two of hearts, the ace of hearts.
    for (const Case& c : {Case{card(Rank::king, Suit::hearts), 3}, Case{card(Rank::ace, Suit::spades), 0}}) {
        TableBuilder builder;
        // With the two of clubs put away and the matching ledger entry below, seat 0 leads a trick
        // that is not the opening one.
        builder.put(card(Rank::two, Suit::clubs), HeartsPile::score(0));
        builder.put(c.led, HeartsPile::trick(0));
        // When the ace of spades is led, seat 1 gets the king of hearts instead, since one card
        // cannot lie on two piles. Nobody else then plays a spade, so seat 0 wins although seat 3
        // has the ace of hearts. With the king of hearts led, the ace of spades is off suit and
        // seat 3's ace of hearts beats the king.
        const auto second = c.led == card(Rank::ace, Suit::spades) ? card(Rank::king, Suit::hearts)
                                                                   : card(Rank::ace, Suit::spades);
        builder.put(second, HeartsPile::trick(1));
        builder.put(card(Rank::two, Suit::hearts), HeartsPile::trick(2));
        builder.put(card(Rank::ace, Suit::hearts), HeartsPile::trick(3));
        auto ledger = ledgerAtRound(3);
        ledger.record(0, {card(Rank::two, Suit::clubs)});
        EXPECT_EQ(rules.trickWinner(builder.frozen(), ledger), c.winner);
    }
}

TEST(HeartsRules, DropsWhilePassing) {
    auto builder = TableBuilder();
    builder.put(card(Rank::two, Suit::clubs), HeartsPile::hand(0)).fillHands();
    const auto table = builder.frozen();
    const HeartsScoreLedger ledger; // round 0: passing left
    const auto hand0 = cards::cardsInPile(table, HeartsPile::hand(0));
    const auto hand1 = cards::cardsInPile(table, HeartsPile::hand(1));
    // Three cards are the most a seat may pass, and they may go down together. The refusals that
    // follow each break a condition of this drop.
    EXPECT_TRUE(rules.canDrop({hand0[0], hand0[1], hand0[2]}, HeartsPile::trade(0), table, ledger));
    EXPECT_FALSE(rules.canDrop({}, HeartsPile::trade(0), table, ledger));
    EXPECT_FALSE(rules.canDrop({hand0[0], hand1[0]}, HeartsPile::trade(0), table, ledger)) << "two piles";
    EXPECT_FALSE(rules.canDrop({hand0[0]}, HeartsPile::trade(1), table, ledger))
        << "another seat's trade pile";
    EXPECT_FALSE(rules.canDrop({hand0[0]}, HeartsPile::hand(1), table, ledger));
    EXPECT_FALSE(
        rules.canDrop({hand0[0], hand0[1], hand0[2], hand0[3]}, HeartsPile::trade(0), table, ledger));
    EXPECT_FALSE(rules.canDrop({hand0[0], hand0[0]}, HeartsPile::trade(0), table, ledger))
        << "one card twice";
    EXPECT_FALSE(rules.canDrop({hand0[0]}, HeartsPile::trick(0), table, ledger)) << "no play while passing";

    // With two cards down, one more fits and two do not; with three, nothing.
    auto partly = builder;
    partly.put({rankAndSuit(hand0[0]), rankAndSuit(hand0[1])}, HeartsPile::trade(0));
    auto partlyTable = partly.frozen();
    // The hand is read again from the new table, because hand0 holds the cards as they lay before
    // two of them went to the trade pile.
    const auto rest = cards::cardsInPile(partlyTable, HeartsPile::hand(0));
    EXPECT_TRUE(rules.canDrop({rest[0]}, HeartsPile::trade(0), partlyTable, ledger));
    EXPECT_FALSE(rules.canDrop({rest[0], rest[1]}, HeartsPile::trade(0), partlyTable, ledger));
    // Picking up is looser than dropping: two cards may be lifted although just one more fits.
    // Once three are down, lifting even a single card is refused, as checked below.
    EXPECT_TRUE(rules.canPickUpFrozenCards({rest[0], rest[1]}, partlyTable, ledger));
    partly.put(rankAndSuit(rest[0]), HeartsPile::trade(0));
    partlyTable = partly.frozen();
    EXPECT_FALSE(rules.canDrop({cards::cardsInPile(partlyTable, HeartsPile::hand(0))[0]},
                               HeartsPile::trade(0), partlyTable, ledger));
    EXPECT_FALSE(
        rules.canPickUpCard(cards::cardsInPile(partlyTable, HeartsPile::hand(0))[0], partlyTable, ledger));
    // Cards on a trade pile cannot be picked up again.
    EXPECT_FALSE(
        rules.canPickUpCard(cards::cardsInPile(partlyTable, HeartsPile::trade(0))[0], partlyTable, ledger));
}

TEST(HeartsRules, TrickDropsTakeExactlyOnePlayableCard) {
    const auto table =
        TableBuilder().put(card(Rank::two, Suit::clubs), HeartsPile::hand(2)).fillHands().frozen();
    const auto ledger = tradedLedger();
    // Stops the test if passing is not over, because several refusals below would then hold for
    // the wrong reason.
    ASSERT_TRUE(rules.isTradingComplete(ledger));
    const auto hand2 = cards::cardsInPile(table, HeartsPile::hand(2));
    const auto two = cards::cardForRankAndSuit(table, card(Rank::two, Suit::clubs));
    EXPECT_TRUE(rules.canDrop({two}, HeartsPile::trick(2), table, ledger));
    EXPECT_TRUE(rules.canPickUpCard(two, table, ledger));
    // The two of clubs was placed before the other cards were dealt, so the last card of the hand
    // is a different one.
    const auto other = hand2.back();
    EXPECT_FALSE(rules.canDrop({two, other}, HeartsPile::trick(2), table, ledger));
    EXPECT_FALSE(rules.canDrop({other}, HeartsPile::trick(2), table, ledger));
    // Being in the hand of the seat to play is not enough for a pick-up; the card must also be
    // playable now.
    EXPECT_FALSE(rules.canPickUpCard(other, table, ledger));
    EXPECT_FALSE(rules.canDrop({two}, HeartsPile::trade(2), table, ledger)) << "passing is over";
    const auto hand3 = cards::cardsInPile(table, HeartsPile::hand(3));
    EXPECT_FALSE(rules.canDrop({hand3[0]}, HeartsPile::trick(3), table, ledger)) << "not its turn";
}

TEST(HeartsRules, SafeCardsWhenVoidInTheLedSuit) {
    auto table =
        TableBuilder()
            .put(card(Rank::two, Suit::clubs), HeartsPile::score(3))
            .put(card(Rank::ten, Suit::diamonds), HeartsPile::trick(3))
            .put({card(Rank::ace, Suit::hearts), card(Rank::queen, Suit::spades)}, HeartsPile::hand(0))
            .frozen();
    auto ledger = ledgerAtRound(3);
    ledger.record(3, {card(Rank::two, Suit::clubs)});
    // Seat 0 has no diamond to answer the ten with, so it may discard, and both of its cards are
    // offered, the queen of spades included.
    EXPECT_EQ(rankAndSuitsOf(rules.safeCards(0, table, ledger)),
              (std::vector{card(Rank::ace, Suit::hearts), card(Rank::queen, Suit::spades)}));
}

TEST(HeartsRulesDeathTest, BrokenInvariants) {
    const auto table = TableBuilder().fillHands().frozen();
    // Rounds count from 0. A negative one ends the process instead of giving a direction, so
    // callers must not pass it.
    EXPECT_DEATH(rules.tradeDirection(-1), "there can only be four states here");
    auto noLead = TableBuilder().put(card(Rank::two, Suit::clubs), HeartsPile::score(0)).frozen();
    auto ledger = ledgerAtRound(3);
    // Names seat 0 as the last taker and so as leader; what is lacking is a card on its trick
    // pile. Ask for a winner only once the trick has been played.
    ledger.record(0, {});
    EXPECT_DEATH(rules.trickWinner(noLead, ledger), "the trick is not won yet");
}

} // namespace
} // namespace hearts
