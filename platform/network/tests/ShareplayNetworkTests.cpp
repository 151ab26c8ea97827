/*
 * Runs ShareplayNetwork over an in-process session hub, with two devices sharing one test main
 * loop. A send passes from the network through its session to the hub, waits there until the test
 * delivers it, and then reaches the other device's stream. The tests cover participant identity,
 * local copies, failed sends, waiting for players to load, and leaving or ending a session.
 * Nothing moves by itself: tests alternate between running the loop and delivering from the hub.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "platform/network/ShareplayNetwork.hpp"
#include "platform/network/tests/NetworkTestGame.hpp"

#include <gtest/gtest.h>

namespace platform::nettest {
namespace {

using Envelope = NetworkMessage<NetTestGame>;

// Member order matters: the hub must exist before it makes the sessions, and each network is
// created over its finished session. The loop comes first, so it is also destroyed last.
struct Pair {
    host::TestMainLoop loop;
    std::shared_ptr<host::InProcessSessionHub> hub = host::InProcessSessionHub::create(2);
    std::shared_ptr<host::GroupSession> sa = hub->makeDevice(), sb = hub->makeDevice();
    std::shared_ptr<ShareplayNetwork<NetTestGame>> a = ShareplayNetwork<NetTestGame>::create(sa);
    std::shared_ptr<ShareplayNetwork<NetTestGame>> b = ShareplayNetwork<NetTestGame>::create(sb);

    void send(const std::shared_ptr<ShareplayNetwork<NetTestGame>>& from, Envelope message,
              std::vector<NetworkParticipant> to) {
        // The task's handle is not kept, so this helper reports nothing about a send that fails;
        // tests judge by what each device received.
        host::spawn([from, message, to]() -> host::Task<void> { co_await from->send(message, to); });
        // The first run lets the send reach the hub, `deliverAll` hands the message over, and the
        // second run lets the receiver process it. Without the first run there might be nothing to
        // deliver yet.
        loop.runUntilIdle();
        hub->deliverAll();
        loop.runUntilIdle();
    }
};

TEST(ShareplayNetwork, ParticipantsAreTheSessionsWithTheSameIdsOnEveryDevice) {
    Pair p;
    EXPECT_EQ(p.a->participants()->currentParticipants().size(), 2u);
    EXPECT_EQ(p.b->participants()->currentParticipants(), p.a->participants()->currentParticipants());
    // The network id is derived from the session's own participant id, which is what lets both
    // devices agree on it without exchanging anything.
    EXPECT_EQ(p.a->localParticipant().id, participantFromSessionParticipant(p.sa->localParticipant().id).id);
    EXPECT_EQ(p.a->localParticipant().displayName, PlayerName::defaultName());
    EXPECT_TRUE(p.a->isNetworked());
}

TEST(ShareplayNetwork, TheLocalCopyArrivesOnceAndOthersGetTheSender) {
    Pair p;
    p.send(p.a, Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()),
           p.a->participants()->currentParticipants());
    ASSERT_EQ(received(p.a).size(), 1u);
    EXPECT_EQ(received(p.a)[0].sender.id, p.a->localParticipant().id);
    ASSERT_EQ(received(p.b).size(), 1u);
    EXPECT_EQ(received(p.b)[0].sender.id, p.a->localParticipant().id);
    // The notice marked the sender loaded on both devices.
    EXPECT_TRUE(p.b->participants()->allLoaded({p.a->localParticipant()}));
    EXPECT_TRUE(p.a->participants()->allLoaded({p.a->localParticipant()}));

    // Addressed to the sender alone, so the delivered count stays at the one message the first
    // send passed to the other device.
    p.send(p.a, Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()), {p.a->localParticipant()});
    EXPECT_EQ(p.hub->deliveredCount(), 1u); // never reached the messenger
}

TEST(ShareplayNetwork, AFailedSendDeliversNoLocalCopyEither) {
    Pair p;
    // The failure is set for one sender only and stays in force until it is switched off below.
    p.hub->setSendFailure(p.sa->localParticipant(), true);
    p.send(p.a, Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::request(TestMove{1, 1})),
           p.a->participants()->currentParticipants());
    // Neither device may act on a message only one of them would have.
    EXPECT_TRUE(received(p.a).empty());
    EXPECT_TRUE(received(p.b).empty());

    p.hub->setSendFailure(p.sa->localParticipant(), false);
    p.send(p.a, Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::request(TestMove{1, 1})),
           p.a->participants()->currentParticipants());
    // One message rather than two shows that the failed send was not kept and repeated once
    // sending worked again.
    EXPECT_EQ(received(p.a).size(), 1u);
    EXPECT_EQ(received(p.b).size(), 1u);
}

TEST(ShareplayNetwork, MessagesArrivingWhileWaitingForLoadingAreKeptForTheGame) {
    Pair p;
    // Both players are seated, so the wait needs a loading notice from each, the waiting device's
    // own included.
    std::vector<NetworkPlayer> seated = {NetworkPlayer{p.a->localParticipant(), PlayerData{}},
                                         NetworkPlayer{p.b->localParticipant(), PlayerData{}}};
    auto waiting = host::spawn([a = p.a, seated] { return a->waitForParticipantsLoaded(seated); });
    // Lets the wait begin before any message arrives; otherwise the test would not cover messages
    // that come in during it.
    p.loop.runUntilIdle();
    p.send(p.b, Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::request(TestMove{1, 1})),
           p.b->participants()->currentParticipants());
    EXPECT_FALSE(waiting.isFinished());
    p.send(p.a, Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()),
           p.a->participants()->currentParticipants());
    // The device's own notice is not enough while the other seated player is still loading.
    EXPECT_FALSE(waiting.isFinished());
    p.send(p.b, Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()),
           p.b->participants()->currentParticipants());
    ASSERT_TRUE(waiting.isFinished());
    EXPECT_TRUE(waiting.get().isDone());
    const auto kept = received(p.a);
    // The move, then the two loading notices: waiting reads them without taking them out of the
    // stream, and the move keeps its place at the front.
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<Envelope::StateUpdate>(kept[0].message.type));
}

TEST(ShareplayNetwork, ALeavingPlayerNoLongerBlocksTheWaitAndDisconnectLeavesOrEnds) {
    Pair p;
    // Only the other player is waited for, and no loading notice is ever sent, so the wait can
    // finish only through the departure.
    std::vector<NetworkPlayer> seated = {NetworkPlayer{p.b->localParticipant(), PlayerData{}}};
    auto waiting = host::spawn([a = p.a, seated] { return a->waitForParticipantsLoaded(seated); });
    p.loop.runUntilIdle();
    p.loop.run([b = p.b]() -> host::Task<void> { co_await b->disconnect(); }); // two active: b leaves
    p.loop.runUntilIdle();
    ASSERT_TRUE(waiting.isFinished());
    EXPECT_TRUE(waiting.get().isDone());
    EXPECT_EQ(p.sa->activeParticipants().size(), 1u);
    p.loop.run([a = p.a]() -> host::Task<void> { co_await a->disconnect(); }); // the last one ends it
    p.loop.runUntilIdle();
    bool invalidated = false;
    // The subscription starts after the session has ended, so this relies on the publisher giving
    // a new subscriber the current state.
    auto s = p.sa->statePublisher().sink(
        [&](host::GroupSessionState st) { invalidated = st == host::GroupSessionState::invalidated; });
    EXPECT_TRUE(invalidated);
    // The message stream ended, so the transport's stream finished too.
    ASSERT_FALSE(p.a->stream()->bufferedEvents().empty());
    EXPECT_TRUE(p.a->stream()->bufferedEvents().back().isFinish());
}

// A session that counts how often it is left and ended, over a real one.
class CountingSession : public host::GroupSession {
public:
    // The test keeps its own pointer to this wrapper, so the counters can still be read after the
    // network that uses it is gone.
    explicit CountingSession(std::shared_ptr<host::GroupSession> inner) : inner_(std::move(inner)) {}
    int leaves = 0;
    int ends = 0;
    host::SessionParticipant localParticipant() const override { return inner_->localParticipant(); }
    std::vector<host::SessionParticipant> activeParticipants() const override {
        return inner_->activeParticipants();
    }
    host::AnyPublisher<std::vector<host::SessionParticipant>> activeParticipantsPublisher() const override {
        return inner_->activeParticipantsPublisher();
    }
    host::AnyPublisher<host::GroupSessionState> statePublisher() const override {
        return inner_->statePublisher();
    }
    void join() override { inner_->join(); }
    void leave() override {
        // Counts before forwarding, so a repeated call shows up even when the inner session
        // ignores it.
        ++leaves;
        inner_->leave();
    }
    void end() override {
        ++ends;
        inner_->end();
    }
    host::Task<void> send(std::vector<std::uint8_t> payload,
                          std::vector<host::SessionParticipant> recipients) override {
        return inner_->send(std::move(payload), std::move(recipients));
    }
    host::AsyncStream<host::SessionMessage> messages() override { return inner_->messages(); }

private:
    std::shared_ptr<host::GroupSession> inner_;
};

// A second disconnect leaves or ends again (the session, already left, ignores it); letting go
// of a network that was disconnected leaves nothing more.
TEST(ShareplayNetwork, ASecondDisconnectRepeatsTheLeave) {
    host::TestMainLoop loop;
    auto hub = host::InProcessSessionHub::create(2);
    auto counted = std::make_shared<CountingSession>(hub->makeDevice());
    auto other = hub->makeDevice();
    auto network = ShareplayNetwork<NetTestGame>::create(counted);
    // This second network is never disconnected, so the session still has two active participants
    // at the first disconnect, which therefore leaves rather than ends.
    auto staying = ShareplayNetwork<NetTestGame>::create(other);
    loop.runUntilIdle();
    for (int run = 1; run <= 2; ++run) {
        loop.run([network]() -> host::Task<void> { co_await network->disconnect(); });
        loop.runUntilIdle();
        // The sum grows by one per run; which of the two calls the second run makes is left open.
        EXPECT_EQ(counted->leaves + counted->ends, run);
    }
    EXPECT_EQ(counted->leaves, 1) << "the first run left a session of two";
    // Drops the test's reference to the network. The total must stay at 2, since a third call
    // would mean that letting go had left or ended the session once more.
    network.reset();
    loop.runUntilIdle();
    EXPECT_EQ(counted->leaves + counted->ends, 2);
}

} // namespace
} // namespace platform::nettest
