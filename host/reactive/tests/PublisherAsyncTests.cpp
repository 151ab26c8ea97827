/*
 * Runs the bridges from publishers to tasks on a TestMainLoop, with subjects as the sources. The
 * tests spawn a task, let the loop go idle so that the task reaches its wait, and only then send,
 * because a PassthroughSubject drops values that have no subscriber. The lambdas capture the
 * subject by copy, which still reaches the same subscriber list. Subscriber counts show whether a
 * finished or cancelled task let go of its subscription.
 */
#include "host/async/Spawn.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/reactive/CurrentValueSubject.hpp"
#include "host/reactive/PassthroughSubject.hpp"
#include "host/reactive/PublisherAsync.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace host {
namespace {

TEST(PublisherAsyncTests, AsyncAnswersTheFirstValue) {
    TestMainLoop test;
    PassthroughSubject<int> subject;
    auto handle = spawn([subject]() -> Task<int> { co_return co_await host::async(subject); });
    test.runUntilIdle();
    // first() passes on 5 and then a normal completion. The holder's gotValue flag keeps that
    // completion from resuming the continuation a second time.
    subject.send(5);
    subject.send(Completion::finished());
    test.runUntilIdle();
    EXPECT_EQ(handle.get(), 5);
    EXPECT_EQ(subject.subscriberCount(), 0u);
}

TEST(PublisherAsyncTests, AsyncThrowsTheFailureOrAMissingValue) {
    TestMainLoop test;
    PassthroughSubject<int> failing;
    PassthroughSubject<int> empty;
    auto failed = spawn([failing]() -> Task<int> { co_return co_await host::async(failing); });
    auto ended = spawn([empty]() -> Task<int> { co_return co_await host::async(empty); });
    test.runUntilIdle();
    failing.send(Completion::failed(std::make_exception_ptr(std::runtime_error("no texture"))));
    // No value came before this completion, so gotValue is still false and the task gets the
    // missing-value error.
    empty.send(Completion::finished());
    test.runUntilIdle();
    EXPECT_THROW(failed.get(), std::runtime_error);
    EXPECT_THROW(ended.get(), PublisherFinishedWithoutValueError);
}

TEST(PublisherAsyncTests, AsyncOnACurrentValueAnswersAtOnce) {
    TestMainLoop test;
    CurrentValueSubject<int> subject(9);
    // The 9 arrives while first() is still subscribing, before it has a subscription to cancel; it
    // cancels right afterwards, hence the count of 0 below.
    EXPECT_EQ(test.run([subject]() -> Task<int> { co_return co_await host::async(subject); }), 9);
    EXPECT_EQ(subject.subscriberCount(), 0u);
}

TEST(PublisherAsyncTests, StreamCarriesValuesUntilItsConsumerStops) {
    TestMainLoop test;
    PassthroughSubject<int> subject;
    std::vector<int> seen;
    auto reader = spawn([subject, &seen]() -> Task<void> {
        auto stream = asyncStream(subject);
        while (auto value = co_await stream.next()) {
            seen.push_back(*value);
        }
    });
    test.runUntilIdle();
    subject.send(1);
    subject.send(2);
    subject.send(Completion::finished()); // not observed: the stream stays open
    test.runUntilIdle();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(reader.isFinished());
    reader.cancel();
    test.runUntilIdle();
    EXPECT_TRUE(reader.isFinished());
}

TEST(PublisherAsyncTests, CancellingTheStreamEndsTheSubscription) {
    TestMainLoop test;
    PassthroughSubject<int> subject;
    auto reader = spawn([subject]() -> Task<int> {
        auto stream = asyncStream(subject);
        int count = 0;
        while (co_await stream.next()) {
            ++count;
        }
        co_return count;
    });
    test.runUntilIdle();
    EXPECT_EQ(subject.subscriberCount(), 1u);
    subject.send(1);
    test.runUntilIdle();
    reader.cancel();
    test.runUntilIdle();
    // Cancelling makes next() answer empty instead of throwing, so the loop ends and the count of
    // 1 is returned.
    EXPECT_EQ(reader.get(), 1);
    EXPECT_EQ(subject.subscriberCount(), 0u);
}

} // namespace
} // namespace host
