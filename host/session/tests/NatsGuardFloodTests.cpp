#include "host/log/tests/LogLines.hpp"
#include "host/session/NatsApiGuard.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/tests/NatsRawConnection.hpp"
#include "host/session/tests/NatsRequestFlood.hpp"
#include "host/session/tests/NatsTestDevice.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace host {
namespace {

using natstest::bytes;
using natstest::Device;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A flooding sender's requests wait their turn behind everyone else's: another sender's one
// request is next after one of the flood's, and what is over a sender's bounds is refused.
TEST(NatsGuardQueue, EachSenderIsServedInTurnAndWhatIsOverItsBoundsIsRefused) {
    NatsGuardQueue::Bounds bounds;
    bounds.waitingPerSender = 4;
    bounds.workingPerSender = 1;
    bounds.perSecond = 2;
    bounds.burst = 6;
    NatsGuardQueue queue(bounds);
    auto ask = [&](const std::string& user, double now) {
        return queue.offer(user, "INFO", "", "", now);
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ask("flood", 0), NatsGuardQueue::Offer::queued);
    EXPECT_EQ(ask("flood", 0), NatsGuardQueue::Offer::senderWaiting);
    EXPECT_EQ(ask("device", 0), NatsGuardQueue::Offer::queued);
    // One of the flood's in work at a time, the device's next.
    EXPECT_EQ(queue.take()->user, "flood");
    EXPECT_EQ(queue.take()->user, "device");
    queue.done("flood");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(queue.take()->user, "flood");
        queue.done("flood");
    }
    EXPECT_EQ(queue.waiting(), 0u);
    // Four taken of its six at once; two more, then it waits for its allowance.
    EXPECT_EQ(ask("flood", 0), NatsGuardQueue::Offer::queued);
    EXPECT_EQ(ask("flood", 0), NatsGuardQueue::Offer::queued);
    EXPECT_EQ(ask("flood", 0), NatsGuardQueue::Offer::senderRate);
    EXPECT_EQ(ask("flood", 0.5), NatsGuardQueue::Offer::queued);
    queue.stop();
    EXPECT_FALSE(queue.take());
    EXPECT_EQ(ask("device", 1), NatsGuardQueue::Offer::stopped);
}

// While four connections flood the guard of a configured server with allowed requests, a
// session still starts and its devices play; the guard says in its log that it sheds load, in
// about one line a second however large the flood. (How soon the session starts is measured by
// the session benchmarks: a busy test machine cannot keep a bound on it.)
TEST(NatsGuardFlood, ASessionStartsWhileFourConnectionsFloodTheGuard) {
    MainLoop loop;
    MainLoopScope scope{loop};
    const auto trust = NatsTrust::generate();
    const auto server = NatsServerProcess::startSingle(trust);
    const auto settings = natstest::quickSettings({server->url()}, trust);
    ScopedLogCapture log;
    const auto floodStart = std::chrono::steady_clock::now();
    natstest::RequestFlood flood(*server, trust, 4);
    std::this_thread::sleep_for(std::chrono::seconds(2)); // the flood in full swing

    const auto code = SessionCode::generate();
    auto start = std::chrono::steady_clock::now();
    Device host(settings, code);
    const double hostStarted = secondsSince(start);
    start = std::chrono::steady_clock::now();
    Device guest(settings, code);
    const double guestStarted = secondsSince(start);
    ASSERT_TRUE(loop.runUntil([&] { return host.members() == 2 && guest.members() == 2; }, 20));
    host.send(bytes("move"), {});
    EXPECT_TRUE(loop.runUntil([&] { return guest.got->size() == 1; }, 20));
    flood.stop();
    const double flooded = secondsSince(floodStart);
    std::printf("%ld requests in %.1f s; the host started in %.2f s, the guest in %.2f s\n",
                flood.sent.load(), flooded, hostStarted, guestStarted);
    const auto told = countLogLines(log, "shedding load");
    EXPECT_GE(told, 1u);
    EXPECT_LE(told, static_cast<std::size_t>(flooded) + 3);
}

// Keys are minted freely with the player key, but the account holds only so many connections:
// past them a new connection is refused, whatever key it holds, and a player starting a session
// then reads that the server is full, to try again later.
TEST(NatsGuardFlood, MintedKeysConnectOnlyUpToTheAccountsBound) {
    const auto trust = NatsTrust::generate(NatsPlayerLimits{1});
    const auto server = NatsServerProcess::startSingle(trust);
    const std::size_t bound = natsDevicesPerSession + natsGuardConnections;
    std::vector<natstest::Credentials> credentials;
    for (std::size_t i = 0; i < bound + 4; ++i)
        credentials.push_back(natstest::playerCredentials(trust));
    std::vector<natstest::Connection> connections(credentials.size());
    std::size_t connected = 0;
    for (std::size_t i = 0; i < credentials.size(); ++i)
        connected += natstest::connectAs(connections[i], server->url(), credentials[i]) == NATS_OK ? 1 : 0;
    // The guard holds one of them.
    EXPECT_EQ(connected, bound - 1);
    MainLoop loop;
    MainLoopScope scope{loop};
    const auto opened = NatsGroupSession::connect(natstest::quickSettings({server->url()}, trust),
                                                  SessionCode::generate(), loop);
    EXPECT_FALSE(opened.session);
    EXPECT_EQ(opened.error.rfind("The game server is full", 0), 0u) << opened.error;
    EXPECT_EQ(opened.refusal, NatsGroupSession::Refusal::serverFull);
}

// With no guard beside the configured server, a session start says so, not that JetStream
// gave no answer.
TEST(NatsGuardFlood, WithoutAGuardASessionStartSaysNoGuardAnswers) {
    MainLoop loop;
    MainLoopScope scope{loop};
    const auto trust = NatsTrust::generate();
    const auto server = NatsServerProcess::startSingle(trust);
    server->stopGuard();
    const auto opened = NatsGroupSession::connect(natstest::quickSettings({server->url()}, trust),
                                                  SessionCode::generate(), loop);
    EXPECT_FALSE(opened.session);
    // Named first: the guard is what whoever runs the server has to start.
    EXPECT_EQ(opened.error.rfind("No guard answers beside the game server", 0), 0u) << opened.error;
    EXPECT_EQ(opened.refusal, NatsGroupSession::Refusal::noGuard);
}

} // namespace
} // namespace host
