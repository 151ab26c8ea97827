#include "games/cards/visuals/CardEntity.hpp"
#include "games/cards/visuals/DealtCards.hpp"

#include "platform/animation/MetaAnimator.hpp"
#include "platform/entities/tests/NearVectors.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace cards {
namespace {

using platform::testing::expectNear;

// The face is the +y side: it points up face up and down face down, whatever the yaw; the
// card's top edge (towards -z) follows the yaw.
TEST(CardEntity, LyingOrientationTurnsTheFaceAndTheTopEdge) {
    for (const float yaw : {0.0f, 1.0f, static_cast<float>(M_PI)}) {
        expectNear(lyingOrientation(Face::up, yaw) * glm::vec3(0, 1, 0), {0, 1, 0});
        expectNear(lyingOrientation(Face::down, yaw) * glm::vec3(0, 1, 0), {0, -1, 0});
    }
    expectNear(lyingOrientation(Face::up, static_cast<float>(M_PI / 2)) * glm::vec3(0, 0, -1), {-1, 0, 0});
}

TEST(CardEntity, QueuedMovesRunOneAfterTheOtherAndEndAtRest) {
    const auto model = host::Entity::make("Model");
    CardEntity card({Rank::queen, Suit::spades}, model);
    card.place({{0, 0, 0}, lyingOrientation(Face::down, 0)});
    platform::MetaAnimator animator;
    const CardTransform first{{0.1f, 0.0f, 0.0f}, lyingOrientation(Face::up, 0)};
    const CardTransform second{{0.1f, 0.0f, 0.2f}, lyingOrientation(Face::up, 0)};
    animator.enqueue(platform::MetaRigList{card.moveTo(first, 0.5, 0.05f)});
    animator.enqueue(platform::MetaRigList{card.moveTo(second, 0.5, 0.0f)});
    EXPECT_EQ(card.destination(), second);
    EXPECT_EQ(card.moveTo(second, 0.5, 0.0f), nullptr) << "no move to where it already goes";

    float highest = 0.0f;
    for (double time = 0.0; time < 1.4; time += 1.0 / 30.0) {
        animator.update(time);
        highest = std::max(highest, card.entity()->position().y);
    }
    EXPECT_GT(highest, 0.01f) << "lifted on its arc";
    expectNear(card.entity()->position(), second.position);
    expectNear(card.entity()->orientation() * glm::vec3(0, 1, 0), {0, 1, 0});
    EXPECT_TRUE(animator.isIdle());
    EXPECT_EQ(card.entity()->name(), "Card/" + std::string(symbol(Suit::spades)) + "Q");
    EXPECT_EQ(CardEntity({Rank::two, Suit::clubs}, model).entity()->name(), "Card/\u2663\uFE0F2");
}

// A table finds a dealt card's entity and the card an entity shows; the model under a card, or
// any other entity, shows none, and asking for a card never dealt is a programming error.
TEST(DealtCards, ATableFindsItsCardsBothWaysAndNothingElse) {
    const auto model = host::Entity::make("Model");
    const std::vector<CardEntity> dealt{CardEntity({Rank::queen, Suit::spades}, model),
                                        CardEntity({Rank::ace, Suit::hearts}, model)};
    EXPECT_EQ(indexOfCard(dealt, {Rank::ace, Suit::hearts}), 1u);
    EXPECT_EQ(cardShownBy(dealt, *dealt[0].entity()), (RankAndSuit{Rank::queen, Suit::spades}));
    EXPECT_EQ(cardShownBy(dealt, *model), std::nullopt);
    EXPECT_DEATH(indexOfCard(dealt, {Rank::two, Suit::clubs}), "the table has no card");
}

} // namespace
} // namespace cards
