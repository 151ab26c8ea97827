#include "host/log/Log.hpp"
#include "host/log/tests/LogLines.hpp"
#include "host/session/NatsKey.hpp"
#include "host/session/NatsLink.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/SessionSeal.hpp"
#include "host/session/tests/NatsTestDevice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace host {
namespace {

using natstest::bytes;
using natstest::Device;

// Hears the presence notices of a session as an outsider would (they are sealed) and counts
// them by subject, for a test that waits until a device has said something so many times.
class PresenceListener {
public:
    PresenceListener(const NatsSessionSettings& settings, const SessionCode& code) {
        NatsLink::Handlers handlers;
        handlers.stream = [](const std::string&, std::span<const std::uint8_t>, std::uint64_t) {
        };
        handlers.presence = [this](const std::string& subject, std::span<const std::uint8_t>) {
            std::lock_guard lock(mutex_);
            ++counts_[subject];
            heard_.notify_all();
        };
        link_ = NatsLink::connect(settings, NatsKey::generate(NatsKey::Kind::user), handlers).link;
        if (!link_ || !link_->subscribePresence(natsPresenceSubject(code.sessionName(), "*")).empty())
            throw std::runtime_error("no listener");
        link_->flush(2000);
    }
    // Blocks until `more` notices came on the subject since this call began.
    bool waitFor(const std::string& subject, std::size_t more, double timeoutSeconds) {
        std::unique_lock lock(mutex_);
        const std::size_t target = counts_[subject] + more;
        return heard_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                               [&] { return counts_[subject] >= target; });
    }

private:
    std::mutex mutex_;
    std::condition_variable heard_;
    std::map<std::string, std::size_t> counts_;
    std::unique_ptr<NatsLink> link_; // last: its handlers use the rest
};

// Runs a task on the real-clock loop to its end (at most 20 s) and hands back its result.
template <typename Make> auto finish(MainLoop& loop, Make make) {
    auto handle = spawn(std::move(make));
    EXPECT_TRUE(loop.runUntil([&] { return handle.isFinished(); }, 20));
    return handle.get();
}

// One server for the whole suite; each test uses sessions of its own.
struct NatsSessionFixture : ::testing::Test {
    static inline std::unique_ptr<NatsTrust> trust;
    static inline std::unique_ptr<NatsServerProcess> server;
    static void SetUpTestSuite() {
        trust = std::make_unique<NatsTrust>(NatsTrust::generate());
        server = NatsServerProcess::startSingle(*trust);
    }
    static void TearDownTestSuite() {
        server.reset();
        trust.reset();
    }

    MainLoop loop;
    MainLoopScope scope{loop};
    NatsSessionSettings settings = natstest::quickSettings({server->url()}, *trust);
    SessionCode code = SessionCode::generate();
};

TEST_F(NatsSessionFixture, MembersSeeEachOtherAndMessagesCarryTheirRealSender) {
    // Silence counts as leaving only after a minute here, far beyond every wait below: a
    // leave seen within them came from the goodbye, whatever the machine's load.
    settings.presenceTimeout = 60.0;
    // Each joins once the one before it is in, so the order they arrived in is known.
    Device a(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 1; }, 20));
    Device b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return b.members() == 2; }, 20));
    Device c(settings, code);
    Device elsewhere(settings, SessionCode::generate());
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 3 && b.members() == 3 && c.members() == 3; }, 20));
    // Every device lists the participants in the same order: the order they arrived in.
    const std::vector<SessionParticipant> arrival{a.id(), b.id(), c.id()};
    EXPECT_EQ(a.session->activeParticipants(), arrival);
    EXPECT_EQ(b.session->activeParticipants(), arrival);
    EXPECT_EQ(c.session->activeParticipants(), arrival);
    ASSERT_TRUE(loop.runUntil([&] { return elsewhere.members() == 1; }, 20));

    a.send(bytes("to b"), {b.id()});
    a.send(bytes("to everyone"), {});
    a.send(bytes("to b and c"), {b.id(), c.id()});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 3 && c.got->size() == 2; }, 20));
    EXPECT_EQ((*b.got)[0].payload, bytes("to b"));
    EXPECT_EQ((*b.got)[0].source, a.id());
    EXPECT_EQ((*b.got)[2].payload, bytes("to b and c"));
    EXPECT_EQ((*c.got)[0].payload, bytes("to everyone"));
    EXPECT_TRUE(a.got->empty());

    // A clean leave is seen at once, well before the silence timeout.
    c.session->leave();
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));
    EXPECT_TRUE(elsewhere.got->empty());
}

