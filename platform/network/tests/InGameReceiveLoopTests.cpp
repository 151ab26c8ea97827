#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/LobbyReceiveLoop.hpp"
#include "platform/network/tests/MatchTable.hpp"
#include "platform/network/tests/RecordingNetwork.hpp"

#include <gtest/gtest.h>

namespace platform::nettest {
namespace {

using Envelope = NetworkMessage<NetTestGame>;
using State = PlayerSlotState<NetTestGame>;

struct Notices : OpponentDisconnectedNotice, MatchRestartTracker, TableAnchorSpatialMode {
    int disconnectedNotices = 0;
    int backNotices = 0;
    int lostNotices = 0;
    std::vector<host::SessionLoss> lostCauses;
    int reconnectingNotices = 0;
    int reconnectedNotices = 0;
    int restarts = 0;
    std::vector<bool> spatial;
    void showOpponentDisconnected() override { ++disconnectedNotices; }
    void showOpponentsBack() override { ++backNotices; }
    void showConnectionLost(host::SessionLoss cause) override {
        ++lostNotices;
        lostCauses.push_back(cause);
    }
    void showReconnecting() override { ++reconnectingNotices; }
    void showReconnected() override { ++reconnectedNotices; }
    void trackRestart() override { ++restarts; }
    void setIsSpatial(bool s) override { spatial.push_back(s); }
};

struct RecordingPickup : PickupSynchronizer {
    std::vector<std::pair<PickupSynchronizationMessage, NetworkParticipant>> handled;
    void tick(double) override {}
    void setListener(const std::shared_ptr<PickupSynchronizerListener>&) override {}
    void removeListener() override {}
    void enableSynchronization(std::int64_t, std::shared_ptr<PickupSynchronizableObject>) override {}
    void disableSynchronization(std::int64_t) override {}
    void requestStartOwnership(const std::vector<std::int64_t>&) override {}
    void requestStopOwnership(const std::vector<std::int64_t>&) override {}
    void dropObjects(const std::vector<NetworkParticipant>&) override {}
    void handle(const PickupSynchronizationMessage& m, const NetworkParticipant& sender) override {
        handled.emplace_back(m, sender);
    }
    std::vector<SynchronizedObjectDescription> serialize() const override { return {}; }
    void deserialize(const std::vector<SynchronizedObjectDescription>&) override {}
};

// A match of two seated players (ids 1 and 2) and a bot seat, seen from one device.
struct InGameLoopTest : ::testing::Test {
    host::TestMainLoop loop;
    host::ScopedLogCapture log;
    NetworkParticipant one = participantFromId(1), two = participantFromId(2),
                       spectator = participantFromId(3);

    std::shared_ptr<RecordingNetwork<NetTestGame>> network;
    std::shared_ptr<NetTestReceiver> receiver = std::make_shared<NetTestReceiver>();
    std::shared_ptr<Notices> notices = std::make_shared<Notices>();
    std::shared_ptr<RecordingPickup> pickup = std::make_shared<RecordingPickup>();
    std::shared_ptr<PlayerSlots<NetTestGame>> table;
    host::TaskHandle<ConnectionReturnReason> running;

    // Runs the loop on the device of `local`, with `arbitrator` arbitrating.
    // Lobby messages the running match hands on, with their senders.
    std::vector<std::pair<LobbyMessage<NetTestGame>, NetworkParticipant>> lobbyMessages;
    bool hearLobbyMessages = false;

    void start(const NetworkParticipant& local, const NetworkParticipant& arbitrator) {
        network = std::make_shared<RecordingNetwork<NetTestGame>>(local);
        for (const auto& p : {one, two, spectator}) {
            if (p.id != local.id)
                network->participants()->addParticipant(p);
        }
        table = makeTable(network,
                          {State::player(seatedPerson(one)), State::player(seatedPerson(two)),
                           State::ai(EmberwickAIConfiguration::easy(), AIColor::red)},
                          local.id == arbitrator.id);
        InGameReceiveContext<NetTestGame> context{receiver, arbitrator, pickup, table,
                                                  notices,  notices,    notices};
        if (hearLobbyMessages) {
            context.lobbyMessage = [heard = &lobbyMessages](LobbyMessage<NetTestGame> message,
                                                            NetworkParticipant sender) -> host::Task<void> {
                heard->emplace_back(std::move(message), std::move(sender));
                co_return;
            };
        }
        running = host::spawn(receiveInGame<NetTestGame>(network, context));
        loop.runUntilIdle();
    }

