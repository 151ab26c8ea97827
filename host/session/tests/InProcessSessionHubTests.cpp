/*
 * Exercises the in-process session hub on a test main loop that the tests drive themselves, so no
 * test waits on a real network. Each test makes its devices from one hub, joins them, and sends
 * from a coroutine run on the loop. By default a finished send only leaves the message pending in
 * the hub; deliverAll() then moves the pending messages to the receivers' streams, from which
 * drain() reads them. The receiving stream is taken before the sends whenever its contents are
 * checked.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/session/InProcessSessionHub.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

// The parentheses matter: they give one element of value b, where braces would give the two
// elements 1 and b.
std::vector<std::uint8_t> bytes(std::uint8_t b) {
    return std::vector<std::uint8_t>(1, b);
}

// Reads every message waiting for the device now.
std::vector<std::pair<std::uint8_t, SessionParticipant>>
drain(TestMainLoop& loop, AsyncStream<SessionMessage>& stream, std::size_t count) {
    std::vector<std::pair<std::uint8_t, SessionParticipant>> got;
    loop.run([&]() -> Task<void> {
        for (std::size_t i = 0; i < count; ++i) {
            auto m = co_await stream.next();
            // An ended stream yields no message, so the result can be shorter than count; the test
            // of end() relies on getting an empty one.
            if (!m)
                break;
            got.emplace_back(m->payload.at(0), m->source);
        }
    });
    return got;
}

TEST(InProcessSessionHub, JoinedDevicesSeeEachOtherAndTheSenderOfEachMessage) {
    TestMainLoop loop;
    auto hub = InProcessSessionHub::create(7);
    auto a = hub->makeDevice(), b = hub->makeDevice();
    // Declared before the subscription whose callback refers to it, so it is destroyed after that
    // subscription.
    std::vector<std::size_t> sizes;
    auto seen =
        b->activeParticipantsPublisher().sink([&](const auto& list) { sizes.push_back(list.size()); });
    a->join();
    b->join();
    const std::vector<SessionParticipant> toB(1, b->localParticipant());
    EXPECT_EQ(a->activeParticipants().size(), 2u);
    EXPECT_EQ(sizes.back(), 2u);

    auto inbox = b->messages();
    loop.run([&]() -> Task<void> {
        co_await a->send(bytes(1), toB);
        co_await a->send(bytes(2), toB);
    });
    // Both sends have completed, yet nothing has reached b: completion does not mean delivery.
    EXPECT_EQ(hub->pendingCount(), 2u);
    hub->deliverAll();
    const auto got = drain(loop, inbox, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, 1);
    EXPECT_EQ(got[1].first, 2);
    EXPECT_EQ(got[0].second, a->localParticipant());
}

TEST(InProcessSessionHub, RandomOrderAndLossFollowTheSeed) {
    TestMainLoop loop;
    // Builds a fresh hub and fresh devices for each call, so that two calls share nothing but the
    // loop and, if equal, the seed.
    auto run = [&](std::uint64_t seed) {
        auto hub = InProcessSessionHub::create(seed);
        hub->setOrdering(InProcessSessionHub::Ordering::random);
        hub->setLossProbability(0.25);
        auto a = hub->makeDevice(), b = hub->makeDevice();
        a->join();
        b->join();
        const std::vector<SessionParticipant> toB(1, b->localParticipant());
        auto inbox = b->messages();
        loop.run([&]() -> Task<void> {
            for (std::uint8_t i = 0; i < 40; ++i)
                co_await a->send(bytes(i), toB);
        });
        hub->deliverAll();
        std::vector<std::uint8_t> order;
        // Lost messages never reach the stream, so only the survivors are asked for: with 10 lost,
        // 30 are read. The count is final only after deliverAll().
        for (const auto& m : drain(loop, inbox, 40 - hub->lostCount()))
            order.push_back(m.first);
        EXPECT_EQ(order.size() + hub->lostCount(), 40u);
        return order;
    };
    const auto first = run(3);
    EXPECT_EQ(first, run(3));
    // Loss alone would leave the surviving values ascending, so an unsorted result shows that the
    // order changed too.
    EXPECT_FALSE(std::is_sorted(first.begin(), first.end()));
}

TEST(InProcessSessionHub, RandomBetweenSendersKeepsEachSendersOrder) {
    TestMainLoop loop;
    auto hub = InProcessSessionHub::create(5);
    hub->setOrdering(InProcessSessionHub::Ordering::randomBetweenSenders);
    auto a = hub->makeDevice(), b = hub->makeDevice(), c = hub->makeDevice();
    a->join();
    b->join();
    c->join();
    const std::vector<SessionParticipant> toC(1, c->localParticipant());
    auto inbox = c->messages();
    loop.run([&]() -> Task<void> {
        for (std::uint8_t i = 0; i < 20; ++i) {
            co_await a->send(bytes(i), toC);
            // Values from a are 0 to 19 and from b 100 to 119, both ascending in send order, so a
            // sorted list per source proves that sender's order was kept.
            co_await b->send(bytes(static_cast<std::uint8_t>(100 + i)), toC);
        }
    });
    hub->deliverAll();
    std::vector<std::uint8_t> fromA, fromB, all;
    for (const auto& [value, source] : drain(loop, inbox, 40)) {
        (source == a->localParticipant() ? fromA : fromB).push_back(value);
        all.push_back(value);
    }
    ASSERT_EQ(all.size(), 40u);
    EXPECT_TRUE(std::is_sorted(fromA.begin(), fromA.end()));
    EXPECT_TRUE(std::is_sorted(fromB.begin(), fromB.end()));
    // The two senders did not simply alternate as they sent.
    std::vector<std::uint8_t> alternating;
    // Rebuilds the send order 0, 100, 1, 101 and so on up to 19, 119.
    for (std::uint8_t i = 0; i < 20; ++i) {
        alternating.push_back(i);
        alternating.push_back(static_cast<std::uint8_t>(100 + i));
    }
    EXPECT_NE(all, alternating);
}

TEST(InProcessSessionHub, FailingSendsThrowAndEndInvalidatesEveryone) {
    TestMainLoop loop;
    auto hub = InProcessSessionHub::create();
    auto a = hub->makeDevice(), b = hub->makeDevice();
    a->join();
    b->join();
    const std::vector<SessionParticipant> toB(1, b->localParticipant());
    hub->setSendFailure(a->localParticipant(), true);
    bool threw = false;
    loop.run([&]() -> Task<void> {
        try {
            co_await a->send(bytes(1), toB);
        } catch (const SessionSendError&) {
            threw = true;
        }
    });
    EXPECT_TRUE(threw);

    std::vector<GroupSessionState> states;
    auto watch = b->statePublisher().sink([&](GroupSessionState s) { states.push_back(s); });
    auto inbox = b->messages();
    a->end();
    // The loop does not run between end() and this check, so b has to learn of the end within the
    // call itself.
    EXPECT_EQ(states.back(), GroupSessionState::invalidated);
    EXPECT_TRUE(drain(loop, inbox, 1).empty()); // the message stream ended
}

TEST(InProcessSessionHub, AutomaticDeliveryWaitsForTheDelay) {
    TestMainLoop loop;
    auto hub = InProcessSessionHub::create();
    hub->setAutomaticDelivery(true, 0.5);
    auto a = hub->makeDevice(), b = hub->makeDevice();
    a->join();
    b->join();
    const std::vector<SessionParticipant> toB(1, b->localParticipant());
    loop.run([&]() -> Task<void> { co_await a->send(bytes(9), toB); });
    EXPECT_EQ(hub->deliveredCount(), 0u);
    // Advancing by exactly the delay is enough: a message is due at 0.5, not just after it.
    loop.advance(0.5);
    EXPECT_EQ(hub->deliveredCount(), 1u);
}

} // namespace
} // namespace host
