/*
 * Checks the life of a spawned task: it starts on a later pass of the loop, passes values and
 * exceptions through nested awaits to its handle, notices cancellation in sleeps and explicit
 * checks, and is destroyed with its loop if it never finishes. The handle acts on the task from
 * outside, while isCancelled() and checkCancellation() ask about the task they are called in. The
 * tests move time with advance(), finish() and run(); runUntilIdle() leaves it where it is.
 */
#include "host/async/Cancellation.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"
#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {
namespace {

Task<int> addLater(int a, int b) {
    co_await sleepFor(1);
    co_return a + b;
}

Task<void> failing() {
    // Suspends once, so that the error is thrown after a resume and not in the task's first step.
    co_await yieldNow();
    throw std::runtime_error("boom");
}

TEST(TaskTests, SpawnedTaskStartsLaterAndAwaitsNestedTasks) {
    TestMainLoop test;
    bool started = false;
    auto handle = spawn([&]() -> Task<int> {
        started = true;
        const int first = co_await addLater(1, 2);
        // Starts its own sleep only after the first sum is known: 1 + 2 = 3 at time 1, then 3 + 10
        // = 13 at time 2. Hence the two advances below.
        const int second = co_await addLater(first, 10);
        co_return second;
    });
    EXPECT_FALSE(started) << "spawn never runs the task inside the call";
    test.runUntilIdle();
    EXPECT_TRUE(started);
    EXPECT_FALSE(handle.isFinished());
    test.advance(1);
    EXPECT_FALSE(handle.isFinished());
    test.advance(1);
    ASSERT_TRUE(handle.isFinished());
    EXPECT_EQ(handle.get(), 13);
}

TEST(TaskTests, ErrorsPropagateToTheAwaiterAndTheHandle) {
    TestMainLoop test;
    auto inner = spawn([]() -> Task<void> { co_await failing(); });
    auto outer = spawn([inner]() -> Task<std::string> {
        try {
            // Waits for a separately spawned task through its handle, which rethrows that task's
            // error here.
            co_await inner.value();
        } catch (const std::runtime_error& error) {
            co_return std::string(error.what());
        }
        co_return std::string("no error");
    });
    EXPECT_EQ(test.finish(outer), "boom");
    // The error stays in the handle: it can be rethrown here although outer has already received
    // it.
    EXPECT_THROW(inner.get(), std::runtime_error);
}

TEST(TaskTests, CancellationEndsSleepEarlyWithCancellationError) {
    TestMainLoop test;
    std::vector<std::string> events;
    auto handle = spawn([&]() -> Task<void> {
        try {
            co_await sleepFor(10);
            events.push_back("slept");
        } catch (const CancellationError&) {
            events.push_back("cancelled at " + std::to_string(static_cast<int>(test.now())));
        }
    });
    test.advance(3);
    handle.cancel();
    EXPECT_TRUE(handle.isCancelled());
    test.runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"cancelled at 3"}));
    EXPECT_TRUE(handle.isFinished());
    EXPECT_FALSE(test.loop().nextTimerDue().has_value()) << "the sleep's timer is withdrawn";
}

TEST(TaskTests, TrySleepReportsCancellationAndCheckCancellationThrows) {
    TestMainLoop test;
    std::vector<std::string> events;
    auto handle = spawn([&]() -> Task<void> {
        events.push_back(co_await trySleepFor(5) ? "full" : "short");
        events.push_back(isCancelled() ? "cancelled" : "running");
        // A sleep begun by a task that is already cancelled is cut short as well, so the clock
        // does not move past 1.
        events.push_back(co_await trySleepFor(5) ? "full" : "short");
        // Ends the task here. The exception is not caught inside, so it is what handle.get()
        // throws.
        checkCancellation();
        events.push_back("unreachable");
    });
    test.advance(1);
    handle.cancel();
    test.runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"short", "cancelled", "short"}));
    EXPECT_THROW(handle.get(), CancellationError);
}

TEST(TaskTests, CancellingBeforeTheFirstStepStillRunsTheTaskCancelled) {
    TestMainLoop test;
    auto handle = spawn([]() -> Task<bool> { co_return isCancelled(); });
    // The task has not started yet. Its body is still run, and it sees the cancel from its first
    // line.
    handle.cancel();
    EXPECT_TRUE(test.finish(handle));
}

TEST(TaskTests, UnfinishedTasksAreDestroyedWithTheirLoop) {
    auto witness = std::make_shared<int>(0);
    std::weak_ptr<int> watch = witness;
    {
        TestMainLoop test;
        spawn([witness]() -> Task<void> { co_await sleepFor(100); });
        // Leaves the copy in the lambda as the only owner, so watch now follows the life of the
        // suspended task.
        witness.reset();
        test.advance(1);
        EXPECT_FALSE(watch.expired()) << "the suspended task keeps its lambda alive";
    }
    EXPECT_TRUE(watch.expired()) << "tearing the loop down destroyed the task's frame";
}

TEST(TaskTests, RunFinishesATaskByMovingTimeForward) {
    TestMainLoop test;
    EXPECT_EQ(test.run([]() -> Task<int> { co_return co_await addLater(20, 22); }), 42);
    EXPECT_DOUBLE_EQ(test.now(), 1.0);
}

TEST(TaskTests, OutsideATaskNothingIsCancelled) {
    TestMainLoop test;
    // The test body is not a task, so there is nothing to ask; the answer is false and not an
    // error.
    EXPECT_FALSE(isCancelled());
    EXPECT_NO_THROW(checkCancellation());
}

} // namespace
} // namespace host

namespace host {
namespace {

// Has no await of its own, so it is finished as soon as it has been started.
Task<int> parity(int value) {
    co_return value & 1;
}

TEST(TaskTests, ManyAwaitsThatFinishAtOnceDoNotDeepenTheStack) {
    TestMainLoop test;
    const long odd = test.run([]() -> Task<long> {
        long count = 0;
        // If each finished await resumed its caller in a nested call, the stack would grow with
        // every round. Of the numbers 0 to 199999 half are odd, so the count is 100000.
        for (int i = 0; i < 200000; ++i) {
            count += co_await parity(i);
        }
        co_return count;
    });
    EXPECT_EQ(odd, 100000);
}

} // namespace
} // namespace host