    static Envelope request(std::int64_t seat) {
        return Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::request(TestMove{seat, 0}));
    }
    static Envelope execute(std::int64_t seat) {
        return Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::execute(TestMove{seat, 0}));
    }
    std::size_t executesSent() const {
        std::size_t n = 0;
        for (const auto& s : network->sent) {
            auto st = std::get_if<Envelope::StateUpdate>(&s.message.type);
            n += st && !st->_0.isRequest();
        }
        return n;
    }
};

// This device's connection dropping is told as such, once, and the notice goes when it is back;
// the players it could not hear meanwhile are not taken for gone.
TEST_F(InGameLoopTest, ALostConnectionIsToldAsReconnectingAndClearedWhenBack) {
    start(two, one);
    EXPECT_EQ(notices->reconnectingNotices, 0);
    network->connected.send(false);
    network->connected.send(false);
    loop.runUntilIdle();
    EXPECT_EQ(notices->reconnectingNotices, 1);
    EXPECT_EQ(notices->disconnectedNotices, 0);
    network->connected.send(true);
    loop.runUntilIdle();
    EXPECT_EQ(notices->reconnectedNotices, 1);
    EXPECT_EQ(notices->lostNotices, 0);
    network->inject(execute(1), one); // the match goes on
    loop.runUntilIdle();
    EXPECT_EQ(receiver->applied.size(), 1u);
}

TEST_F(InGameLoopTest, ArbitratorCarriesOutRequestsOnlyForTheSeatTheSenderHolds) {
    start(one, one);
    network->inject(request(1), two); // two holds seat 1
    loop.runUntilIdle();
    EXPECT_EQ(executesSent(), 1u);
    ASSERT_EQ(receiver->applied.size(), 1u); // the execute came back to the arbitrator itself
    EXPECT_EQ(network->sent.back().recipients.size(), 3u);

    network->inject(request(0), two);       // seat 0 is not two's
    network->inject(request(1), spectator); // no seat at all
    network->inject(request(2), two);       // the bot's seat: only this device's bot executor
    network->inject(request(7), two);       // no such seat
    loop.runUntilIdle();
    EXPECT_EQ(executesSent(), 1u);
    EXPECT_TRUE(log.contains("dropped request from " + emojiForId(2) +
                             " since it does not hold the seat it acts for"));

    network->inject(request(2), one); // this device asks for the bot's seat
    loop.runUntilIdle();
    EXPECT_EQ(executesSent(), 2u);
    EXPECT_EQ(receiver->applied.size(), 2u);
}

TEST_F(InGameLoopTest, ExecutesApplyOnlyFromTheArbitrator) {
    start(two, one);
    network->inject(request(1), two); // not the arbitrator: silently nothing
    network->inject(execute(0), one);
    network->inject(execute(0), two); // forged by a non-arbitrator (here: this device itself)
    network->inject(execute(0), spectator);
    loop.runUntilIdle();
    EXPECT_TRUE(network->sent.empty());
    EXPECT_EQ(receiver->applied.size(), 1u);
    EXPECT_TRUE(log.contains("dropped execute from " + emojiForId(3) + " since it is not the arbitrator"));
}

// A move this device makes while the arbitrator is away reaches nobody who could carry it
// out: it is kept, and goes out again once the arbitrator is back in the match (its loading
// notice), once. A move made while the arbitrator is present is never sent twice.
TEST_F(InGameLoopTest, MovesMadeWhileTheArbitratorIsAwayGoOutWhenItIsBack) {
    start(two, one);
    auto sendOwn = [&](std::int64_t seat) {
        std::vector<NetworkParticipant> everyone = network->participants()->currentParticipants();
        host::spawn([n = network, seat, everyone]() -> host::Task<void> {
            co_await n->send(request(seat), everyone);
        });
        loop.runUntilIdle();
    };
    sendOwn(1); // the arbitrator is here and has it
    network->participants()->removeParticipant(one);
    loop.runUntilIdle();
    sendOwn(1);
    network->inject(Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()),
                    spectator); // not the arbitrator
    loop.runUntilIdle();
    ASSERT_EQ(network->sent.size(), 2u);
    EXPECT_TRUE(log.contains("kept a move of this device until the arbitrator is back"));

    network->participants()->addParticipant(one);
    network->inject(Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()), one);
    loop.runUntilIdle();
    ASSERT_EQ(network->sent.size(), 3u);
    const auto* resent = std::get_if<Envelope::StateUpdate>(&network->sent.back().message.type);
    ASSERT_TRUE(resent && resent->_0.isRequest());
    EXPECT_EQ(resent->_0.update(), (TestMove{1, 0}));
    const auto& to = network->sent.back().recipients;
    EXPECT_TRUE(
        std::any_of(to.begin(), to.end(), [&](const NetworkParticipant& p) { return p.id == one.id; }));
    network->inject(Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()), one);
    loop.runUntilIdle();
    EXPECT_EQ(network->sent.size(), 3u);
}

