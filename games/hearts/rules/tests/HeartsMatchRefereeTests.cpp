/*
 * Checks the referee that validates drops, reports what each drop did to the table and resumes a
 * match from a given state. The tests play from fixed seeds and take legal cards from the table
 * itself, so they do not depend on which cards a seed deals. States that must be refused are made
 * by damaging a copy of a good one.
 */
#include "games/hearts/rules/HeartsMatchReferee.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace hearts {
namespace {

using cards::RankAndSuit;

std::vector<RankAndSuit> handOf(const HeartsMatchReferee& table, std::int64_t seat) {
    return cards::rankAndSuits(cards::cardsInPile(table.cards(), HeartsPile::hand(seat)));
}

// Every seat passes the first three cards it may move.
void passAll(HeartsMatchReferee& table) {
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        auto movable = table.movableCards(seat);
        // Keeps the first three. The seat must have at least three movable cards, because resize
        // would otherwise fill up with default ones.
        movable.resize(3);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(table.drop(movable, HeartsPile::trade(seat)));
    }
}

TEST(HeartsMatchReferee, TheSeatAMessageActsForIsTheSeatHoldingItsCards) {
    HeartsMatchReferee table(11);
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        EXPECT_EQ(table.actingSeat({handOf(table, seat).front()}), seat);
    }
    // Without cards there is no holder to name, so the answer is empty rather than seat 0.
    EXPECT_EQ(table.actingSeat({}), std::nullopt);
}

TEST(HeartsMatchReferee, RefusesWhatTheRulesDoNotAllowAndSaysWhy) {
    HeartsMatchReferee table(11);
    const auto mine = handOf(table, 0);
    const auto theirs = handOf(table, 1);
    struct Case {
        const char* what;
        std::vector<RankAndSuit> cards;
        HeartsPile pile;
        bool refused;
    };
    // The refused cases cover the count, the owner, the target pile and repeated cards. The
    // accepted case at the end shows that the table does take a proper pass, so the refusals are
    // not simply the answer to everything.
    const std::vector<Case> cases = {
        {"no cards", {}, HeartsPile::trade(0), true},
        {"a card twice", {mine[0], mine[0]}, HeartsPile::trade(0), true},
        {"four cards to pass", {mine[0], mine[1], mine[2], mine[3]}, HeartsPile::trade(0), true},
        {"onto another seat's pass", {mine[0]}, HeartsPile::trade(1), true},
        {"cards of two hands", {mine[0], theirs[0]}, HeartsPile::trade(0), true},
        {"a trick card while passing", {mine[0]}, HeartsPile::trick(0), true},
        {"onto the stock", {mine[0]}, HeartsPile::stock(), true},
        {"three own cards to pass", {mine[0], mine[1], mine[2]}, HeartsPile::trade(0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.refusalOfDrop(c.cards, c.pile).has_value(), c.refused) << c.what;
    }
    const auto before = table.cards();
    // The first card alone would be a legal pass. It must stay where it is too, since a drop
    // applies whole or not at all.
    EXPECT_FALSE(table.apply({mine[0], theirs[0]}, HeartsPile::trade(0)));
    EXPECT_EQ(table.cards(), before);
}

TEST(HeartsMatchReferee, ADropReportsEachStageOfTheTable) {
    HeartsMatchReferee table(5);
    // Three seats bring 9 of the 12 cards, so each of these drops only places cards and reports a
    // single step.
    for (std::int64_t seat = 0; seat < 3; ++seat) {
        auto movable = table.movableCards(seat);
        movable.resize(3);
        const auto steps = table.apply(movable, HeartsPile::trade(seat));
        ASSERT_TRUE(steps);
        ASSERT_EQ(steps->size(), 1u);
        EXPECT_EQ(steps->front().kind, HeartsTableStep::Kind::placed);
    }
    auto last = table.movableCards(3);
    last.resize(3);
    const auto traded = table.apply(last, HeartsPile::trade(3));
    ASSERT_TRUE(traded);
    // The fourth seat completes the 12 cards, so the same drop also carries out the exchange and
    // reports it as a second step.
    ASSERT_EQ(traded->size(), 2u);
    EXPECT_EQ(traded->back().kind, HeartsTableStep::Kind::traded);
    // Each step carries the cards as they lay after it, so the last step must match the table now.
    EXPECT_EQ(traded->back().cards, table.cards());

    // Four cards make a trick; the last step hands it to its winner.
    std::vector<HeartsTableStep> steps;
    for (int n = 0; n < 4; ++n) {
        const std::int64_t seat = table.seatsToAct().front();
        // Overwritten on each turn, so after the loop it holds the steps of the fourth card only.
        // The seat is asked for anew each time because the turn moves on.
        steps = *table.apply({table.movableCards(seat).front()}, HeartsPile::trick(seat));
    }
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, HeartsTableStep::Kind::placed);
    // The table has already cleared the trick by now, but this step still shows all four cards
    // lying on it. That lets a display show the full trick before it is taken away.
    EXPECT_EQ(std::count_if(steps[0].cards.begin(), steps[0].cards.end(),
                            [](const HeartsCodableCard& c) { return c.pile.isTrick(); }),
              4);
    EXPECT_EQ(steps[1].kind, HeartsTableStep::Kind::trickCollected);
    EXPECT_EQ(table.ledger().currentRound().tricks.back().seat, steps[1].seat);
}

