/*
 * Checks a channel where sender and receiver meet: send() answers true once a receiver has taken
 * the value, and either side may wait for the other. Copies of a channel share one state, so
 * closing the test's copy reaches the tasks that captured theirs. A close or a cancel shows as a
 * plain answer, false from send() and an empty optional from receive().
 */
#include "host/async/Channel.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"
#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

TEST(ChannelTests, SendWaitsUntilTheValueIsReceived) {
    TestMainLoop test;
    Channel<int> channel;
    std::vector<std::string> log;
    spawn([&, channel]() mutable -> Task<void> {
        for (int i = 1; i <= 2; ++i) {
            const bool taken = co_await channel.send(i);
            log.push_back("sent " + std::to_string(i) + (taken ? "" : " (dropped)") + " at " +
                          std::to_string(int(test.now())));
        }
    });
    spawn([&, channel]() mutable -> Task<void> {
        co_await sleepFor(5);
        while (auto value = co_await channel.receive()) {
            log.push_back("got " + std::to_string(*value) + " at " + std::to_string(int(test.now())));
            // This pause keeps the second send waiting from 5 to 6, so both entries for the value
            // 2 carry the time 6.
            co_await sleepFor(1);
        }
    });
    test.advance(4);
    EXPECT_TRUE(log.empty()) << "nothing is taken before the receiver comes";
    test.advance(10);
    // The receiver goes on at once; the sender it released resumes right after it.
    EXPECT_EQ(log, (std::vector<std::string>{"got 1 at 5", "sent 1 at 5", "got 2 at 6", "sent 2 at 6"}));
}

TEST(ChannelTests, CloseEndsWaitingReceiversAndRefusesSends) {
    TestMainLoop test;
    Channel<std::string> channel;
    auto receiver =
        spawn([channel]() mutable -> Task<bool> { co_return (co_await channel.receive()).has_value(); });
    // Lets the receiver start waiting first, so that close() has to release it. The send below
    // meets a channel that is already closed.
    test.runUntilIdle();
    channel.close();
    auto sender = spawn([channel]() mutable -> Task<bool> { co_return co_await channel.send("late"); });
    test.runUntilIdle();
    EXPECT_FALSE(receiver.get());
    EXPECT_FALSE(sender.get());
    EXPECT_TRUE(channel.isClosed());
}

TEST(ChannelTests, CancelledSenderAndReceiverStopWaiting) {
    TestMainLoop test;
    Channel<int> channel;
    auto sender = spawn([channel]() mutable -> Task<bool> { co_return co_await channel.send(7); });
    test.runUntilIdle();
    sender.cancel();
    test.runUntilIdle();
    EXPECT_FALSE(sender.get());
    // Had the cancelled send left its 7 behind, this receiver would take it and answer true.
    auto receiver =
        spawn([channel]() mutable -> Task<bool> { co_return (co_await channel.receive()).has_value(); });
    test.runUntilIdle();
    receiver.cancel();
    test.runUntilIdle();
    EXPECT_FALSE(receiver.get()) << "the withdrawn send is not delivered to a later receiver";
}

} // namespace
} // namespace host