TEST_F(InGameLoopTest, RestartsAreRecordedThenApplied) {
    receiver->state = TestCreationData{"first", {-1, -1}, 0, {}};
    start(one, one);
    TestCreationData data{"again", {-1, -1}, 0, {}};
    network->inject(Envelope::fullStateUpdate(FullStateUpdateMessage<NetTestGame>::request(data)), spectator);
    loop.runUntilIdle();
    EXPECT_EQ(receiver->restarts, 0);
    // A seated peer's restart data the game refuses never reaches anyone.
    TestCreationData oversized{"forged", std::vector<std::int64_t>(5000, 1), 0, {}};
    network->inject(Envelope::fullStateUpdate(FullStateUpdateMessage<NetTestGame>::request(oversized)), two);
    loop.runUntilIdle();
    EXPECT_TRUE(network->sent.empty());
    EXPECT_EQ(receiver->restarts, 0);
    EXPECT_TRUE(log.contains("dropped restart request from " + emojiForId(2) + ": a board of 5000 cells"));
    network->inject(Envelope::fullStateUpdate(FullStateUpdateMessage<NetTestGame>::request(data)), two);
    loop.runUntilIdle();
    EXPECT_EQ(notices->restarts, 1);
    EXPECT_EQ(receiver->restarts, 1);
    EXPECT_EQ(receiver->state.matchId, "again");
}

// A device that comes back asks to join from its lobby: the running match hears it; the
// loading notices of others stay dropped.
TEST_F(InGameLoopTest, AJoinRequestReachesTheRunningMatchWhenItListens) {
    hearLobbyMessages = true;
    start(one, one);
    network->inject(Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()), two);
    network->inject(Envelope::lobby(LobbyMessage<NetTestGame>{LobbyMessage<NetTestGame>::RequestJoinLobby{}}),
                    two);
    loop.runUntilIdle();
    ASSERT_EQ(lobbyMessages.size(), 1u);
    EXPECT_TRUE(
        std::holds_alternative<LobbyMessage<NetTestGame>::RequestJoinLobby>(lobbyMessages[0].first.value));
    EXPECT_EQ(lobbyMessages[0].second.id, two.id);
}

TEST_F(InGameLoopTest, LobbyAndPickupMessagesGoWhereTheyBelong) {
    start(one, one);
    network->inject(Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()), two);
    PickupSynchronizationMessage stop{PickupSynchronizationMessage::StopOwnership{{7}}};
    network->inject(Envelope::pickupSynchronization(stop), two);
    loop.runUntilIdle();
    EXPECT_TRUE(log.contains("cannot receive lobby messages while in game view"));
    ASSERT_EQ(pickup->handled.size(), 1u);
    EXPECT_EQ(pickup->handled[0].second.id, 2); // the synchroniser learns the sender
}

// A seated player who leaves has the seat emptied, and the game hears of it once; coming back
// as the same participant it takes the seat again. The notice stays while anyone of the match
// is away, even when someone else leaves meanwhile, and goes when every player is back. Losing
// the session is told apart from a leave.
TEST_F(InGameLoopTest, ASeatedPlayerWhoLeavesIsUnseatedAndTakesTheSeatBackOnReturn) {
    start(one, one);
    EXPECT_TRUE(log.contains("Someone left that was not a player so we'll continue"));
    network->participants()->removeParticipant(spectator);
    loop.runUntilIdle();
    EXPECT_EQ(notices->disconnectedNotices, 0);
    EXPECT_EQ(receiver->seatChanges, 0);

    network->participants()->removeParticipant(two);
    loop.runUntilIdle();
    EXPECT_EQ(notices->disconnectedNotices, 1);
    EXPECT_TRUE(table->states()[1].isEmpty());
    EXPECT_EQ(table->states()[2], State::ai(EmberwickAIConfiguration::easy(), AIColor::red));
    EXPECT_EQ(receiver->seatChanges, 1);
    EXPECT_TRUE(log.contains("left so unseat it from slot 1 and allocate an ai"));
    EXPECT_TRUE(log.contains("Some players left that was a player so we'll stop the game"));

    const int backBefore = notices->backNotices;
    network->participants()->addParticipant(spectator);
    loop.runUntilIdle();
    EXPECT_EQ(notices->backNotices, backBefore) << "two is still away";
    EXPECT_EQ(receiver->seatChanges, 1);

    network->participants()->addParticipant(two);
    loop.runUntilIdle();
    EXPECT_EQ(table->states()[1], State::player(seatedPerson(two)));
    EXPECT_EQ(receiver->seatChanges, 2);
    EXPECT_TRUE(log.contains("came back so seat it again in slot 1"));
    EXPECT_EQ(notices->backNotices, backBefore + 1);
    EXPECT_EQ(notices->lostNotices, 0);
    EXPECT_FALSE(running.isFinished());
    network->inject(request(1), two); // the seat is two's again
    loop.runUntilIdle();
    EXPECT_EQ(executesSent(), 1u);

    // The list empties: this device is out of the session, which is no opponent leaving; the
    // notice says why, as the transport tells it.
    network->loss = host::SessionLoss::recordDamaged;
    for (const auto& p : {two, one, spectator})
        network->participants()->removeParticipant(p);
    loop.runUntilIdle();
    EXPECT_EQ(notices->lostNotices, 1);
    EXPECT_EQ(notices->lostCauses, std::vector{host::SessionLoss::recordDamaged});
    EXPECT_GE(notices->disconnectedNotices, 2); // `two` going first is a leave
}

