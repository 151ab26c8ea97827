#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/log/Log.hpp"
#include "host/session/NatsAdmission.hpp"
#include "host/session/NatsGroupSession.hpp"
#include "host/session/NatsLink.hpp"
#include "host/session/NatsOutbox.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/tests/NatsStreamRecords.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/ShareplayNetwork.hpp"
#include "platform/network/tests/MatchTable.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace platform::nettest {
namespace {

using State = PlayerSlotState<NetTestGame>;

host::NatsSessionSettings settingsFor(const host::NatsServerProcess& server, const host::NatsTrust& trust) {
    host::NatsSessionSettings settings;
    settings.servers = {server.url()};
    settings.playerKey = trust.playerKey();
    settings.heartbeatInterval = 0.25;
    settings.presenceTimeout = 1.5;
    return settings;
}

std::vector<std::int64_t> idsOf(const std::vector<NetworkParticipant>& participants) {
    std::vector<std::int64_t> ids;
    for (const auto& p : participants)
        ids.push_back(p.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::shared_ptr<host::NatsGroupSession> joined(const host::NatsSessionSettings& settings,
                                               const host::SessionCode& code) {
    auto opened = host::NatsGroupSession::connect(settings, code, host::MainLoop::current());
    if (!opened.session)
        throw std::runtime_error(opened.error);
    opened.session->join();
    return opened.session;
}

// What the in-game loop tells the player, in order: "left" for an opponent gone, "back" when all
// are back, and the cause of each lost session.
struct ToldNotices : OpponentDisconnectedNotice {
    std::vector<std::string> told;
    std::vector<host::SessionLoss> losses;
    void showOpponentDisconnected() override { told.push_back("left"); }
    void showOpponentsBack() override { told.push_back("back"); }
    void showConnectionLost(host::SessionLoss cause) override {
        told.push_back("lost");
        losses.push_back(cause);
    }
};

// One device of a two-player match: its group session through the NATS server, its
// transport, its seat table and its in-game loop.
struct Device {
    std::shared_ptr<host::NatsGroupSession> session;
    std::shared_ptr<ShareplayNetwork<NetTestGame>> network;
    std::shared_ptr<NetTestReceiver> receiver = std::make_shared<NetTestReceiver>();
    std::shared_ptr<ToldNotices> notices = std::make_shared<ToldNotices>();
    std::shared_ptr<PlayerSlots<NetTestGame>> table;
    std::shared_ptr<EmberwickGameNetworkSender<NetTestGame>> sender;
    host::TaskHandle<ConnectionReturnReason> loop;

    Device(const host::NatsSessionSettings& settings, const host::SessionCode& code)
        : session(joined(settings, code)), network(ShareplayNetwork<NetTestGame>::create(session)) {}

    void startMatch(const NetworkParticipant& first, const NetworkParticipant& second,
                    const NetworkParticipant& arbitrator) {
        table = makeTable(network, {State::player(seatedPerson(first)), State::player(seatedPerson(second))},
                          network->localParticipant().id == arbitrator.id);
        sender = std::make_shared<EmberwickGameNetworkSender<NetTestGame>>(network);
        InGameReceiveContext<NetTestGame> context;
        context.receiver = receiver;
        context.arbitrator = arbitrator;
        context.playerSlots = table;
        context.inGameUI = notices;
        loop = host::spawn(receiveInGame<NetTestGame>(network, context));
    }
};

// Waits until each of the two devices lists both.
bool bothListBoth(host::MainLoop& mainLoop, const Device& a, const Device& b) {
    return mainLoop.runUntil(
        [&] {
            return a.network->currentParticipants().size() == 2 &&
                   b.network->currentParticipants().size() == 2;
        },
        10);
}

TEST(NatsSessionMatch, TwoDevicesPlayAMatchThroughANatsServer) {
    host::ScopedLogCapture log;
    const auto trust = host::NatsTrust::generate();
    auto server = host::NatsServerProcess::startSingle(trust);
    host::MainLoop mainLoop;
    host::MainLoopScope scope{mainLoop};

    const auto settings = settingsFor(*server, trust);
    const auto code = host::SessionCode::generate();
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(bothListBoth(mainLoop, a, b));
    const auto pa = a.network->localParticipant(), pb = b.network->localParticipant();
    // The same participants on both devices; each lists them in the order it learnt of them.
    EXPECT_EQ(idsOf(a.network->currentParticipants()), idsOf(b.network->currentParticipants()));
    a.startMatch(pa, pb, pa);
    b.startMatch(pa, pb, pa);

    // Each player moves for their own seat; the arbitrator carries both out on both devices.
    a.sender->send(TestMove{0, 4});
    ASSERT_TRUE(mainLoop.runUntil(
        [&] { return a.receiver->applied.size() == 1 && b.receiver->applied.size() == 1; }, 10));
    b.sender->send(TestMove{1, 7});
    ASSERT_TRUE(mainLoop.runUntil(
        [&] { return a.receiver->applied.size() == 2 && b.receiver->applied.size() == 2; }, 10));
    const std::vector<TestMove> played = {TestMove{0, 4}, TestMove{1, 7}};
    EXPECT_EQ(a.receiver->applied, played);
    EXPECT_EQ(b.receiver->applied, played);

    // A move for the other player's seat, and an execute from a non-arbitrator, are refused.
    b.sender->send(TestMove{0, 8});
    auto forged =
        NetworkMessage<NetTestGame>::stateUpdate(StateUpdateMessage<NetTestGame>::execute(TestMove{0, 9}));
    host::spawn([&, forged] { return b.network->send(forged, b.network->currentParticipants()); });
    // The stream keeps each device's order: once this move is played, the two above were handled.
    b.sender->send(TestMove{1, 2});
    ASSERT_TRUE(mainLoop.runUntil(
        [&] { return a.receiver->applied.size() == 3 && b.receiver->applied.size() == 3; }, 10));
    EXPECT_EQ(a.receiver->applied.back(), (TestMove{1, 2}));
    EXPECT_EQ(b.receiver->applied.back(), (TestMove{1, 2}));
    EXPECT_TRUE(log.contains("does not hold the seat it acts for"));
    EXPECT_TRUE(log.contains("since it is not the arbitrator"));
    EXPECT_TRUE(server->isRunning());

    // The other player leaves: the remaining device's loop goes on and says so.
    b.loop.cancel();
    b.session->leave();
    ASSERT_TRUE(mainLoop.runUntil([&] { return a.network->currentParticipants().size() == 1; }, 10));
    ASSERT_TRUE(mainLoop.runUntil([&] { return log.contains("Some players left"); }, 10));
    a.loop.cancel();
    mainLoop.runUntilSettled(5);
}

// Quick presence on an open server, where an outsider can reach the session's stream.
host::NatsSessionSettings openSettings(const host::NatsServerProcess& server) {
    host::NatsSessionSettings settings;
    settings.servers = {server.url()};
    settings.heartbeatInterval = 0.25;
    settings.presenceTimeout = 1.5;
    return settings;
}

// Whether the device's loop told its player that the session was lost for that cause, and
// that was the last thing it said.
bool toldLost(const Device& device, host::SessionLoss cause) {
    return !device.notices->told.empty() && device.notices->told.back() == "lost" &&
           device.notices->losses.back() == cause;
}

// The session's shared record deleted on the server under a running match: every device's
// match says that its record was lost, not that the connection was or that an opponent left.
TEST(NatsSessionMatch, AMatchWhoseRecordIsDeletedSaysSoOnEveryDevice) {
    host::ScopedLogCapture log;
    auto server = host::NatsServerProcess::startOpen();
    host::MainLoop mainLoop;
    host::MainLoopScope scope{mainLoop};
    const auto settings = openSettings(*server);
    const auto code = host::SessionCode::generate();
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(bothListBoth(mainLoop, a, b));
    const auto pa = a.network->localParticipant(), pb = b.network->localParticipant();
    a.startMatch(pa, pb, pa);
    b.startMatch(pa, pb, pa);
    a.sender->send(TestMove{0, 4});
    ASSERT_TRUE(mainLoop.runUntil(
        [&] { return a.receiver->applied.size() == 1 && b.receiver->applied.size() == 1; }, 10));

    // An outsider on the open server deletes the session's stream.
    auto outsider = host::NatsLink::connect(settings, host::NatsKey::generate(host::NatsKey::Kind::user), {});
    ASSERT_TRUE(outsider.link);
    ASSERT_EQ(
        outsider.link->ensureStream(code.sessionName(), 0, host::NatsAdmission::forSessionKey(code.key)), "");
    ASSERT_TRUE(outsider.link->deleteStream());

    // Each device finds it on its own (bounded generously for a loaded machine).
    ASSERT_TRUE(mainLoop.runUntil(
        [&] {
            return toldLost(a, host::SessionLoss::recordLost) && toldLost(b, host::SessionLoss::recordLost);
        },
        20))
        << "a: " << a.notices->told.size() << " notices, b: " << b.notices->told.size();
    ASSERT_TRUE(mainLoop.runUntil([&] { return a.loop.isFinished() && b.loop.isFinished(); }, 10));
    EXPECT_TRUE(a.loop.get().isDisconnected());
    EXPECT_TRUE(b.loop.get().isDisconnected());
    for (const auto* device : {&a, &b})
        EXPECT_EQ(std::count(device->notices->told.begin(), device->notices->told.end(), "left"), 0);
    mainLoop.runUntilSettled(5);
}

// A guest comes back into a running match and finds records of its own gone from the server
// (here: it kept a higher number than the stream holds): the match cannot go on, and both its
// own table and the host's say the match's record was damaged.
TEST(NatsSessionMatch, AGuestThatFindsItsRecordsGoneEndsTheMatchOnEveryDeviceWithTheCause) {
    host::ScopedLogCapture log;
    auto server = host::NatsServerProcess::startOpen();
    host::MainLoop mainLoop;
    host::MainLoopScope scope{mainLoop};
    const host::testing::TemporaryFolder folder{"playden-natsmatch"};
    const auto settings = openSettings(*server);
    auto guestSettings = settings;
    guestSettings.deviceSecret = std::array<std::uint8_t, 32>{7, 7};
    guestSettings.stateFolder = folder.path().string();
    const auto code = host::SessionCode::generate();
    Device a(settings, code);
    auto b = std::make_unique<Device>(guestSettings, code);
    ASSERT_TRUE(bothListBoth(mainLoop, a, *b));
    const auto pa = a.network->localParticipant(), pb = b->network->localParticipant();
    a.startMatch(pa, pb, pa);
    b->startMatch(pa, pb, pa);
    b->sender->send(TestMove{1, 4});
    ASSERT_TRUE(mainLoop.runUntil(
        [&] { return a.receiver->applied.size() == 1 && b->receiver->applied.size() == 1; }, 10));

    // The guest's program goes away; meanwhile records it stored are gone from the server.
    b->loop.cancel();
    b.reset();
    std::filesystem::path numberFile;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        numberFile = entry.path();
    ASSERT_FALSE(numberFile.empty());
    host::writeNatsNumberFile(numberFile.string(), host::readNatsNumberFile(numberFile.string()) + 5);

    Device back(guestSettings, code);
    back.startMatch(pa, pb, pa);
    ASSERT_TRUE(mainLoop.runUntil(
        [&] {
            return toldLost(a, host::SessionLoss::recordDamaged) &&
                   toldLost(back, host::SessionLoss::recordDamaged);
        },
        20))
        << "a: " << a.notices->told.size() << " notices, back: " << back.notices->told.size();
    mainLoop.runUntilSettled(5);
}

// Devices dropped without quitting (the program closing its window or told to end) go as the
// lobby's Quit goes: one of two leaves and the session's record stays for the other; the last
// one ends the session, and its record goes at once, not after the guard's sweep of abandoned
// streams.
TEST(NatsSessionMatch, TheLastDeviceClosedWithoutQuittingEndsTheSessionAsQuitDoes) {
    const auto trust = host::NatsTrust::generate();
    auto server = host::NatsServerProcess::startSingle(trust);
    host::MainLoop mainLoop;
    host::MainLoopScope scope{mainLoop};
    const auto settings = settingsFor(*server, trust);
    const auto code = host::SessionCode::generate();
    auto a = std::make_unique<Device>(settings, code);
    auto b = std::make_unique<Device>(settings, code);
    ASSERT_TRUE(bothListBoth(mainLoop, *a, *b));

    a.reset();
    ASSERT_TRUE(mainLoop.runUntil([&] { return b->network->currentParticipants().size() == 1; }, 10));
    EXPECT_TRUE(b->session->failure().empty()) << b->session->failure();
    EXPECT_GT(host::natstest::recordsInSessionStream(settings, code), 0u);

    b.reset();
    EXPECT_EQ(host::natstest::recordsInSessionStream(settings, code), 0u);
}

} // namespace
} // namespace platform::nettest
