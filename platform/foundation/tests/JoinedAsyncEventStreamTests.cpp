/*
 * Exercises the ways streams of events are merged, mapped and made from publishers, with all tasks
 * run by a test loop whose time moves only when told to. Values enter through a producer, an
 * events stream or a subject, pass through the joined or mapped stream, and are collected by a
 * reading task in a shared Reader. Nothing is delivered until the loop runs, so tests send, run
 * the loop and then compare. Several tests also follow cancellation the other way, from the
 * reading task back to the source.
 */
#include "platform/foundation/AsyncEventsStream.hpp"
#include "platform/foundation/AsyncStreamAdapters.hpp"
#include "platform/foundation/JoinedAsyncEventStream.hpp"

#include "host/async/Sleep.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/reactive/PassthroughSubject.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using IntStream = host::AsyncStream<int>;

// Reads a stream until it ends (true) or the reading task is cancelled (false).
struct Reader {
    std::vector<int> received;
    bool ended = false;
};

// Takes the stream by reference but moves it out, so the caller's stream must not be read again
// afterwards.
template <class T> host::TaskHandle<void> read(host::AsyncStream<T>& stream, std::shared_ptr<Reader> reader) {
    // The lambda is not mutable, so its captures are const; going through a shared pointer still
    // allows next() to be called on the stream.
    auto owned = std::make_shared<host::AsyncStream<T>>(std::move(stream));
    return host::spawn([owned, reader]() -> host::Task<void> {
        while (auto value = co_await owned->next()) {
            reader->received.push_back(static_cast<int>(*value));
        }
        // The loop above stops both when the stream ends and when the task is cancelled, so the
        // cancellation flag is what tells the two apart.
        reader->ended = !host::isCancelled();
    });
}

