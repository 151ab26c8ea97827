/*
 * Checks the bridge from callbacks to coroutines: withCheckedContinuation() passes a continuation
 * to a body, and the await ends with the value or error the continuation is given. A resume that
 * comes after the body, or from another thread, lets the task go on when the loop next runs. The
 * name passed first appears in the log if the continuation is resumed twice or dropped unresumed.
 */
#include "host/async/CheckedContinuation.hpp"
#include "host/async/Spawn.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

namespace host {
namespace {

TEST(ContinuationTests, ResumesWithAValueLaterOnTheLoop) {
    TestMainLoop test;
    // Keeps a copy alive after the body has returned; a continuation dropped without being resumed
    // is logged as leaked.
    std::optional<CheckedContinuation<int>> saved;
    auto handle = spawn([&]() -> Task<int> {
        co_return co_await withCheckedContinuation<int>(
            "answer()", [&](CheckedContinuation<int> continuation) { saved = continuation; });
    });
    test.runUntilIdle();
    ASSERT_TRUE(saved.has_value());
    saved->resume(42);
    EXPECT_FALSE(handle.isFinished()) << "resuming never runs the task inside the call";
    test.runUntilIdle();
    EXPECT_EQ(handle.get(), 42);
}

TEST(ContinuationTests, ResumingTwiceIsLoggedAndIgnored) {
    // Declared before the loop and so destroyed after it, which means messages logged while the
    // loop is torn down are captured too.
    ScopedLogCapture log;
    TestMainLoop test;
    int value = test.run([]() -> Task<int> {
        co_return co_await withCheckedContinuation<int>("twice()", [](CheckedContinuation<int> continuation) {
            continuation.resume(1);
            continuation.resume(2);
            // The first resume wins against an error as well: run() returns 1 and does not throw.
            continuation.resumeThrowing(std::runtime_error("late"));
        });
    });
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(log.contains("twice() tried to resume its continuation more than once"));
    bool faultLogged = false;
    // contains() is given only the text, so the level has to be looked up in the records.
    for (const auto& record : log.sink().records()) {
        faultLogged = faultLogged || record.level == LogLevel::fault;
    }
    EXPECT_TRUE(faultLogged);
}

TEST(ContinuationTests, ResumeThrowingRethrowsInTheTask) {
    TestMainLoop test;
    auto handle = spawn([]() -> Task<void> {
        co_await withCheckedContinuation<void>("fail()", [](CheckedContinuation<void> continuation) {
            // The error is handed over while the body is still running, yet it surfaces at the
            // await and from there in handle.get().
            continuation.resumeThrowing(std::runtime_error("refused"));
        });
    });
    test.runUntilIdle();
    EXPECT_THROW(handle.get(), std::runtime_error);
}

TEST(ContinuationTests, BodyThatThrowsWithoutResumingThrowsAtTheAwait) {
    TestMainLoop test;
    auto handle = spawn([]() -> Task<void> {
        // An exception that leaves the body counts as the outcome of the await, so the task does
        // not stay suspended for good.
        co_await withCheckedContinuation<void>(
            "broken()", [](CheckedContinuation<void>) { throw std::runtime_error("body failed"); });
    });
    test.runUntilIdle();
    EXPECT_THROW(handle.get(), std::runtime_error);
}

TEST(ContinuationTests, ResumeFromAnotherThreadComesBackOnTheLoop) {
    TestMainLoop test;
    const auto loopThread = std::this_thread::get_id();
    std::thread resumer;
    auto handle = spawn([&]() -> Task<bool> {
        co_await withCheckedContinuation<void>("threaded()", [&](CheckedContinuation<void> continuation) {
            // The thread holds its own copy of the continuation, since the body may return before
            // resume() is called.
            resumer = std::thread([continuation] { continuation.resume(); });
        });
        co_return std::this_thread::get_id() == loopThread;
    });
    const bool finished = test.loop().runUntil([&] { return handle.isFinished(); });
    // The thread is started only once the body runs, so there may be none to join. The join comes
    // before the assertion, whose early return would destroy a joinable thread and end the
    // program.
    if (resumer.joinable()) {
        resumer.join();
    }
    ASSERT_TRUE(finished);
    EXPECT_TRUE(handle.get());
}

TEST(ContinuationTests, DroppingAnUnresumedContinuationIsLogged) {
    ScopedLogCapture log;
    TestMainLoop test;
    spawn([]() -> Task<void> {
        // The body neither resumes the continuation nor keeps a copy, so nothing is left that
        // could wake this task.
        co_await withCheckedContinuation<void>("forgotten()", [](CheckedContinuation<void>) {});
    });
    test.runUntilIdle();
    EXPECT_TRUE(log.contains("forgotten() leaked its continuation without resuming it"));
}

} // namespace
} // namespace host