TEST_F(NatsSessionFixture, ASilentDeviceLeavesAndEndingEndsItForEveryone) {
    Device a(settings, code), b(settings, code);
    auto c = std::make_unique<Device>(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 3 && b.members() == 3; }, 20));
    c.reset(); // gone without a goodbye: a crashed device
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));

    a.session->end();
    GroupSessionState bState = GroupSessionState::joined;
    auto watching = b.session->statePublisher().sink([&](GroupSessionState s) { bState = s; });
    ASSERT_TRUE(loop.runUntil([&] { return bState == GroupSessionState::invalidated; }, 20));
    EXPECT_THROW(finish(loop, [s = b.session]() -> Task<void> { co_await s->send(bytes("late"), {}); }),
                 SessionSendError);

    // A device that joins an ended session learns it from the stream.
    Device late(settings, code);
    GroupSessionState lateState = GroupSessionState::joined;
    auto watchingLate = late.session->statePublisher().sink([&](GroupSessionState s) { lateState = s; });
    ASSERT_TRUE(loop.runUntil([&] { return lateState == GroupSessionState::invalidated; }, 20));
}

// A newcomer is handed a message only once it lists the message's sender: a device that
// speaks the moment it sees the newcomer arrive (a host starting the match at once) would
// otherwise be refused by the newcomer's lobby as someone who is not in the session.
TEST_F(NatsSessionFixture, ANewcomerListsTheSenderOfEveryMessageItIsHanded) {
    // The program's own pace: the newcomer gathers its first list for half a second.
    settings.heartbeatInterval = 1.0;
    settings.presenceTimeout = 60.0;
    Device a(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 1; }, 20));

    auto newcomer = NatsGroupSession::connect(settings, code, loop).session;
    ASSERT_TRUE(newcomer);
    auto senderListed = std::make_shared<std::vector<bool>>();
    auto inbox = std::make_shared<AsyncStream<SessionMessage>>(newcomer->messages());
    auto reader = spawn([inbox, senderListed, newcomer]() -> Task<void> {
        while (auto message = co_await inbox->next()) {
            const auto listed = newcomer->activeParticipants();
            senderListed->push_back(std::find(listed.begin(), listed.end(), message->source) != listed.end());
        }
    });
    newcomer->join();
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2; }, 20));
    a.send(bytes("start"), {});
    a.send(bytes("and go on"), {});
    ASSERT_TRUE(loop.runUntil([&] { return senderListed->size() == 2; }, 20));
    EXPECT_EQ(*senderListed, (std::vector<bool>{true, true}));
    EXPECT_EQ(newcomer->activeParticipants(),
              (std::vector<SessionParticipant>{a.id(), newcomer->localParticipant()}));
    reader.cancel();
    newcomer->leave();
}

