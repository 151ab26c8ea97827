/*
 * Pins down the timing rules of MetaAnimator and its steps. An animator plays its queued groups
 * one after another, and the steps within a group in sequence; each runner reports either that it
 * is running or the time at which it finished. That finish time, not the time of the update,
 * becomes the start of what follows, so late updates do not add up to drift. The tests drive time
 * by hand and read the starts that Probe collects.
 */
#include "platform/animation/MetaAnimator.hpp"
#include "platform/animation/MetaGroupsInParallel.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A step that records the time at which it was made and first run.
struct Probe {
    std::vector<double> starts;
    // The returned step keeps a bare pointer to this Probe, so the Probe must still exist whenever
    // an update can make the step's runner.
    MetaRigPtr step(double duration = 0.0) {
        struct Rig final : MetaAnimationRig {
            Probe* probe;
            double duration;
            Rig(Probe* p, double d) : probe(p), duration(d) {}
            std::shared_ptr<MetaAnimationRunner> makeRunner(double s) override {
                probe->starts.push_back(s);
                // The timing is that of a plain delay: a step made at 1.0 with duration 0.5
                // finishes at 1.5.
                return MetaDelay(duration).makeRunner(s);
            }
            std::string description() const override { return "Probe"; }
        };
        return std::make_shared<Rig>(this, duration);
    }
};

} // namespace

TEST(MetaAnimator, GroupsPlayInOrderEachStartingAtThePreviousFinish) {
    MetaAnimator animator;
    Probe probe;
    animator.enqueue({probe.step(1.0)});
    animator.enqueue({probe.step(0.5)});
    animator.update(0.0);
    ASSERT_EQ(probe.starts.size(), 1u);
    // The first group reports its end as 1.0, so the second is made for 1.0 although this update
    // comes at 1.7.
    animator.update(1.7);
    ASSERT_EQ(probe.starts.size(), 2u);
    EXPECT_EQ(probe.starts[1], 1.0);
    // B was made and first run at 1.0, so it meets 1.7 only at the next update.
    EXPECT_FALSE(animator.isIdle());
    animator.update(1.9);
    EXPECT_TRUE(animator.isIdle());
}

TEST(MetaAnimator, CallsChainWithinOneUpdateAndStartTheNextGroup) {
    MetaAnimator animator;
    Probe probe;
    int calls = 0;
    animator.enqueue({metaCall([&] { ++calls; }), metaCall([&] { ++calls; })});
    animator.enqueue({probe.step(1.0)});
    animator.update(1.0);
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(probe.starts.size(), 1u);
    // Calls take no time: both finish at 1.0, and the next group starts at that same time without
    // waiting for another update.
    EXPECT_EQ(probe.starts[0], 1.0);
}

TEST(MetaAnimator, DelayReportsItsNominalEnd) {
    auto runner = MetaDelay(0.5).makeRunner(1.0);
    EXPECT_EQ(runner->run(1.2), MetaAnimationResult::running());
    // The end is 1.0 + 0.5 = 1.5, and that is what a run at 1.6 reports.
    EXPECT_EQ(runner->run(1.6), MetaAnimationResult::finishedAt(1.5));

    MetaAnimator animator;
    Probe probe;
    animator.enqueue({metaDelay(0.5), probe.step()});
    animator.update(1.0);
    animator.update(1.6);
    ASSERT_EQ(probe.starts.size(), 1u);
    EXPECT_EQ(probe.starts[0], 1.5);
}

TEST(MetaAnimator, EmptyCompositesAndParallelFinishTimes) {
    // With no children the finish is the time of the run, 2.0, not the time 0 for which the runner
    // was made.
    EXPECT_EQ(MetaInParallel(MetaRigList{}).makeRunner(0)->run(2.0), MetaAnimationResult::finishedAt(2.0));
    EXPECT_EQ(MetaInSequence(MetaRigList{}).makeRunner(0)->run(2.0), MetaAnimationResult::finishedAt(2.0));
    auto parallel = MetaInParallel(MetaRigList{metaDelay(1.0), metaDelay(2.0)}).makeRunner(0.0);
    EXPECT_EQ(parallel->run(1.5), MetaAnimationResult::running());
    // The children end at 1.0 and 2.0; the later one gives the result, not the run's 2.5.
    EXPECT_EQ(parallel->run(2.5), MetaAnimationResult::finishedAt(2.0));
}

