/*
 * Checks the way between the main loop and other threads. runOnWorker() takes a function off the
 * loop and brings its result or exception back, RunOn::workerPool runs a whole task off the loop,
 * runOnMainLoop() makes a short visit in the other direction, and ExternalWork lets a plain thread
 * post back. The tests drive the loop themselves, so the thread id noted at their start is the
 * loop's.
 */
#include "host/async/RunOnWorker.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"
#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace host {
namespace {

TEST(WorkerTests, WorkerResultComesBackOnTheMainLoop) {
    TestMainLoop test;
    const auto loopThread = std::this_thread::get_id();
    struct Outcome {
        long sum = 0;
        bool computedElsewhere = false;
        bool resumedOnLoop = false;
    };
    auto outcome = test.run([loopThread]() -> Task<Outcome> {
        std::vector<long> numbers(1000);
        std::iota(numbers.begin(), numbers.end(), 1);
        Outcome result;
        // Bound to a name first: see the README's note on lambdas inside co_await.
        auto sum = [numbers, loopThread, &result] {
            result.computedElsewhere = std::this_thread::get_id() != loopThread;
            return std::accumulate(numbers.begin(), numbers.end(), 0L);
        };
        result.sum = co_await runOnWorker(std::move(sum));
        result.resumedOnLoop = std::this_thread::get_id() == loopThread;
        co_return result;
    });
    // The numbers run from 1 to 1000, so the sum is 1000 * 1001 / 2 = 500500.
    EXPECT_EQ(outcome.sum, 500500);
    EXPECT_TRUE(outcome.computedElsewhere);
    EXPECT_TRUE(outcome.resumedOnLoop);
}

TEST(WorkerTests, WorkerExceptionIsRethrownInTheTask) {
    TestMainLoop test;
    auto handle = spawn(
        []() -> Task<void> { co_await runOnWorker([] { throw std::runtime_error("worker failed"); }); });
    // finish() waits for the task and also rethrows its error.
    EXPECT_THROW(test.finish(handle), std::runtime_error);
}

TEST(WorkerTests, TaskOnTheWorkerPoolRunsOffTheLoopAndCanSleep) {
    TestMainLoop test;
    const auto loopThread = std::this_thread::get_id();
    auto offLoop = test.run(
        [loopThread]() -> Task<bool> {
            // The sleep goes by the test clock even for a task off the loop, and the task is still
            // off the loop when it wakes.
            co_await sleepFor(2);
            co_return std::this_thread::get_id() != loopThread;
        },
        RunOn::workerPool);
    EXPECT_TRUE(offLoop);
    EXPECT_DOUBLE_EQ(test.now(), 2.0);
}

TEST(WorkerTests, ManyParallelJobsAllComeBack) {
    TestMainLoop test;
    std::vector<TaskHandle<int>> handles;
    for (int i = 0; i < 32; ++i) {
        handles.push_back(
            spawn([i]() -> Task<int> { co_return co_await runOnWorker([i] { return i * i; }); }));
    }
    ASSERT_TRUE(test.runUntil([&] {
        for (auto& handle : handles) {
            if (!handle.isFinished()) {
                return false;
            }
        }
        return true;
    }));
    // The jobs may finish in any order, so each result is checked through its own handle: number 5
    // must give 25.
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(handles[static_cast<std::size_t>(i)].get(), i * i);
    }
}

} // namespace
} // namespace host

namespace host {
namespace {

TEST(WorkerTests, WorkerTaskHopsToTheMainLoopAndBack) {
    TestMainLoop test;
    const auto loopThread = std::this_thread::get_id();
    // Holds nothing but a copied id, so it can be called on any thread.
    auto onLoop = [loopThread] {
        return std::this_thread::get_id() == loopThread;
    };
    auto hops = test.run(
        [onLoop]() -> Task<std::vector<bool>> {
            std::vector<bool> seen;
            seen.push_back(onLoop());
            // Only the function passed in runs on the loop; the task itself goes on off the loop,
            // as the next entry shows.
            seen.push_back(co_await runOnMainLoop(onLoop));
            seen.push_back(onLoop());
            co_return seen;
        },
        RunOn::workerPool);
    EXPECT_EQ(hops, (std::vector<bool>{false, true, false}));
}

} // namespace
} // namespace host

namespace host {
namespace {

// A worker that finishes after its loop was destroyed (a test torn down mid-load) must not reach
// the dead loop: its result is dropped on the worker, and a live loop still gets it.
TEST(WorkerTests, OutsideWorkPostsBackOnlyWhileItsLoopLives) {
    // Held by pointer so that the test can destroy the loop halfway through.
    auto loop = std::make_unique<MainLoop>();
    auto work = std::make_shared<ExternalWork>(loop->beginExternalWork());
    bool ran = false;
    // post() only queues the job. The flag is set by runUntilIdle() on this thread, after the
    // join, so a plain bool will do.
    std::thread([work, &ran] { EXPECT_TRUE(work->post([&ran] { ran = true; })); }).join();
    loop->runUntilIdle();
    EXPECT_TRUE(ran);

    // Taken while the loop is alive and kept beyond its end, which is the case tested next.
    auto late = std::make_shared<ExternalWork>(loop->beginExternalWork());
    loop.reset();
    // The first half left the flag true, so it is cleared for the last check to mean anything.
    ran = false;
    std::thread([late, &ran] { EXPECT_FALSE(late->post([&ran] { ran = true; })); }).join();
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace host
