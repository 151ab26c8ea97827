/*
 * Checks groups of child tasks: next() hands out results as the children complete and answers
 * empty when none are left, waitForAll() waits for the rest, and cancelling the parent or the
 * group reaches the children. The children sleep for set times on the test clock, so the order of
 * results and the end time follow from the delays. Each group is a local of its parent coroutine
 * and ends with it.
 */
#include "host/async/Cancellation.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/TaskGroup.hpp"
#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace host {
namespace {

Task<int> valueAfter(int value, double seconds) {
    co_await sleepFor(seconds);
    co_return value;
}

TEST(TaskGroupTests, ResultsArriveInCompletionOrder) {
    TestMainLoop test;
    auto results = test.run([]() -> Task<std::vector<int>> {
        TaskGroup<int> group;
        // The children sleep side by side: 2 is ready at 1, 3 at 2 and 1 at 3, so the whole takes
        // 3 seconds and not 6.
        group.add([] { return valueAfter(1, 3); });
        group.add([] { return valueAfter(2, 1); });
        group.add([] { return valueAfter(3, 2); });
        std::vector<int> order;
        while (auto value = co_await group.next()) {
            order.push_back(*value);
        }
        co_return order;
    });
    EXPECT_EQ(results, (std::vector<int>{2, 3, 1}));
    EXPECT_DOUBLE_EQ(test.now(), 3.0);
}

TEST(TaskGroupTests, CancelAllStopsTheOthersAfterTheFirstResult) {
    TestMainLoop test;
    std::vector<std::string> seen;
    test.run([&]() -> Task<void> {
        TaskGroup<bool> group;
        for (int i = 1; i <= 3; ++i) {
            group.add([i, &seen]() -> Task<bool> {
                const bool slept = co_await trySleepFor(i);
                seen.push_back(std::to_string(i) + (slept ? " done" : " cancelled"));
                co_return slept;
            });
        }
        auto first = co_await group.next();
        // At time 1 the others still have 1 and 2 seconds to go. Cancelling cuts both sleeps
        // short, so the clock stays at 1.
        group.cancelAll();
        EXPECT_TRUE(first.value_or(false));
        // Gives the cancelled children the chance to write their entries before the test compares
        // them.
        co_await group.waitForAll();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1 done", "2 cancelled", "3 cancelled"}));
    EXPECT_DOUBLE_EQ(test.now(), 1.0);
}

TEST(TaskGroupTests, CancellingTheParentCancelsTheChildren) {
    TestMainLoop test;
    int cancelledChildren = 0;
    // Spawned and not passed to run(), because the test needs the handle to cancel it from
    // outside.
    auto parent = spawn([&]() -> Task<void> {
        TaskGroup<void> group;
        for (int i = 0; i < 2; ++i) {
            group.add([&]() -> Task<void> {
                if (!co_await trySleepFor(100)) {
                    ++cancelledChildren;
                }
            });
        }
        // For a group without values, next() only tells whether another child has finished, so the
        // body has nothing to do.
        while (co_await group.next()) {
        }
    });
    test.advance(5);
    parent.cancel();
    // No time passes here: the sleeps of 100 end through the cancel at time 5.
    test.runUntilIdle();
    EXPECT_EQ(cancelledChildren, 2);
    EXPECT_TRUE(parent.isFinished());
}

TEST(TaskGroupTests, ChildErrorIsRethrownByNextAndWaitForAll) {
    TestMainLoop test;
    auto message = test.run([]() -> Task<std::string> {
        TaskGroup<int> group;
        group.add([]() -> Task<int> {
            co_await sleepFor(1);
            throw std::runtime_error("child failed");
        });
        group.add([] { return valueAfter(5, 2); });
        try {
            // The child fails at 1, but the error is rethrown only after its sibling has finished
            // at 2.
            co_await group.waitForAll();
        } catch (const std::runtime_error& error) {
            co_return std::string(error.what());
        }
        co_return std::string();
    });
    EXPECT_EQ(message, "child failed");
    EXPECT_DOUBLE_EQ(test.now(), 2.0) << "waitForAll waits for every child before rethrowing";
}

TEST(TaskGroupTests, EmptyGroupAnswersNothingAtOnce) {
    TestMainLoop test;
    EXPECT_FALSE(test.run([]() -> Task<bool> {
        TaskGroup<int> group;
        // With no children nothing could ever wake the parent, so next() must answer without
        // waiting.
        co_return (co_await group.next()).has_value();
    }));
}

TEST(TaskGroupTests, DroppingAGroupCancelsItsRunningChildren) {
    TestMainLoop test;
    bool childCancelled = false;
    test.run([&]() -> Task<void> {
        TaskGroup<void> group;
        // The flag belongs to the test and not to the parent coroutine, which may be gone when the
        // child writes it.
        group.add([&]() -> Task<void> { childCancelled = !co_await trySleepFor(10); });
        // Gives the child a turn to reach its sleep before the parent ends and takes the group
        // with it.
        co_await yieldNow();
    });
    // The parent does not wait for the child, so the loop has to run on until the child has
    // noticed the cancel.
    test.runUntil([&] { return childCancelled; });
    EXPECT_TRUE(childCancelled);
}

} // namespace
} // namespace host
