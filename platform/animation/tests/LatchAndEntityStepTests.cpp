/*
 * Checks the steps that wait on something other than their own duration: a latch, an entity's
 * sequence or another animator's clock, together with the value step that reports through a
 * callback. Runners are driven with explicit times, and the results must carry the moment the
 * awaited thing happened, which is often earlier than the run that noticed it. That exact moment
 * is what lets the next step start without drift.
 */
#include "platform/animation/AnimationLatch.hpp"
#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/LinearValue.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/animation/TransformRigs.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

using namespace platform;

// The third opening reaches the count, so its time, 2.0, is the one kept, even though the second
// opening carried the later time 2.5.
TEST(AnimationLatch, OpensAtTheCountWithTheTimeOfThatOpening) {
    AnimationLatch latch(3);
    latch.open(1.0);
    latch.open(2.5);
    EXPECT_FALSE(latch.isOpen());
    EXPECT_EQ(latch.count(), 2);
    latch.open(2.0);
    EXPECT_EQ(latch.openTime(), 2.0);
    EXPECT_EQ(latch.description().rfind("AnimationLatch.open(count: 3, openAtCount: 3, id: ", 0), 0u);
    EXPECT_EQ(latch.id().size(), 36u);
}

// A default latch needs one opening, so the second is fatal. The statement runs in a child
// process, which leaves the test program alive.
TEST(AnimationLatchDeathTest, OpeningTooOftenIsFatal) {
    EXPECT_DEATH(
        {
            AnimationLatch latch;
            latch.open(1.25);
            latch.open(2.0);
        },
        "opening too many times");
}

// The opener takes the time of its first run, 4.0, not its start at 0.0, and must not open the
// latch again when rerun, as that would be fatal. The waiter gives zero movement until the latch
// opens, then reports the opening time, 2.7, though it only looks at 3.1.
TEST(AnimationLatch, StepsInBothTimelines) {
    auto latch = std::make_shared<AnimationLatch>();
    OpenLatch opener(latch);
    auto meta = static_cast<MetaAnimationRig&>(opener).makeRunner(0.0);
    EXPECT_EQ(meta->run(4.0), MetaAnimationResult::finishedAt(4.0));
    EXPECT_EQ(meta->run(4.5), MetaAnimationResult::finishedAt(4.0));
    EXPECT_EQ(latch->count(), 1);

    auto other = std::make_shared<AnimationLatch>();
    WaitForLatch waiter(other);
    auto transform = waiter.makeRunner(0.0, glm::vec3(1), glm::quat(1, 0, 0, 0));
    auto r = transform->run(1.0);
    EXPECT_FALSE(r.isFinished());
    EXPECT_EQ(r.translation(), glm::vec3(0));
    other->open(2.7);
    r = transform->run(3.1);
    ASSERT_TRUE(r.isFinished());
    EXPECT_EQ(r.atTime(), 2.7);
    EXPECT_EQ(r.orientation(), glm::quat(1, 0, 0, 0));
}

// Starting at 1.0 and lasting 2 s, the run at 0.5 is held at the first value, and 1.5 is a quarter
// of the way, giving 2.5. A run after the end calls back once more with the end value, so
// callbacks must accept repeats.
TEST(LinearValue, CallsBackEveryRunAndFinishesAtTheEnd) {
    std::vector<double> values;
    LinearValue<double> value(2.0, 0.0, 10.0, Easer{}, [&](double v) { values.push_back(v); });
    auto runner = static_cast<MetaAnimationRig&>(value).makeRunner(1.0);
    EXPECT_EQ(runner->run(0.5), MetaAnimationResult::running());
    EXPECT_EQ(runner->run(1.5), MetaAnimationResult::running());
    EXPECT_EQ(runner->run(3.0), MetaAnimationResult::finishedAt(3.0));
    EXPECT_EQ(runner->run(4.0), MetaAnimationResult::finishedAt(3.0));
    EXPECT_EQ(values, (std::vector<double>{0.0, 2.5, 10.0, 10.0}));

    float last = -1.0f;
    // With no duration the first run goes straight to the end value and finishes at the start
    // time.
    LinearValue<float> instant(0.0, std::pair{0.2f, 0.8f}, Easer{}, [&](float v) { last = v; });
    auto r = instant.makeRunner(5.0, glm::vec3(0), glm::quat(1, 0, 0, 0))->run(5.0);
    ASSERT_TRUE(r.isFinished());
    EXPECT_EQ(r.atTime(), 5.0);
    EXPECT_EQ(last, 0.8f);
}

TEST(EntitySteps, WithEntityMovesOnTheOrchestrationClock) {
    auto entity = host::Entity::make("piece");
    MetaAnimator animator;
    // Serves only as a flag that the following step ran; the 1.0 stored later is not a clock time.
    double startedNext = -1.0;
    animator.enqueue(
        {std::make_shared<WithEntity>(
             RigList{std::make_shared<LinearRelativeTranslation>(0.5, glm::vec3(1, 0, 0))}, entity),
         metaCall([&] { startedNext = 1.0; })});
    animator.update(10.0);
    animator.update(10.25);
    EXPECT_FLOAT_EQ(entity->position().x, 0.5f);
    animator.update(10.7);
    EXPECT_FLOAT_EQ(entity->position().x, 1.0f);
    EXPECT_EQ(startedNext, 1.0);
    EXPECT_TRUE(animator.isIdle());

    // With nothing to play, the step finishes at the time of its first run, 3.0, not at its start.
    auto empty = WithEntity(RigList{}, entity).makeRunner(0.0);
    EXPECT_EQ(empty->run(3.0), MetaAnimationResult::finishedAt(3.0));
}

// The times given to the runner have no effect here, hence the constant 100.0. The move starts at
// the owner's first update, 2.0, and lasts 1 s, so 3.0 is reported once the owner has been driven
// past it.
TEST(EntitySteps, WithAnimatorWaitsForTheOwnersClock) {
    auto owned = std::make_shared<Animator>();
    WithAnimator step(owned, glm::vec3(0), glm::quat(1, 0, 0, 0),
                      RigList{std::make_shared<LinearRelativeTranslation>(1.0, glm::vec3(0, 1, 0))});
    auto runner = step.makeRunner(0.0);
    glm::vec3 position(0.0f);
    auto drive = [&](double t) {
        owned->update(
            t, position, glm::quat(1, 0, 0, 0), [&](const glm::vec3& p) { position = p; },
            [](const glm::quat&) {});
    };
    EXPECT_EQ(runner->run(100.0), MetaAnimationResult::running());
    drive(2.0);
    EXPECT_EQ(runner->run(100.0), MetaAnimationResult::running());
    drive(3.5);
    EXPECT_EQ(runner->run(100.0), MetaAnimationResult::finishedAt(3.0));
}

TEST(EntitySteps, NaNPositionsAreLoggedAndStillWritten) {
    // Must exist before the run, or the message would be logged with nothing capturing it.
    host::ScopedLogCapture capture;
    auto entity = host::Entity::make("broken");
    auto nan = std::numeric_limits<float>::quiet_NaN();
    auto runner =
        WithEntity(RigList{std::make_shared<LinearRelativeTranslation>(1.0, glm::vec3(nan, 0, 0))}, entity)
            .makeRunner(0.0);
    runner->run(0.5);
    EXPECT_TRUE(capture.contains("updated animated position of broken is NaN"));
    // NaN is not equal even to itself, so an equality check could not be used.
    EXPECT_TRUE(std::isnan(entity->position().x));
}