TEST(MetaAnimator, StaggeredSequenceStartsEachStepByTheDelay) {
    std::vector<double> callTimes;
    double now = 0.0;
    MetaRigList calls;
    for (int i = 0; i < 3; ++i)
        calls.push_back(metaCall([&] { callTimes.push_back(now); }));
    auto runner = MetaInStaggeredSequence(calls, 0.1).makeRunner(2.0);
    for (double t : {2.0, 2.05, 2.12, 2.3}) {
        now = t;
        auto r = runner->run(t);
        if (t == 2.3) {
            // Three calls 0.1 apart are due at 2.0, 2.1 and 2.2, so the reported end is 2.2, while
            // the last call itself is made in the run at 2.3.
            EXPECT_EQ(r, MetaAnimationResult::finishedAt(2.2));
        }
    }
    EXPECT_EQ(callTimes, (std::vector<double>{2.0, 2.12, 2.3}));
}

TEST(MetaAnimator, GroupsInParallelFinishOnlyAfterSealing) {
    auto groups = std::make_shared<MetaGroupsInParallel>(2);
    groups->enqueue(0, {metaDelay(1.0)});
    groups->enqueue(1, {metaDelay(2.0)});
    MetaAnimator animator;
    animator.enqueue({groups});
    animator.update(0.0);
    animator.update(5.0);
    // Both delays have long ended by 5.0, but more groups could still be queued, so the step stays
    // open until it is sealed.
    EXPECT_FALSE(animator.isIdle());
    groups->sealGroups();
    // Animator 0 reaches its latch group at 5.0 (its delay is long over); animator 1 likewise.
    EXPECT_EQ(groups->run(5.0), MetaAnimationResult::finishedAt(5.0));

    auto none = std::make_shared<MetaGroupsInParallel>(0);
    EXPECT_EQ(none->run(3.0), MetaAnimationResult::finishedAt(3.0));
    EXPECT_EQ(none->run(4.0), MetaAnimationResult::finishedAt(3.0)); // runs again without opening twice
}

TEST(MetaAnimator, CancelAllDropsEverythingAndSameCallRunsOnce) {
    MetaAnimator animator;
    int calls = 0;
    auto once = metaCall([&] { ++calls; });
    animator.enqueue({once});
    // Both groups share one call object, and the object runs its function only the first time.
    animator.enqueue({once});
    animator.update(0.0);
    EXPECT_EQ(calls, 1);
    Probe probe;
    animator.enqueue({metaDelay(1.0), probe.step()});
    animator.update(0.5);
    animator.cancelAll();
    // The delay began at 0.5 and would have ended at 1.5, so an update at 3.0 would have started
    // the probe had it not been dropped.
    animator.update(3.0);
    EXPECT_TRUE(probe.starts.empty());
    EXPECT_TRUE(animator.isIdle());
}

// A step that cancels its own animator and queues a new group: the group that ran the step
// ends at the step's time, so the new group starts then, within the same update.
TEST(MetaAnimator, AGroupQueuedAfterACancelInsideAStepStartsAtTheStepsFinish) {
    MetaAnimator animator;
    Probe probe;
    int dropped = 0;
    animator.enqueue({metaDelay(0.5), metaCall([&] {
                          animator.cancelAll();
                          // This must follow the cancel, which would otherwise drop the new group
                          // too.
                          animator.enqueue({probe.step(1.0)});
                      })});
    animator.enqueue({metaCall([&] { ++dropped; })});
    animator.update(0.0);
    animator.update(2.0);
    ASSERT_EQ(probe.starts, std::vector<double>{0.5});
    EXPECT_EQ(dropped, 0);
    // The same time is enough: the new step was first run at its start, 0.5, and only this second
    // update shows it a time past 1.5.
    animator.update(2.0);
    EXPECT_TRUE(animator.isIdle()); // the new group's 1.0 s step ended at 1.5
}

TEST(MetaAnimator, Descriptions) {
    EXPECT_EQ(MetaDelay(0.5).description(), "MetaDelay(duration: 0.5)");
    EXPECT_EQ(MetaDelay(2).makeRunner(1)->description(), "MetaDelayRunner(endTime: 3.0)");
    // The empty functions are never called here, as a description does not run its steps.
    EXPECT_EQ(MetaInSequence(MetaRigList{metaCall({})}).description(), "MetaInSequence {\n   MetaCall\n}");
    EXPECT_EQ(MetaInStaggeredSequence({metaCall({}), metaCall({})}, 0.1).description(),
              "MetaInStaggeredSequence(:0.1) {\n   MetaCall\n   MetaCall\n}");
    MetaAnimator animator;
    animator.enqueue({metaDelay(1)});
    // Queuing alone starts nothing: until an update comes, the group is listed as pending and
    // there is no current one.
    EXPECT_EQ(animator.description(),
              "MetaAnimator {\n   current:\n    nil\n   pending:\n    MetaDelay(duration: 1.0)\n}");
}
