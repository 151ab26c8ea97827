#include "games/hearts/visuals/HeartsPlaceholders.hpp"
#include "games/hearts/visuals/HeartsPlaceholderConfiguration.hpp"

#include "games/hearts/rules/HeartsMatchReferee.hpp"
#include "platform/entities/tests/NearVectors.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

namespace place = placeholders;
constexpr float tolerance = 1e-4f;

using platform::testing::expectNear;

TEST(HeartsPlaceholders, AFullHandFansAcrossItsSeatsEdge) {
    const auto first = place::restingTransform(HeartsPile::hand(0), {0, 13, true, 0.0f});
    const auto last = place::restingTransform(HeartsPile::hand(0), {12, 13, true, 0.0f});
    expectNear(first.position, {-0.13704f, 0.0f, 0.255f});
    expectNear(last.position, {0.13704f, 0.0012f, 0.255f});
    // A playable card stands towards the centre; the spacing of the others stays.
    const auto raised = place::restingTransform(HeartsPile::hand(0), {12, 13, true, place::playableRaise});
    expectNear(raised.position, {0.13704f, 0.0012f, 0.25f});
    // Seat 1 sits towards -x: its hand runs along z at x = -0.255.
    expectNear(place::restingTransform(HeartsPile::hand(1), {0, 13, false, 0.0f}).position,
               {-0.255f, 0.0f, -0.13704f});
}

TEST(HeartsPlaceholders, Piles) {
    struct Case {
        HeartsPile pile;
        std::size_t index;
        glm::vec3 expected;
    };
    const std::vector<Case> cases = {
        {HeartsPile::trade(0), 0, {-0.06852f, 0.0009f, 0.15113f}},
        {HeartsPile::trade(0), 2, {0.06852f, 0.0009f, 0.15113f}},
        {HeartsPile::trick(2), 0, {0.0f, 0.0009f, -0.08001f}},
        {HeartsPile::trick(3), 0, {0.08001f, 0.0009f, 0.0f}},
        {HeartsPile::trick(3), 2, {0.08001f, 0.0014f, 0.0f}},
        {HeartsPile::score(0), 0, {-0.2f, 0.0005f, 0.265f}},
        {HeartsPile::score(2), 0, {0.2f, 0.0005f, -0.265f}},
        {HeartsPile::score(1), 2, {-0.265f, 0.001f, -0.2f}},
        {HeartsPile::stock(), 0, {0.0f, 0.0005f, 0.0f}},
        {HeartsPile::stock(), 51, {0.0f, 0.01325f, 0.0f}},
    };
    for (const Case& c : cases) {
        expectNear(place::restingTransform(c.pile, {c.index, 3, false, 0.0f}).position, c.expected);
    }
}

// This device sees the faces of its own hand and pass and of played cards, never another
// seat's hand or pass, whichever seat it plays.
TEST(HeartsPlaceholders, OnlyTheLocalHandsAndPlayedCardsShowTheirFaces) {
    HeartsMatchReferee table(8);
    auto movable = table.movableCards(1);
    movable.resize(3);
    ASSERT_TRUE(table.drop(movable, HeartsPile::trade(1)));
    for (const std::vector<bool>& local :
         {std::vector<bool>{true, false, false, false}, std::vector<bool>{false, true, false, false}}) {
        const auto placements = place::placementsOf(table.cards(), local);
        for (std::size_t n = 0; n < placements.size(); ++n) {
            const HeartsPile& pile = table.cards()[n].pile;
            const bool expected =
                (pile.isHand() || pile.isTrade()) && local[static_cast<std::size_t>(pile.seat())];
            EXPECT_EQ(placements[n].showsFace, expected) << description(pile);
            const glm::vec3 faceNormal =
                place::restingTransform(pile, placements[n]).orientation * glm::vec3(0, 1, 0);
            EXPECT_NEAR(faceNormal.y, expected ? 1.0f : -1.0f, tolerance);
            if (pile.isHand()) {
                // A hidden hand is turned over about its cards' width: they keep their width
                // axis and point their tops the other way.
                place::CardPlacement shown = placements[n];
                shown.showsFace = true;
                const glm::quat seen = place::restingTransform(pile, shown).orientation;
                const glm::quat here = place::restingTransform(pile, placements[n]).orientation;
                expectNear(here * glm::vec3(1, 0, 0), seen * glm::vec3(1, 0, 0));
                expectNear(here * glm::vec3(0, 0, 1),
                           (expected ? 1.0f : -1.0f) * (seen * glm::vec3(0, 0, 1)));
            }
        }
    }
}

// The configuration answers for every pile: a dealt hand fans from the table's list of cards and
// raises only the cards its placeholder holds as playable; a pass lies in its own frame 1.2 card
// widths apart; only hands of seats played elsewhere lie turned over, whatever seat is local.
TEST(HeartsPlaceholders, TheConfigurationPlacesEveryPilesCards) {
    HeartsPlaceholderConfiguration configuration({false, true, false, false});
    const HeartsMatchReferee dealt(5);
    const auto hand = cards::cardsInPile(dealt.cards(), HeartsPile::hand(0));
    ASSERT_EQ(hand.size(), 13u);
    const HeartsPilePlaceholder& seat0 = configuration.placeholder(HeartsPile::hand(0));
    expectNear(seat0.cardTransform(0, dealt.cards()), {-0.13704f, 0.0f, 0.255f});
    expectNear(seat0.cardTransform(12, dealt.cards()), {0.13704f, 0.0012f, 0.255f});
    configuration.hand(0).playableCards.insert({hand[5].rank, hand[5].suit});
    const glm::vec3 sixth = seat0.cardTransform(5, dealt.cards());
    expectNear(sixth, {(5.5f - 6.5f) * 0.02284f, 0.0005f, 0.25f});
    expectNear(seat0.cardTransform(6, dealt.cards()), {(6.5f - 6.5f) * 0.02284f, 0.0006f, 0.255f});

    const HeartsPilePlaceholder& pass = configuration.placeholder(HeartsPile::trade(0));
    for (std::size_t i = 0; i < 3; ++i) {
        const glm::vec3 local =
            glm::inverse(pass.orientation()) * (pass.cardTransform(i, dealt.cards()) - pass.position());
        expectNear(local, {(static_cast<float>(i) - 1.0f) * 0.06852f, 0.0009f, 0.0f});
    }
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        const glm::quat card = configuration.placeholder(HeartsPile::hand(seat)).cardOrientation();
        const bool faceUp = (card * glm::vec3(0.0f, 1.0f, 0.0f)).y > 0.0f;
        EXPECT_EQ(faceUp, seat == 1) << "seat " << seat;
    }
    expectNear(configuration.placeholder(HeartsPile::score(2)).cardTransform(2, dealt.cards()),
               {0.2f, 0.0005f + 2 * 0.00025f, -0.265f});
}

} // namespace
} // namespace hearts
