/*
 * Checks how AsyncEventsStream hands events to one consumer at a time and buffers them while none
 * is attached. The tests attach a coroutine through consume, send events, and run the loop so that
 * the coroutine can drain its stream. Attaching takes over what was buffered, unless a finish is
 * among it, in which case the buffer stays for later consumers. A test that leaves a stream open
 * cancels its task and runs the loop again before it returns.
 */
#include "platform/foundation/AsyncEventsStream.hpp"

#include "host/async/Cancellation.hpp"
#include "host/async/Spawn.hpp"
#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using Events = AsyncEventsStream<std::string>;

// What one consumer saw: the events in order, and whether its stream ended.
struct Consumer {
    std::vector<std::string> received;
    bool ended = false;
};

// The caller evaluates events() for the argument, so the stream is attached before the coroutine
// reads anything. The shared pointer keeps the stream alive for as long as the coroutine's lambda
// holds it.
host::TaskHandle<void> consume(Events::Stream stream, std::shared_ptr<Consumer> consumer) {
    auto shared = std::make_shared<Events::Stream>(std::move(stream));
    return host::spawn([shared, consumer]() -> host::Task<void> {
        while (auto event = co_await shared->next()) {
            consumer->received.push_back(*event);
        }
        // next() gives nothing both after a finish and after a cancellation, so the cancellation
        // check is what lets ended mean a real finish.
        consumer->ended = !host::isCancelled();
    });
}

TEST(AsyncEventsStreamTests, BufferedEventsReachTheFirstConsumerBeforeLaterOnes) {
    host::TestMainLoop loop;
    auto stream = Events::create();
    stream->send("a");
    stream->send("b");
    stream->send("c");
    EXPECT_EQ(stream->bufferedEvents().size(), 3u);
    auto consumer = std::make_shared<Consumer>();
    auto task = consume(stream->events(), consumer);
    EXPECT_TRUE(stream->bufferedEvents().empty()) << "attaching empties the buffer";
    stream->send("d");
    EXPECT_TRUE(stream->bufferedEvents().empty()) << "events sent while attached are not buffered";
    loop.runUntilIdle();
    EXPECT_EQ(consumer->received, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(consumer->ended);
    // Without a finish the consumer would wait in next() for good, so it is cancelled and the loop
    // runs once more to let it end.
    task.cancel();
    loop.runUntilIdle();
}

TEST(AsyncEventsStreamTests, SecondConcurrentConsumerStopsTheProgram) {
    // The threadsafe style runs the test binary anew for the child process instead of continuing
    // from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Neither stream is read. Calling events() again while the first stream is still held is
    // enough to stop the program.
    EXPECT_DEATH(
        {
            host::TestMainLoop loop;
            auto stream = Events::create();
            auto first = stream->events();
            auto second = stream->events();
        },
        "some other code are already operating on the stream and there can only be one at a time");
}

TEST(AsyncEventsStreamTests, CancelledConsumerFreesTheStreamForTheNext) {
    host::TestMainLoop loop;
    auto stream = Events::create();
    auto first = std::make_shared<Consumer>();
    auto task = consume(stream->events(), first);
    stream->send("one");
    loop.runUntilIdle();
    task.cancel();
    // The cancelled coroutine gets a chance to unwind and let go of its stream before the check.
    loop.runUntilIdle();
    EXPECT_FALSE(stream->hasConsumer());
    // Sent between two consumers, this event is buffered and goes to the second one alone.
    stream->send("two");
    EXPECT_EQ(stream->bufferedEvents().size(), 1u);
    auto second = std::make_shared<Consumer>();
    auto next = consume(stream->events(), second);
    loop.runUntilIdle();
    EXPECT_EQ(first->received, (std::vector<std::string>{"one"}));
    EXPECT_EQ(second->received, (std::vector<std::string>{"two"}));
    next.cancel();
    loop.runUntilIdle();
}

TEST(AsyncEventsStreamTests, FinishWhileAttachedEndsAfterPushedEventsAndDetaches) {
    host::TestMainLoop loop;
    auto stream = Events::create();
    auto first = std::make_shared<Consumer>();
    consume(stream->events(), first);
    stream->send("x");
    stream->send("y");
    // Finishing detaches at once, before the consumer has run. "x" and "y" still reach it, while
    // "after" is buffered for the next consumer.
    stream->finish();
    EXPECT_FALSE(stream->hasConsumer());
    EXPECT_TRUE(stream->bufferedEvents().empty());
    stream->send("after");
    loop.runUntilIdle();
    EXPECT_EQ(first->received, (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(first->ended);

    auto second = std::make_shared<Consumer>();
    auto task = consume(stream->events(), second);
    loop.runUntilIdle();
    EXPECT_EQ(second->received, (std::vector<std::string>{"after"}));
    task.cancel();
    loop.runUntilIdle();
}

TEST(AsyncEventsStreamTests, BufferedFinishIsReplayedToEveryLaterConsumer) {
    host::TestMainLoop loop;
    auto stream = Events::create();
    stream->send("1");
    stream->send("2");
    // With no consumer attached, the finish is buffered like an event. The buffer then holds "1",
    // "2", the finish and "lost", and each replay stops at the finish, so "lost" is kept but not
    // delivered.
    stream->finish();
    stream->send("lost");
    for (int round = 0; round < 2; ++round) {
        auto consumer = std::make_shared<Consumer>();
        consume(stream->events(), consumer);
        loop.runUntilIdle();
        EXPECT_EQ(consumer->received, (std::vector<std::string>{"1", "2"})) << "round " << round;
        EXPECT_TRUE(consumer->ended);
        EXPECT_FALSE(stream->hasConsumer());
        EXPECT_EQ(stream->bufferedEvents().size(), 4u) << "a buffered finish keeps the whole buffer";
    }
    EXPECT_TRUE(stream->bufferedEvents()[2].isFinish());
}

TEST(AsyncEventsStreamTests, DestroyingTheObjectLeavesTheConsumerOpenUntilCancelled) {
    host::TestMainLoop loop;
    auto stream = Events::create();
    auto consumer = std::make_shared<Consumer>();
    auto task = consume(stream->events(), consumer);
    stream->send("last");
    // What was already sent still arrives, but destroying the object is no finish, so the task
    // waits on until it is cancelled.
    stream.reset();
    loop.advance(10);
    EXPECT_EQ(consumer->received, (std::vector<std::string>{"last"}));
    EXPECT_FALSE(task.isFinished()) << "the stream stays open without its object";
    task.cancel();
    loop.runUntilIdle();
    EXPECT_TRUE(task.isFinished());
    EXPECT_FALSE(consumer->ended);
}

} // namespace
} // namespace platform
