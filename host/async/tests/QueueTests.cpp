/*
 * Checks two ways of running work one item at a time. SerialQueue takes plain functions and runs
 * them on the worker pool or on a given main loop; its sync() waits for the items ahead and
 * returns the result of its own. AsyncJobQueue takes coroutines and starts one only when the one
 * before has finished, including the time that one spent suspended.
 */
#include "host/async/AsyncJobQueue.hpp"
#include "host/async/SerialQueue.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {
namespace {

TEST(QueueTests, SerialQueueOnTheWorkerPoolRunsItemsInOrderWithoutOverlap) {
    SerialQueue queue("test.serial");
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    for (int i = 0; i < 200; ++i) {
        queue.async([&, i] {
            // fetch_add() returns the count before the addition, so anything but 0 means that
            // another item is still inside.
            if (running.fetch_add(1) != 0) {
                overlapped = true;
            }
            // The vector has no lock of its own and depends on the queue never running two items
            // at once.
            order.push_back(i);
            running.fetch_sub(1);
        });
    }
    // Queued behind the 200 items, so its return also means that the test may read order from its
    // own thread.
    const auto count = queue.sync([&] { return order.size(); });
    EXPECT_EQ(count, 200u);
    EXPECT_FALSE(overlapped.load());
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
    EXPECT_THROW(queue.sync([]() -> int { throw std::runtime_error("item failed"); }), std::runtime_error);
}

TEST(QueueTests, SerialQueueOnTheMainLoopRunsSyncInlineAfterWaitingItems) {
    TestMainLoop test;
    SerialQueue queue("test.main", test.loop());
    std::vector<std::string> order;
    queue.async([&] { order.push_back("a"); });
    queue.async([&] {
        order.push_back("b");
        // Called from an item that is running, so it has to run in place: waiting for the queue
        // here would mean waiting for itself.
        queue.sync([&] { order.push_back("nested"); });
    });
    // The loop has not run yet. sync() runs a and b on this thread first, then its own item.
    queue.sync([&] { order.push_back("sync"); });
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "nested", "sync"}));
    // The loop must find nothing left to do, or the items already run by sync() would be run
    // twice.
    test.runUntilIdle();
    EXPECT_EQ(order.size(), 4u);
}

TEST(QueueTests, DelayedItemsRunAtTheirTimeUnlessCancelled) {
    TestMainLoop test;
    SerialQueue queue("test.delayed", test.loop());
    std::vector<std::string> order;
    queue.asyncAfter(2, [&] { order.push_back("two"); });
    auto dropped = queue.asyncAfter(1, [&] { order.push_back("dropped"); });
    queue.asyncAfter(1, [&] { order.push_back("one"); });
    dropped.cancel();
    EXPECT_TRUE(dropped.isCancelled());
    test.advance(3);
    EXPECT_EQ(order, (std::vector<std::string>{"one", "two"}));
}

TEST(QueueTests, JobQueueStartsEachJobAfterThePreviousFinished) {
    TestMainLoop test;
    AsyncJobQueue queue;
    std::vector<std::string> log;
    auto job = [&](std::string name, double seconds) {
        // The name and the delay are copied because the job may start long after the call to job()
        // has returned.
        return [&log, &test, name, seconds]() -> Task<std::string> {
            log.push_back(name + " starts at " + std::to_string(int(test.now())));
            co_await sleepFor(seconds);
            co_return name;
        };
    };
    queue.add(job("first", 3));
    auto failing = queue.add([&]() -> Task<void> {
        log.push_back("failing starts at " + std::to_string(int(test.now())));
        throw std::runtime_error("job failed");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would be
        // thrown by the plain call and not kept in a task.
        co_return;
    });
    auto last = queue.add(job("last", 1));
    EXPECT_EQ(test.finish(last), "last");
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(log,
              (std::vector<std::string>{"first starts at 0", "failing starts at 3", "last starts at 3"}));
    // The jobs take 3, 0 and 1 seconds in turn. The failed one holds up nothing, so the last
    // starts at 3 and ends at 4.
    EXPECT_DOUBLE_EQ(test.now(), 4.0);
}

TEST(QueueTests, JobQueueCancelAllCancelsWaitingJobs) {
    TestMainLoop test;
    AsyncJobQueue queue;
    std::vector<bool> completed;
    for (int i = 0; i < 3; ++i) {
        queue.add([&]() -> Task<void> { completed.push_back(co_await trySleepFor(5)); });
    }
    test.advance(1);
    queue.cancelAll();
    // All three jobs have to report, so the two that were still waiting are started as well,
    // already cancelled, and their sleeps answer false.
    test.runUntil([&] { return completed.size() == 3; });
    EXPECT_EQ(completed, (std::vector<bool>{false, false, false}));
}

} // namespace
} // namespace host