// A device whose loop was held up longer than the silence timeout (a long load on the main
// loop) first hears what came in meanwhile: the others, who went on beating, did not leave.
TEST_F(NatsSessionFixture, ADeviceWhoseLoopWasHeldUpCountsTheHeartbeatsThatCameMeanwhile) {
    // The other device beats on a loop and a thread of its own.
    MainLoop otherLoop;
    auto other = NatsGroupSession::connect(settings, code, otherLoop).session;
    ASSERT_TRUE(other);
    std::atomic<bool> stop = false;
    otherLoop.post([other] { other->join(); });
    std::thread beating([&] {
        while (!stop)
            otherLoop.runUntil([&] { return stop.load(); }, 0.05);
    });
    Device b(settings, code);
    EXPECT_TRUE(loop.runUntil([&] { return b.members() == 2; }, 20));
    std::vector<std::size_t> listed;
    auto watching = b.session->activeParticipantsPublisher().sink(
        [&](const std::vector<SessionParticipant>& list) { listed.push_back(list.size()); });
    listed.clear();
    // B's loop is held up until the other device has beaten more often than B's silence
    // timeout allows to miss: those heartbeats wait for B when its loop runs again.
    PresenceListener listener(settings, code);
    const std::string otherPresence = natsPresenceSubject(code.sessionName(), other->userKey());
    const std::size_t enough =
        static_cast<std::size_t>(settings.presenceTimeout / settings.heartbeatInterval) + 2;
    loop.post([&] { EXPECT_TRUE(listener.waitFor(otherPresence, enough, 20)); });
    loop.runUntil([] { return false; }, 1.0);
    stop = true;
    beating.join();
    EXPECT_EQ(b.members(), 2u);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 1u), 0) << "the other device was listed as gone";
    otherLoop.post([other] { other->leave(); });
    otherLoop.runUntilSettled(2);
}

// A device whose own loop is held up longer than the silence timeout (a long load on a slow
// machine) still beats: the others never take it for gone, which would end their match.
TEST_F(NatsSessionFixture, ADeviceWhoseLoopIsHeldUpStillBeatsForTheOthers) {
    // The other device judges silence on a loop and a thread of its own.
    MainLoop otherLoop;
    auto other = NatsGroupSession::connect(settings, code, otherLoop).session;
    ASSERT_TRUE(other);
    std::atomic<bool> stop = false, bothListed = false;
    std::atomic<int> droppedAfterwards = 0;
    auto watching =
        other->activeParticipantsPublisher().sink([&](const std::vector<SessionParticipant>& list) {
            if (list.size() == 2)
                bothListed = true;
            else if (bothListed)
                ++droppedAfterwards;
        });
    otherLoop.post([other] { other->join(); });
    std::atomic<double> otherNow = otherLoop.now();
    std::thread judging([&] {
        while (!stop) {
            otherLoop.runUntil([&] { return stop.load(); }, 0.05);
            otherNow = otherLoop.now();
        }
    });
    Device b(settings, code);
    EXPECT_TRUE(loop.runUntil([&] { return b.members() == 2 && bothListed; }, 20));
    // Held up until the other device has judged silence on its own loop for longer than the
    // silence timeout, with a little of the loop's own time after.
    loop.post([&] {
        const double until = otherNow + settings.presenceTimeout + 2 * settings.heartbeatInterval;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (otherNow < until && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GE(otherNow, until);
    });
    loop.runUntil([] { return false; }, 0.5);
    stop = true;
    judging.join();
    EXPECT_EQ(droppedAfterwards.load(), 0) << "the held-up device was listed as gone";
    otherLoop.post([other] { other->leave(); });
    otherLoop.runUntilSettled(2);
}

// A device that tries to speak as another is refused by the server, and a payload sealed
// with another key is dropped with a log line; the session goes on.
TEST_F(NatsSessionFixture, ForgedSendersAndForeignPayloadsNeverReachTheGame) {
    ScopedLogCapture log;
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));

    // Mallory knows the code but holds her own key.
    const auto mallory = NatsKey::generate(NatsKey::Kind::user);
    NatsLink::Handlers none;
    none.stream = [](const std::string&, std::span<const std::uint8_t>, std::uint64_t) {
    };
    none.presence = [](const std::string&, std::span<const std::uint8_t>) {
    };
    auto link = NatsLink::connect(settings, mallory, none).link;
    ASSERT_TRUE(link);
    ASSERT_EQ(link->ensureStream(code.sessionName(), 0, NatsAdmission::forSessionKey(code.key)), "");
    const SessionSeal seal(code.key);
    NatsSessionRecord forged;
    forged.messages.push_back({{}, bytes("I am a")});
    std::string error;
    // Under A's subject: the server refuses it (no acknowledgement comes, nothing is stored).
    const std::string aSubject = natsMessageSubject(code.sessionName(), a.session->userKey());
    EXPECT_FALSE(
        link->publishStored(aSubject, seal.seal(encodeNatsRecord(forged), aSubject), "f1", error, 1000));
    // Under her own subject but sealed with another key: stored, then dropped by every reader.
    const std::string own = natsMessageSubject(code.sessionName(), mallory.publicKey());
    const SessionSeal wrong(SessionCode::generate().key);
    EXPECT_TRUE(link->publishStored(own, wrong.seal(encodeNatsRecord(forged), own), "f2", error)) << error;

    a.send(bytes("real"), {b.id()});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 1; }, 20));
    EXPECT_EQ((*b.got)[0].payload, bytes("real"));
    EXPECT_TRUE(log.contains("does not open with the session key"));
}

