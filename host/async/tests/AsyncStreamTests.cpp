/*
 * Checks the two halves of AsyncStream: a continuation that yields, finishes and reports
 * termination, and a stream that a coroutine reads with next(). Several tests spawn drain() as the
 * reader on a TestMainLoop, so what the producer does reaches the reader only when the loop runs
 * again. The termination handler is the usual probe: it tells whether the stream ended by finish
 * or by cancellation.
 */
#include "host/async/AsyncStream.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"
#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace host {
namespace {

// Reads a stream to its end, recording what arrived.
Task<std::vector<int>> drain(AsyncStream<int> stream) {
    std::vector<int> seen;
    // The condition tests the optional, not the element, so a yielded 0 does not end the loop. A
    // cancelled stream ends it like a finished one, without an exception.
    while (auto value = co_await stream.next()) {
        seen.push_back(*value);
    }
    co_return seen;
}

TEST(AsyncStreamTests, DeliversBufferedThenLaterElementsThenTheEnd) {
    TestMainLoop test;
    // A list instead of a single value, so that a second call of the handler would show in the
    // size check at the end.
    std::vector<StreamTermination> terminations;
    std::optional<AsyncStream<int>::Continuation> producer;
    AsyncStream<int> stream([&](AsyncStream<int>::Continuation continuation) {
        continuation.setOnTermination([&](StreamTermination why) { terminations.push_back(why); });
        continuation.yield(1);
        continuation.yield(2);
        producer = continuation;
    });
    auto reader = spawn(drain(std::move(stream)));
    test.runUntilIdle();
    // The reader has taken 1 and 2 by now and waits in next(), so 3 comes after the buffered part.
    EXPECT_EQ(producer->yield(3), YieldResult::enqueued);
    producer->finish();
    EXPECT_EQ(terminations, (std::vector<StreamTermination>{StreamTermination::finished}))
        << "the handler runs at finish, before the consumer has read the rest";
    // finish() still lets the 3 through but refuses the 4, which is why the reader ends with 1, 2,
    // 3.
    EXPECT_EQ(producer->yield(4), YieldResult::terminated);
    test.runUntilIdle();
    EXPECT_EQ(reader.get(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(terminations.size(), 1u);
}

TEST(AsyncStreamTests, CancellingTheConsumerTerminatesOnceAndDropsTheBuffer) {
    TestMainLoop test;
    auto [stream, producer] = AsyncStream<int>::makeStream();
    int cancelledCount = 0;
    producer.setOnTermination(
        [&](StreamTermination why) { cancelledCount += why == StreamTermination::cancelled; });
    auto reader = spawn(drain(std::move(stream)));
    test.runUntilIdle();
    // The waiting reader does not run inside yield(). The cancel comes before the next pass of the
    // loop, so even this element never reaches it.
    producer.yield(1);
    reader.cancel();
    producer.yield(2);
    test.runUntilIdle();
    EXPECT_EQ(cancelledCount, 1);
    EXPECT_TRUE(reader.get().empty()) << "elements not yet read are lost with a cancelled stream";
    EXPECT_EQ(producer.yield(3), YieldResult::terminated);
    // Finishing a stream that was already cancelled must not run the handler again, so the count
    // stays at 1.
    producer.finish();
    EXPECT_EQ(cancelledCount, 1);
}

TEST(AsyncStreamTests, DiscardingTheStreamTerminatesIt) {
    TestMainLoop test;
    std::optional<StreamTermination> why;
    // Only the producer leaves this lambda. The stream dies at the closing brace, and the handler
    // has set why before the next line compares it.
    auto continuation = [&] {
        auto [stream, producer] = AsyncStream<int>::makeStream();
        producer.setOnTermination([&](StreamTermination reason) { why = reason; });
        return producer;
    }();
    EXPECT_EQ(why, StreamTermination::cancelled);
    EXPECT_EQ(continuation.yield(1), YieldResult::terminated);
}

TEST(AsyncStreamTests, HandlerInstalledAfterTerminationRunsAtOnce) {
    auto [stream, producer] = AsyncStream<int>::makeStream();
    producer.finish();
    std::optional<StreamTermination> why;
    // No loop is run in this test, so the handler has to be called inside setOnTermination()
    // itself.
    producer.setOnTermination([&](StreamTermination reason) { why = reason; });
    EXPECT_EQ(why, StreamTermination::finished);
}

TEST(AsyncStreamTests, ProducerOnAnotherThreadKeepsOrder) {
    TestMainLoop test;
    auto [stream, producer] = AsyncStream<int>::makeStream();
    auto reader = spawn(drain(std::move(stream)));
    // The thread gets its own copy of the continuation.
    std::thread thread([producer = producer] {
        for (int i = 0; i < 500; ++i) {
            producer.yield(i);
        }
        producer.finish();
    });
    const bool finished = test.loop().runUntil([&] { return reader.isFinished(); });
    // Joined before the assertion, because ASSERT_TRUE returns on failure and destroying a
    // joinable std::thread ends the program.
    thread.join();
    ASSERT_TRUE(finished);
    const auto seen = reader.get();
    ASSERT_EQ(seen.size(), 500u);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    }
}

TEST(AsyncStreamTests, SuspendedConsumerIsDestroyedWithTheLoopWithoutLeaks) {
    std::weak_ptr<int> watch;
    {
        TestMainLoop test;
        auto [stream, producer] = AsyncStream<int>::makeStream();
        auto witness = std::make_shared<int>(1);
        watch = witness;
        // The handler holds the producer: the stream keeps a cycle until it terminates.
        producer.setOnTermination([producer = producer, witness](StreamTermination) {});
        spawn(drain(std::move(stream)));
        test.runUntilIdle();
    }
    // The handler's copy of the witness goes only when the suspended reader is destroyed with the
    // loop, which ends its stream.
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace host
