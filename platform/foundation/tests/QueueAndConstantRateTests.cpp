/*
 * Tests a first-in, first-out queue that also publishes what is put into it, and an operator that
 * spaces out the values of a publisher. The rate tests share a manual clock and a loop, so a send
 * is followed by running or advancing the loop, and each delivery is recorded with the time at
 * which it came out. The rate is the least time between two deliveries: a value goes out at once
 * if no timer runs, and otherwise waits in order for a tick.
 */
#include "platform/foundation/ConstantRate.hpp"
#include "platform/foundation/Queue.hpp"

#include "host/reactive/PassthroughSubject.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(Queue, KeepsOrderAndAnswersNothingWhenEmpty) {
    platform::Queue<int> queue;
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.dequeue(), std::nullopt);
    EXPECT_EQ(queue.first(), std::nullopt);
    EXPECT_EQ(queue.last(), std::nullopt);

    queue.enqueue(1);
    queue.enqueue(2);
    queue.enqueue(3);
    EXPECT_EQ(queue.first(), 1);
    EXPECT_EQ(queue.last(), 3);
    EXPECT_EQ(queue.dequeue(), 1);
    EXPECT_EQ(queue.dequeue(), 2);
    EXPECT_EQ(queue.dequeue(), 3);
    EXPECT_TRUE(queue.isEmpty());
}

TEST(Queue, PublishesEveryElementAtItsEnqueueEvenIfDequeuedBeforeItIsRead) {
    platform::Queue<int> queue;
    std::vector<int> seen;
    // Publishing happens as part of enqueue, so a subscriber gets 7 even though it is taken out of
    // the queue right after.
    auto subscription = queue.queue().sink([&](const int& value) { seen.push_back(value); });
    queue.enqueue(7);
    EXPECT_EQ(queue.dequeue(), 7);
    queue.enqueue(8);
    EXPECT_EQ(seen, (std::vector<int>{7, 8}));
}

class ConstantRateTest : public ::testing::Test {
protected:
    // Must stay declared before the loop, since members are initialised in declaration order and
    // the loop is built from this clock.
    std::shared_ptr<host::ManualClock> clock_ = std::make_shared<host::ManualClock>();
    host::MainLoop loop_{clock_};
    host::PassthroughSubject<int> upstream_;
    std::vector<std::pair<int, double>> delivered_;

    host::AnyCancellable subscribe(double rate) {
        return platform::constantRate(upstream_.eraseToAnyPublisher(), rate, loop_)
            .sink([this](const int& value) { delivered_.emplace_back(value, clock_->now()); });
    }
};

TEST_F(ConstantRateTest, ASingleValueGoesOutAtOnce) {
    auto subscription = subscribe(1.0);
    // Moves off time zero, so the result shows that an idle timer delivers on arrival and not on a
    // grid counted from the subscription.
    loop_.advance(0.25);
    upstream_.send(1);
    loop_.runUntilIdle();
    ASSERT_EQ(delivered_.size(), 1u);
    EXPECT_DOUBLE_EQ(delivered_[0].second, 0.25);
}

TEST_F(ConstantRateTest, ABurstIsSpreadOnePerRateInArrivalOrder) {
    auto subscription = subscribe(0.5);
    for (int value = 1; value <= 5; ++value) {
        upstream_.send(value);
    }
    // Runs past the last delivery: with 0.5 between values the fifth leaves at 4 * 0.5 = 2.0.
    loop_.advance(3.0);
    const std::vector<std::pair<int, double>> expected = {{1, 0.0}, {2, 0.5}, {3, 1.0}, {4, 1.5}, {5, 2.0}};
    EXPECT_EQ(delivered_, expected);
}

TEST_F(ConstantRateTest, AValueWaitsForTheRunningTimerButNotForAStoppedOne) {
    auto subscription = subscribe(1.0);
    upstream_.send(1); // out at 0
    loop_.advance(0.3);
    upstream_.send(2);  // the timer still runs: waits for the tick at 1
    loop_.advance(1.0); // tick at 1 delivers 2; tick at 2 (not reached) would find nothing
    loop_.advance(1.5); // at 2 the empty tick stops the timer
    upstream_.send(3);  // at 2.8: the timer is idle, so out at once
    loop_.runUntilIdle();
    const std::vector<std::pair<int, double>> expected = {{1, 0.0}, {2, 1.0}, {3, 2.8}};
    EXPECT_EQ(delivered_, expected);
}

TEST_F(ConstantRateTest, CompletionDropsWhatIsBufferedAndIsNotPassedOn) {
    bool completed = false;
    auto subscription =
        platform::constantRate(upstream_.eraseToAnyPublisher(), 1.0, loop_)
            .sink([&](const host::Completion&) { completed = true; },
                  [this](const int& value) { delivered_.emplace_back(value, clock_->now()); });
    upstream_.send(1);
    upstream_.send(2);
    // Lets 1 go out and leaves 2 buffered for the tick at 1, so the completion arrives while
    // something is still waiting.
    loop_.runUntilIdle();
    upstream_.send(host::Completion::finished());
    // Well past the tick that would have delivered 2.
    loop_.advance(5.0);
    ASSERT_EQ(delivered_.size(), 1u);
    EXPECT_FALSE(completed);
}

TEST_F(ConstantRateTest, CancellingStopsDeliveries) {
    auto subscription = subscribe(1.0);
    upstream_.send(1);
    upstream_.send(2);
    loop_.runUntilIdle();
    // The 2 is still buffered here, so cancelling has to discard it as well as stop new values.
    subscription.cancel();
    loop_.advance(5.0);
    EXPECT_EQ(delivered_.size(), 1u);
}

} // namespace