// A device that dies mid-session and joins again with the same code (on the same
// installation) comes back as the same participant: it hears again what was said before,
// its own earlier messages among them, and what it says next is taken by the others.
TEST_F(NatsSessionFixture, ADeviceThatDiesAndJoinsAgainIsTheSameParticipant) {
    auto mine = settings;
    mine.deviceSecret = std::array<std::uint8_t, 32>{7, 7, 7};
    Device b(settings, code);
    auto a = std::make_unique<Device>(mine, code);
    ASSERT_TRUE(loop.runUntil([&] { return a->members() == 2 && b.members() == 2; }, 20));
    const auto firstId = a->id();
    a->send(bytes("a: move 1"), {});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 1; }, 20));
    b.send(bytes("b: move 2"), {});
    ASSERT_TRUE(loop.runUntil([&] { return a->got->size() == 1; }, 20));
    a->session.reset();
    a.reset(); // the process is gone
    ASSERT_TRUE(loop.runUntil([&] { return b.members() == 1; }, 20));

    Device again(mine, code);
    EXPECT_EQ(again.id(), firstId);
    ASSERT_TRUE(loop.runUntil(
        [&] { return again.got->size() == 2 && b.members() == 2 && again.members() == 2; }, 20));
    EXPECT_EQ((*again.got)[0].payload, bytes("a: move 1"));
    EXPECT_EQ((*again.got)[0].source, firstId);
    EXPECT_EQ((*again.got)[1].payload, bytes("b: move 2"));
    // Both were sent before this run joined, and say so; what comes after does not.
    EXPECT_TRUE((*again.got)[0].sentBeforeJoining);
    EXPECT_TRUE((*again.got)[1].sentBeforeJoining);
    EXPECT_FALSE((*b.got)[0].sentBeforeJoining);
    again.send(bytes("a: move 3"), {});
    b.send(bytes("b: move 4"), {});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 2 && again.got->size() == 3; }, 20));
    EXPECT_EQ((*b.got)[1].payload, bytes("a: move 3"));
    EXPECT_EQ((*b.got)[1].source, firstId);
    EXPECT_FALSE((*b.got)[1].sentBeforeJoining);
    EXPECT_EQ((*again.got)[2].payload, bytes("b: move 4"));
    EXPECT_FALSE((*again.got)[2].sentBeforeJoining);
    // Another installation is someone else.
    auto theirs = settings;
    theirs.deviceSecret = std::array<std::uint8_t, 32>{8};
    Device stranger(theirs, code);
    EXPECT_NE(stranger.id(), firstId);
}

