#include "platform/animation/Animator.hpp"
#include "platform/animation/QuaternionMath.hpp"
#include "platform/animation/TransformRigs.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// An entity stand-in that records what the animator writes.
struct Body {
    glm::vec3 position{0.0f};
    glm::quat orientation = quatmath::identity();
    int translationWrites = 0;
    int finishedRigs = 0;

    void update(Animator& animator, double time) {
        animator.update(
            time, position, orientation,
            [this](const glm::vec3& p) {
                position = p;
                ++translationWrites;
            },
            [this](const glm::quat& q) { orientation = q; }, [this] { ++finishedRigs; });
    }
};

RigPtr move(glm::vec3 by, double duration = 1.0) {
    return std::make_shared<LinearRelativeTranslation>(duration, by);
}

} // namespace

TEST(Animator, NewAnimatorIsIdleAndUpdateCallsNothing) {
    Animator animator;
    Body body;
    body.update(animator, 1.0);
    EXPECT_TRUE(animator.isIdle());
    EXPECT_EQ(body.translationWrites, 0);
    animator.addSequence([] { return RigList{move({1, 0, 0})}; });
    EXPECT_FALSE(animator.isIdle());
}

TEST(Animator, QueuedEntriesChainAtExactFinishTimes) {
    Animator animator;
    Body body;
    animator.addSequence(RigList{move({1, 0, 0})});
    animator.addSequence(RigList{move({0, 1, 0})});
    body.update(animator, 10.0);
    EXPECT_EQ(body.position, glm::vec3(0, 0, 0));
    body.update(animator, 10.5);
    EXPECT_FLOAT_EQ(body.position.x, 0.5f);
    body.update(animator, 11.25);
    // The first finished at 11.0; the second started there and has not moved yet.
    EXPECT_EQ(body.finishedRigs, 1);
    EXPECT_FLOAT_EQ(body.position.x, 1.0f);
    EXPECT_FLOAT_EQ(body.position.y, 0.0f);
    body.update(animator, 11.5);
    EXPECT_FLOAT_EQ(body.position.y, 0.5f);
    body.update(animator, 12.5);
    EXPECT_EQ(body.finishedRigs, 2);
    EXPECT_FLOAT_EQ(body.position.y, 1.0f);
    EXPECT_TRUE(animator.isIdle());
}

TEST(Animator, InstantEntriesRunWithinOneUpdate) {
    Animator animator;
    Body body;
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        animator.addSequence(RigList{call([&] { ++calls; }), move({1, 0, 0}, 0.0)});
    body.update(animator, 4.0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(body.finishedRigs, 3);
    EXPECT_FLOAT_EQ(body.position.x, 3.0f);
    EXPECT_TRUE(animator.isIdle());
}

TEST(Animator, CancelKeepsTheTransformAndStartsFromTheCallersPlace) {
    Animator animator;
    Body body;
    animator.addSequence(RigList{move({2, 0, 0}, 2.0)});
    body.update(animator, 0.0);
    body.update(animator, 1.0);
    animator.cancelAll();
    const int writes = body.translationWrites;
    body.update(animator, 1.5);
    EXPECT_EQ(body.translationWrites, writes);
    EXPECT_FLOAT_EQ(body.position.x, 1.0f);

    body.position = {5, 0, 0}; // moved by other code while idle
    animator.addSequence(RigList{move({1, 0, 0})});
    body.update(animator, 2.0);
    body.update(animator, 3.0);
    EXPECT_FLOAT_EQ(body.position.x, 6.0f);
}

TEST(Animator, ACallbackMayCancelItsOwnAnimator) {
    Animator animator;
    Body body;
    animator.addSequence(RigList{call([&] { animator.cancelAll(); }), move({1, 0, 0})});
    body.update(animator, 0.0);
    EXPECT_TRUE(animator.isIdle());
    body.update(animator, 2.0);
    EXPECT_FLOAT_EQ(body.position.x, 0.0f); // the move after the cancel never plays
}

// A move that ends in a call cancelling its animator and queueing a new entry: the move's end
// is written and the new entry starts there, at the move's finish time, in the same update.
TEST(Animator, AnEntryQueuedAfterACancelInsideARigStartsAtTheRigsFinish) {
    Animator animator;
    Body body;
    animator.addSequence(RigList{move({1, 0, 0}), call([&] {
                                     animator.cancelAll();
                                     animator.addSequence(RigList{move({0, 2, 0}, 2.0)});
                                 })});
    body.update(animator, 0.0);
    body.update(animator, 2.0); // the first move ends at 1.0, the second starts then
    EXPECT_FLOAT_EQ(body.position.x, 1.0f);
    EXPECT_FALSE(animator.isIdle());
    body.update(animator, 2.0);
    EXPECT_FLOAT_EQ(body.position.y, 1.0f); // halfway through its two seconds
}

TEST(Animator, Description) {
    Animator animator;
    EXPECT_EQ(animator.description(), "Animator {\ncurrent:\n   nil\nqueued:\n\n}");
    animator.addSequence(RigList{});
    EXPECT_NE(animator.description().find("queued:\n   DeltaToTransform(at: "), std::string::npos);
}