TEST_F(InGameLoopTest, EndsDisconnectedWhenTheStreamEndsAndDoneWhenCancelled) {
    start(one, one);
    network->end();
    loop.runUntilIdle();
    ASSERT_TRUE(running.isFinished());
    EXPECT_TRUE(running.get().isDisconnected());
    EXPECT_EQ(network->finishedInGame, 1);
    EXPECT_EQ(notices->spatial, std::vector<bool>{false});

    start(one, one);
    running.cancel();
    loop.runUntilIdle();
    ASSERT_TRUE(running.isFinished());
    EXPECT_TRUE(running.get().isDone());
}

TEST_F(InGameLoopTest, AnIncompatibleVersionDisconnectsAndStops) {
    NetworkVersion::setApplicationShortVersion("1.4.2");
    start(one, one);
    network->inject(Envelope(NetworkVersionType::release(1, 4, 9),
                             Envelope::NetworkMessageType{Envelope::StateUpdate{
                                 StateUpdateMessage<NetTestGame>::execute(TestMove{0, 0})}}),
                    one);
    loop.runUntilIdle();
    EXPECT_EQ(receiver->applied.size(), 1u); // only the patch differs
    network->inject(Envelope(NetworkVersionType::debug(), Envelope::NetworkMessageType{}), one);
    loop.runUntilIdle();
    NetworkVersion::setApplicationShortVersion(std::nullopt);
    ASSERT_TRUE(running.isFinished());
    const auto result = running.get();
    auto incompatible = result.incompatible();
    ASSERT_NE(incompatible, nullptr);
    EXPECT_TRUE(incompatible->remoteVersion.isDebug());
    EXPECT_EQ(incompatible->localVersion, NetworkVersionType::release(1, 4, 2));
    EXPECT_EQ(network->disconnects, 1);
    EXPECT_EQ(network->finishedInGame, 0);
}

TEST_F(InGameLoopTest, LobbyLoopHandsLobbyMessagesWithTheirSenderAndRefusesTheRest) {
    network = std::make_shared<RecordingNetwork<NetTestGame>>(one);
    std::vector<std::int64_t> senders;
    std::shared_ptr<Network<NetTestGame>> transport = network;
    LobbyMessageHandler<NetTestGame> handler = [&senders](LobbyMessage<NetTestGame>,
                                                          NetworkParticipant sender) -> host::Task<void> {
        senders.push_back(sender.id);
        co_return;
    };
    auto lobby =
        host::spawn([transport, handler] { return receiveInLobby<NetTestGame>(transport, handler); });
    network->inject(execute(0), one);
    network->inject(
        Envelope::pickupSynchronization(PickupSynchronizationMessage{PickupSynchronizationMessage::Update{}}),
        one);
    network->inject(Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()), two);
    loop.runUntilIdle();
    EXPECT_EQ(senders, std::vector<std::int64_t>{2});
    EXPECT_TRUE(log.contains("cannot receive game messages while in a lobby view"));
    EXPECT_TRUE(log.contains("cannot receive pick up synchronization messages while in a lobby view"));
    lobby.cancel();
    loop.runUntilIdle();
    ASSERT_TRUE(lobby.isFinished());
    EXPECT_TRUE(lobby.get().isDone());
}

} // namespace
} // namespace platform::nettest