// One device floods the session; the others still talk, every message arrives once, and
// what waits to be sent is bounded.
TEST_F(NatsSessionFixture, AFloodNeitherStallsTheOthersNorGrowsWithoutBound) {
    Device flooder(settings, code), b(settings, code), c(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return b.members() == 3 && c.members() == 3; }, 20));
    const std::vector<SessionParticipant> everyone{b.id(), c.id()};
    auto flooding = spawn([s = flooder.session, everyone]() -> Task<void> {
        for (int i = 0; i < 10000; ++i) {
            std::vector<std::uint8_t> payload(64, static_cast<std::uint8_t>(i));
            payload[0] = static_cast<std::uint8_t>(i >> 8);
            co_await s->send(std::move(payload), everyone);
        }
    });
    b.send(bytes("hello c"), {c.id()});
    c.send(bytes("hello b"), {b.id()});
    auto heard = [](const Device& d, const std::string& text) {
        for (const auto& m : *d.got) {
            if (m.payload == bytes(text))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(loop.runUntil([&] { return heard(b, "hello b") && heard(c, "hello c"); }, 20));
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 10001 && c.got->size() == 10001; }, 30));
    int next = 0; // the flood arrives in the order sent, each message once
    for (const auto& m : *b.got) {
        if (m.source != flooder.id())
            continue;
        ASSERT_EQ(m.payload[1], static_cast<std::uint8_t>(next));
        ASSERT_EQ(m.payload[0], static_cast<std::uint8_t>(next >> 8));
        ++next;
    }
    EXPECT_EQ(next, 10000);

    // With the server gone nothing drains: sending past what may wait is refused rather than
    // queued. Once the server is back, what was accepted arrives, once each.
    server->kill();
    int accepted = 0;
    bool refused = false;
    auto overfill = spawn([s = flooder.session, everyone, &accepted, &refused]() -> Task<void> {
        try {
            for (int i = 0; i < 100000; ++i) {
                co_await s->send(std::vector<std::uint8_t>(8), everyone);
                ++accepted;
            }
        } catch (const SessionSendError&) {
            refused = true;
        }
    });
    ASSERT_TRUE(loop.runUntil([&] { return overfill.isFinished(); }, 20));
    EXPECT_TRUE(refused);
    EXPECT_LT(accepted, 100000);
    server->restart();
    ASSERT_TRUE(
        loop.runUntil([&] { return b.got->size() == 10001u + static_cast<std::size_t>(accepted); }, 30))
        << b.got->size();
}

// A server that goes away is told as what it is: each device says it is not connected (and
// judges nobody gone meanwhile, since nobody could be heard), and says so again once the server
// is back, when the match goes on with everyone still listed.
TEST_F(NatsSessionFixture, ALostServerIsToldAsALostConnectionNotAsPlayersLeaving) {
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));
    std::vector<bool> aConnected, bConnected;
    std::vector<std::size_t> aLists, bLists;
    auto aWatch = a.session->connectedPublisher().sink([&](bool up) { aConnected.push_back(up); });
    auto bWatch = b.session->connectedPublisher().sink([&](bool up) { bConnected.push_back(up); });
    auto aMembers = a.session->activeParticipantsPublisher().sink(
        [&](const std::vector<SessionParticipant>& l) { aLists.push_back(l.size()); });
    auto bMembers = b.session->activeParticipantsPublisher().sink(
        [&](const std::vector<SessionParticipant>& l) { bLists.push_back(l.size()); });

    server->kill();
    ASSERT_TRUE(loop.runUntil([&] { return aConnected.back() == false && bConnected.back() == false; }, 20));
    // Well past the silence timeout without the server.
    const double until = loop.now() + 2 * settings.presenceTimeout;
    loop.runUntil([&] { return loop.now() >= until; }, 20);
    server->restart();
    ASSERT_TRUE(loop.runUntil([&] { return aConnected.back() && bConnected.back(); }, 30));
    const double settled = loop.now() + 2 * settings.presenceTimeout;
    loop.runUntil([&] { return loop.now() >= settled; }, 20);
    EXPECT_EQ(std::count(aLists.begin(), aLists.end(), 1u), 0) << "a listed b as gone";
    EXPECT_EQ(std::count(bLists.begin(), bLists.end(), 1u), 0) << "b listed a as gone";
    a.send(bytes("after"), {});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 1; }, 20));
    EXPECT_TRUE(a.session->failure().empty());
}

