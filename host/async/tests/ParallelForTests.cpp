/*
 * Checks that parallelFor() calls a function once for each index and returns only when all calls
 * are done, even if one of them throws or the caller occupies the pool's only thread. The tests
 * read the results straight after the return, without waiting for anything else.
 */
#include "host/async/ParallelFor.hpp"
#include "host/async/WorkerPool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <stdexcept>
#include <vector>

namespace host {
namespace {

TEST(ParallelFor, RunsEveryIndexExactlyOnceBeforeReturning) {
    struct Case {
        std::size_t threads;
        std::size_t count;
    };
    // Covers no work at all, a single thread, fewer indices than threads (2 on 3) and far more
    // than threads (500 on 3).
    for (const Case& c : {Case{1, 0}, Case{1, 1}, Case{1, 9}, Case{3, 2}, Case{3, 7}, Case{3, 500}}) {
        WorkerPool pool(c.threads);
        // The counters are atomic so that an index run twice is counted properly. The plain vector
        // needs no lock because each index writes its own element.
        std::vector<std::atomic<int>> runs(c.count);
        std::vector<std::size_t> written(c.count, 0);
        parallelFor(
            c.count,
            [&](std::size_t i) {
                ++runs[i];
                written[i] = i * i;
            },
            pool);
        for (std::size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(runs[i], 1) << c.threads << " threads, " << c.count << " jobs, index " << i;
            EXPECT_EQ(written[i], i * i);
        }
    }
}

TEST(ParallelFor, RunsOnSeveralThreadsAtOnce) {
    WorkerPool pool(3);
    // Each of the two calls waits for the other: they only return when run at the same time.
    std::latch bothRunning(2);
    parallelFor(
        2, [&](std::size_t) { bothRunning.arrive_and_wait(); }, pool);
    // Getting here is the result: calls made one after the other would block at the latch for
    // good.
    SUCCEED();
}

TEST(ParallelFor, FinishesWhenCalledFromThePoolsOnlyThread) {
    WorkerPool pool(1);
    std::promise<int> total;
    auto done = total.get_future();
    // This job holds the only worker, so parallelFor() cannot wait for another thread to take the
    // indices.
    pool.execute([&] {
        std::atomic<int> sum = 0;
        parallelFor(
            50, [&](std::size_t i) { sum += static_cast<int>(i); }, pool);
        total.set_value(sum);
    });
    ASSERT_EQ(done.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(done.get(), 49 * 50 / 2);
}

TEST(ParallelFor, RethrowsTheErrorAfterEveryOtherIndexRan) {
    WorkerPool pool(2);
    std::atomic<int> ran = 0;
    EXPECT_THROW(parallelFor(
                     20,
                     [&](std::size_t i) {
                         // Counted before the throw, so index 3 is among the 20.
                         ++ran;
                         if (i == 3)
                             throw std::runtime_error("index 3");
                     },
                     pool),
                 std::runtime_error);
    EXPECT_EQ(ran, 20);
}

} // namespace
} // namespace host
