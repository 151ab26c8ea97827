/*
 * Checks the loop under the async code: jobs run on a later pass in posting order, timers run by
 * due time, posts from other threads call a wake handler, and a scope makes a loop the current
 * one. Most tests use a TestMainLoop, whose clock the test moves by hand, so times can be compared
 * exactly. The jobs run on the test's own thread, when it calls runOnce(), runUntilIdle() or
 * advance().
 */
#include "host/async/MainLoop.hpp"
#include "host/async/MainLoopWake.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace host {
namespace {

TEST(MainLoopTests, PostsFromOtherThreadsCallTheWakeHandlerAndThoseOfTheLoopDoNot) {
    TestMainLoop test;
    // Atomic because the handler is also called for posts made on other threads.
    std::atomic<int> wakes{0};
    setWakeHandler(test.loop(), [&] { ++wakes; });
    test.loop().post([] {});
    test.loop().postAfter(1, [] {});
    EXPECT_EQ(wakes.load(), 0);
    std::thread worker([&] {
        test.loop().post([] {});
        test.loop().postAfter(1, [] {});
    });
    worker.join();
    // The loop has not run since the posts, so the handler was called by post() and postAfter()
    // themselves.
    EXPECT_EQ(wakes.load(), 2);
    setWakeHandler(test.loop(), nullptr);
    std::thread later([&] { test.loop().post([] {}); });
    later.join();
    EXPECT_EQ(wakes.load(), 2);
}

TEST(MainLoopTests, PostedJobsRunLaterInPostingOrder) {
    TestMainLoop test;
    std::vector<int> order;
    test.loop().post([&] {
        order.push_back(1);
        test.loop().post([&] { order.push_back(3); });
    });
    test.loop().post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty()) << "post never runs the job inside the call";
    // Counts the jobs of this pass only: 1 and 2 run, and the 3 that was queued meanwhile is left
    // for later.
    EXPECT_EQ(test.loop().runOnce(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "a job posted by a job waits for the next pass";
    test.runUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainLoopTests, TimersFireInDueOrderAtTheirOwnTime) {
    TestMainLoop test;
    std::vector<std::pair<std::string, double>> fired;
    auto record = [&](std::string name) {
        // The name is copied into the job, because the parameter of record is gone by the time the
        // timer fires.
        return [&, name] {
            fired.emplace_back(name, test.now());
        };
    };
    test.loop().postAfter(3, record("c"));
    test.loop().postAfter(1, record("a"));
    test.loop().postAfter(2, record("b1"));
    test.loop().postAfter(2, record("b2"));
    test.advance(1.5);
    ASSERT_EQ(fired.size(), 1u);
    // Moves the clock from 1.5 to 11.5, but each job still sees its own due time: b1 and b2 record
    // 2, not 11.5. Timers due at the same time keep their posting order.
    test.advance(10);
    const std::vector<std::pair<std::string, double>> expected{{"a", 1}, {"b1", 2}, {"b2", 2}, {"c", 3}};
    EXPECT_EQ(fired, expected);
    EXPECT_DOUBLE_EQ(test.now(), 11.5);
}

TEST(MainLoopTests, TimerPostedByATimerDuringAdvanceRunsInTheSameAdvance) {
    TestMainLoop test;
    std::vector<double> fired;
    test.loop().postAfter(1, [&] {
        fired.push_back(test.now());
        // The delay counts from the outer timer's time, not from the end of the advance: 1 + 1 =
        // 2, which still lies within the 5.
        test.loop().postAfter(1, [&] { fired.push_back(test.now()); });
    });
    test.advance(5);
    EXPECT_EQ(fired, (std::vector<double>{1, 2}));
}

TEST(MainLoopTests, CancelledTimerNeverRuns) {
    TestMainLoop test;
    bool ran = false;
    auto timer = test.loop().postAfter(1, [&] { ran = true; });
    EXPECT_TRUE(timer.isPending());
    timer.cancel();
    EXPECT_FALSE(timer.isPending());
    test.advance(2);
    EXPECT_FALSE(ran);
    timer.cancel(); // harmless after the fact
}

TEST(MainLoopTests, PostsFromOtherThreadsArriveInOrderPerThread) {
    TestMainLoop test;
    std::vector<int> seen;
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) {
            test.loop().post([&seen, i] { seen.push_back(i); });
        }
    });
    // The jobs run only after the join and on this thread, so seen needs no lock.
    producer.join();
    test.runUntilIdle();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    }
}

TEST(MainLoopTests, ScopeInstallsTheCurrentLoop) {
    EXPECT_EQ(MainLoop::currentOrNull(), nullptr);
    {
        TestMainLoop test;
        EXPECT_EQ(&MainLoop::current(), &test.loop());
    }
    EXPECT_EQ(MainLoop::currentOrNull(), nullptr);
    // Without a loop in scope, current() throws where currentOrNull() answers null.
    EXPECT_THROW(MainLoop::current(), std::logic_error);
}

TEST(MainLoopTests, AdvanceNeedsAManualClock) {
    // A loop built directly, without TestMainLoop, has no clock that can be moved by hand.
    MainLoop loop;
    EXPECT_THROW(loop.advance(1), std::logic_error);
}

} // namespace
} // namespace host

namespace host {
namespace {

TEST(MainLoopTests, AThrowingJobIsLoggedAndTheOthersStillRun) {
    ScopedLogCapture log;
    TestMainLoop test;
    std::vector<int> ran;
    // Posted first, so that the second job would be lost if the exception broke off the run.
    test.loop().post([] { throw std::runtime_error("bad job"); });
    test.loop().post([&] { ran.push_back(2); });
    test.runUntilIdle();
    EXPECT_EQ(ran, (std::vector<int>{2}));
    EXPECT_TRUE(log.contains("bad job"));
}

} // namespace
} // namespace host