// Two devices join a session on `server` and a message of one reaches the other, naming its sender.
void expectTwoDevicesTalkOn(const NatsServerProcess& server) {
    MainLoop loop;
    MainLoopScope scope{loop};
    NatsSessionSettings settings;
    settings.servers = {server.url()};
    const auto code = SessionCode::generate();
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20)) << server.logText();
    a.send(bytes("hi"), {b.id()});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 1; }, 20));
    EXPECT_EQ((*b.got)[0].source, a.id());
}

// Friends may run a plain `nats-server -js`: sessions work without a player key (sealed, but
// with senders the server does not check).
TEST(NatsOpenServer, SessionsWorkWithoutAPlayerKey) {
    expectTwoDevicesTalkOn(*NatsServerProcess::startOpen());
}

TEST(NatsOpenServer, ANodeShortOfDiskStillHoldsSessions) {
    // Too little room for the stream's usual gigabyte: it is made smaller, not refused.
    expectTwoDevicesTalkOn(*NatsServerProcess::startOpen(int64_t{100} << 20));
}

TEST(NatsSessionOpening, ErrorsComeBackAsTextsForThePlayer) {
    MainLoop loop;
    MainLoopScope scope{loop};
    NatsSessionSettings nowhere;
    nowhere.servers = {"nats://127.0.0.1:" + std::to_string(freeLoopbackPort())};
    auto opened = finish(loop, [nowhere]() { return hostNatsSession(nowhere); });
    EXPECT_FALSE(opened.session);
    EXPECT_NE(opened.error.find("Cannot reach the game server"), std::string::npos) << opened.error;
    auto badCode = finish(loop, [nowhere]() { return joinNatsSession(nowhere, "ABCD"); });
    EXPECT_FALSE(badCode.session);
    EXPECT_NE(badCode.error.find("a session code has 64"), std::string::npos) << badCode.error;
}

// The client library is loaded by the first session: without it no session opens, whichever
// way in, and none crashes; each says which library is missing, and the log says it once.
TEST(NatsSessionOpening, WithoutTheClientLibraryEveryWayInSaysWhichIsMissing) {
    ScopedLogCapture log;
    MainLoop loop;
    MainLoopScope scope{loop};
    NatsSessionSettings settings;
    settings.servers = {"nats://127.0.0.1:" + std::to_string(freeLoopbackPort())};
    settings.clientLibrary = "libnats-not-installed-here.so.3";
    const std::string code = SessionCode::generate().text();
    const NatsGroupSession::Opened attempts[] = {
        finish(loop, [settings]() { return hostNatsSession(settings); }),
        finish(loop, [settings, code]() { return joinNatsSession(settings, code); }),
        NatsGroupSession::connect(settings, SessionCode::generate(), loop),
    };
    for (const auto& opened : attempts) {
        EXPECT_FALSE(opened.session);
        EXPECT_NE(opened.error.find("NATS client library"), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find("libnats-not-installed-here.so.3 cannot be loaded"), std::string::npos)
            << opened.error;
    }
    EXPECT_EQ(countLogLines(log, "libnats-not-installed-here.so.3"), 1u);
}

TEST_F(NatsSessionFixture, AServerWithOtherTrustRefusesThePlayerKey) {
    const auto otherTrust = NatsTrust::generate();
    auto stranger = settings;
    stranger.playerKey = otherTrust.playerKey();
    auto opened = NatsGroupSession::connect(stranger, code, loop);
    EXPECT_FALSE(opened.session);
    EXPECT_NE(opened.error.find("refused"), std::string::npos) << opened.error;
}

} // namespace
} // namespace host
