#include "games/cards/visuals/CardEntity.hpp"
#include "games/cards/visuals/WithCard.hpp"

#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/animation/TransformRigs.hpp"

#include <gtest/gtest.h>

namespace cards {
namespace {

using platform::MetaAnimationResult;

CardEntity ownAnimatorCard() {
    return CardEntity({Rank::ace, Suit::hearts}, host::Entity::make("Model"),
                      CardEntity::Driving::ownAnimator);
}

// A move that takes this long (a delay would finish at the first update past its end).
platform::RigList waitFor(double seconds) {
    return platform::RigList{
        std::make_shared<platform::LinearRelativeTranslation>(seconds, glm::vec3(0, 0.1f, 0))};
}

// The step finishes when the card's own clock reaches the end of its rigs, not when the
// orchestration happens to ask: asked late, it still names the card's finish time.
TEST(WithCard, FinishesAtTheCardsFinishTimeWhateverTimeItIsAsked) {
    CardEntity card = ownAnimatorCard();
    auto step = card.animate(waitFor(2.5));
    auto runner = step->makeRunner(0.0);
    EXPECT_EQ(runner->run(50.0), MetaAnimationResult::running()) << "the card was not updated yet";
    card.update(10.0);
    card.update(11.0);
    EXPECT_EQ(runner->run(50.0), MetaAnimationResult::running());
    card.update(13.0);
    EXPECT_EQ(runner->run(50.0), MetaAnimationResult::finishedAt(12.5));
    EXPECT_EQ(runner->run(99.0), MetaAnimationResult::finishedAt(12.5)) << "finished for good";
}

TEST(WithCard, AnEmptyStepFinishesAtTheCardsFirstUpdate) {
    CardEntity card = ownAnimatorCard();
    auto runner = card.animate({})->makeRunner(0.0);
    card.update(4.0);
    EXPECT_EQ(runner->run(7.0), MetaAnimationResult::finishedAt(4.0));
}

// Two steps for one card in a parallel group queue two sequences on the card's animator; the
// second plays after the first.
TEST(WithCard, TwoStepsForOneCardPlayOneAfterTheOther) {
    CardEntity card = ownAnimatorCard();
    platform::MetaAnimator orchestration;
    orchestration.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>(
        platform::MetaRigList{card.animate(waitFor(1.0)), card.animate(waitFor(1.0))})});
    double finished = -1.0;
    orchestration.enqueue(
        platform::MetaRigList{std::make_shared<platform::MetaCall>([&] { finished = 1.0; })});
    for (double t = 0.0; t <= 1.5; t += 0.25) {
        orchestration.update(t);
        card.update(t);
    }
    EXPECT_LT(finished, 0.0) << "the second sequence still plays";
    for (double t = 1.75; t <= 2.5; t += 0.25) {
        orchestration.update(t);
        card.update(t);
    }
    EXPECT_GT(finished, 0.0);
}

TEST(WithCard, CancellingTheCardsAnimationsKeepsTheStepRunning) {
    CardEntity card = ownAnimatorCard();
    auto runner = card.animate(waitFor(1.0))->makeRunner(0.0);
    card.update(0.0);
    card.cancelAnimations();
    card.update(5.0);
    EXPECT_EQ(runner->run(5.0), MetaAnimationResult::running());
}

// The texts name the card as the card's own text does: suit symbol, rank and the pile the game
// has it in.
TEST(WithCard, TextsNameTheCardInItsPileTheRigsAndTheLatch) {
    CardEntity card = ownAnimatorCard();
    card.setPileText(".hand2");
    auto step = card.animate(waitFor(1.0));
    const std::string text = step->description();
    const std::string named = std::string(symbol(Suit::hearts)) + "A(.hand2)";
    EXPECT_EQ(card.text(), named);
    EXPECT_EQ(text.rfind("WithCard(" + named + ") {\n   ", 0), 0u) << text;
    EXPECT_EQ(text.back(), '}');
    const std::string runnerText = step->makeRunner(0.0)->description();
    EXPECT_EQ(runnerText.rfind("WithCardRunner(" + named + ", latch: ", 0), 0u) << runnerText;
}

} // namespace
} // namespace cards