TEST(JoinedAsyncEventStreamTests, EndsWhenTheFirstSourceEndsAndCancelsTheOthers) {
    host::TestMainLoop loop;
    auto [first, firstProducer] = IntStream::makeStream();
    auto [second, secondProducer] = IntStream::makeStream();
    bool secondCancelled = false;
    secondProducer.setOnTermination(
        [&](host::StreamTermination why) { secondCancelled = why == host::StreamTermination::cancelled; });
    std::vector<IntStream> sources;
    sources.push_back(std::move(first));
    sources.push_back(std::move(second));
    JoinedAsyncEventStream<int> joined(std::move(sources));
    auto reader = std::make_shared<Reader>();
    // The returned handle is dropped here and the reader still runs to its end, so dropping a
    // handle does not cancel the task.
    read(joined.events(), reader);
    loop.runUntilIdle();
    firstProducer.yield(1);
    // Running the loop between the two producers fixes the merged order as 1, 2; yielding to both
    // first would leave it to scheduling.
    loop.runUntilIdle();
    secondProducer.yield(2);
    loop.runUntilIdle();
    firstProducer.yield(3);
    // The 3 is still waiting when its source finishes, and it must arrive before the merged stream
    // ends.
    firstProducer.finish();
    loop.runUntilIdle();
    EXPECT_EQ(reader->received, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(reader->ended);
    EXPECT_TRUE(secondCancelled);
    EXPECT_EQ(secondProducer.yield(4), host::YieldResult::terminated);
}

TEST(JoinedAsyncEventStreamTests, EmptyJoinNeverEndsByItself) {
    host::TestMainLoop loop;
    JoinedAsyncEventStream<int> joined({});
    auto reader = std::make_shared<Reader>();
    auto task = read(joined.events(), reader);
    // No source exists that could end the join, so the reader is still waiting after 100 units of
    // time and only cancelling stops it.
    loop.advance(100);
    EXPECT_FALSE(task.isFinished());
    task.cancel();
    loop.runUntilIdle();
    EXPECT_TRUE(task.isFinished());
    EXPECT_FALSE(reader->ended);
}

TEST(JoinedAsyncEventStreamTests, CancellingTheMergedConsumerFreesTheEventsStream) {
    host::TestMainLoop loop;
    auto events = AsyncEventsStream<int>::create();
    std::vector<IntStream> sources;
    sources.push_back(events->events());
    JoinedAsyncEventStream<int> joined(std::move(sources));
    auto reader = std::make_shared<Reader>();
    auto task = read(joined.events(), reader);
    events->send(7);
    loop.runUntilIdle();
    EXPECT_EQ(reader->received, (std::vector<int>{7}));
    task.cancel();
    loop.runUntilIdle();
    // Cancelling the reader must reach through the join to its source, because an events stream
    // accepts one consumer at a time.
    EXPECT_FALSE(events->hasConsumer());
    auto again = events->events(); // would stop the program if the first consumer were still attached
    events->send(8);
    // With a consumer attached again, the event goes to that consumer and is not kept in the
    // buffer.
    EXPECT_EQ(events->bufferedEvents().size(), 0u);
}

TEST(JoinedAsyncEventStreamTests, MappedStreamEndsRightAfterTheLastElement) {
    host::TestMainLoop loop;
    auto [source, producer] = IntStream::makeStream();
    // Both values and the end are in place before anything reads, so this also relies on the
    // source keeping them.
    producer.yield(1);
    producer.yield(2);
    producer.finish();
    auto doubled = map(std::move(source), [](int value) { return value * 2; });
    auto reader = std::make_shared<Reader>();
    read(doubled, reader);
    loop.runUntilIdle();
    EXPECT_EQ(reader->received, (std::vector<int>{2, 4}));
    EXPECT_TRUE(reader->ended);
}

TEST(JoinedAsyncEventStreamTests, AsyncTransformHandlesElementsOneAtATimeInOrder) {
    host::TestMainLoop loop;
    auto [source, producer] = IntStream::makeStream();
    for (int value : {3, 1, 2}) {
        producer.yield(value);
    }
    producer.finish();
    auto delayed = map(std::move(source), [](int value) -> host::Task<std::string> {
        // Each element sleeps for its own value, so handling them side by side would deliver 10
        // first, at time 1. One at a time the delays add up: 30 at 3, 10 at 3 + 1 = 4 and 20 at 4
        // + 2 = 6.
        co_await host::sleepFor(value);
        co_return std::to_string(value * 10);
    });
    std::vector<std::pair<std::string, double>> seen;
    auto reader = host::spawn([&seen, &loop,
                               stream = std::make_shared<host::AsyncStream<std::string>>(
                                   std::move(delayed))]() -> host::Task<void> {
        while (auto value = co_await stream->next()) {
            seen.emplace_back(*value, loop.now());
        }
    });
    loop.finish(reader);
    const std::vector<std::pair<std::string, double>> expected{{"30", 3}, {"10", 4}, {"20", 6}};
    EXPECT_EQ(seen, expected);
}

TEST(JoinedAsyncEventStreamTests, CancellingTheMappedStreamDiscardsItsSource) {
    host::TestMainLoop loop;
    auto [source, producer] = IntStream::makeStream();
    bool sourceCancelled = false;
    producer.setOnTermination(
        [&](host::StreamTermination why) { sourceCancelled = why == host::StreamTermination::cancelled; });
    auto mapped = map(std::move(source), [](int value) { return value + 1; });
    auto reader = std::make_shared<Reader>();
    auto task = read(mapped, reader);
    producer.yield(1);
    loop.runUntilIdle();
    task.cancel();
    loop.runUntilIdle();
    EXPECT_EQ(reader->received, (std::vector<int>{2}));
    // The cancelled task was reading the mapped stream, yet the source's producer is the one that
    // learns of it.
    EXPECT_TRUE(sourceCancelled);
}

TEST(JoinedAsyncEventStreamTests, PublisherAdaptersAreAvailableHere) {
    host::TestMainLoop loop;
    host::PassthroughSubject<int> subject;
    // The lambda holds a copy of the subject and receives what is sent through the original, so
    // copies share their subscribers.
    auto first = host::spawn([subject]() -> host::Task<int> { co_return co_await platform::async(subject); });
    auto stream = platform::asyncStream(subject);
    auto reader = std::make_shared<Reader>();
    auto task = read(stream, reader);
    // Lets both tasks start waiting before anything is sent; the single-value task then takes 5
    // and is done, while the stream goes on to 6.
    loop.runUntilIdle();
    subject.send(5);
    subject.send(6);
    loop.runUntilIdle();
    EXPECT_EQ(first.get(), 5);
    EXPECT_EQ(reader->received, (std::vector<int>{5, 6}));
    task.cancel();
    loop.runUntilIdle();
}

} // namespace
} // namespace platform