TEST(HeartsMatchReferee, ARunningStateFromOutsideIsCheckedBeforeItIsPlayed) {
    HeartsMatchReferee table(21);
    // Passing first gives a state in the middle of a round, with a ledger that has entries to
    // restore.
    passAll(table);
    std::string refusal;
    const auto resumed = HeartsMatchReferee::fromState(table.state(), &refusal);
    ASSERT_TRUE(resumed) << refusal;
    EXPECT_EQ(resumed->state(), table.state());
    EXPECT_EQ(resumed->seatsToAct(), table.seatsToAct());

    auto missingCard = table.state();
    missingCard.cards.pop_back();
    auto doubledCard = table.state();
    // Gives the first card the identity of the second. There are still 52 cards, so counting them
    // would not notice that one is doubled and another is gone.
    doubledCard.cards[0].rank = doubledCard.cards[1].rank;
    doubledCard.cards[0].suit = doubledCard.cards[1].suit;
    auto twoInATrick = table.state();
    for (int n = 0; n < 2; ++n) {
        // The card found first has left its hand by the second turn, so the search then finds a
        // different one and seat 2 ends up with two cards on its trick.
        auto& card = *std::find_if(twoInATrick.cards.begin(), twoInATrick.cards.end(),
                                   [](const HeartsCodableCard& c) { return c.pile.isHand(); });
        card.pile = HeartsPile::trick(2);
    }
    for (const auto& bad : {missingCard, doubledCard, twoInATrick}) {
        // Cleared for each state, so a reason left over from the one before cannot satisfy the
        // check.
        refusal.clear();
        EXPECT_FALSE(HeartsMatchReferee::fromState(bad, &refusal));
        EXPECT_FALSE(refusal.empty());
    }
}

TEST(HeartsMatchReferee, AStateNotYetDealtIsDealtWhenResumed) {
    HeartsMatchReferee table(3);
    auto undealt = table.state();
    for (std::size_t i = 0; i < undealt.cards.size(); ++i) {
        undealt.cards[i].pile = HeartsPile::stock();
        undealt.cards[i].face = cards::Face::down;
        // Distinct numbers give the stock a definite top, which dealing depends on.
        undealt.cards[i].sortOrder = static_cast<std::int64_t>(i);
    }
    // The reason is optional; a null pointer means the caller does not want it.
    const auto resumed = HeartsMatchReferee::fromState(undealt, nullptr);
    ASSERT_TRUE(resumed);
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        EXPECT_EQ(handOf(*resumed, seat).size(), 13u);
    }
}

} // namespace
} // namespace hearts
