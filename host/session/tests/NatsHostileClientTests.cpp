#include "host/log/Log.hpp"
#include "host/log/tests/LogLines.hpp"
#include "host/session/NatsKey.hpp"
#include "host/session/NatsLink.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/SessionEnvelope.hpp"
#include "host/session/SessionSeal.hpp"
#include "host/session/tests/NatsTestDevice.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <nats/nats.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <filesystem>
#include <mutex>
#include <optional>

namespace host {
namespace {

using natstest::bytes;
using natstest::Device;

// Someone on a plain server who knows the code: a raw client with a key of its own that
// hears everything of the session and publishes what it likes, on anyone's subject.
struct Intruder {
    NatsKey key = NatsKey::generate(NatsKey::Kind::user);
    std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
    std::shared_ptr<std::vector<std::pair<std::string, std::vector<std::uint8_t>>>> heard =
        std::make_shared<std::vector<std::pair<std::string, std::vector<std::uint8_t>>>>();
    std::unique_ptr<NatsLink> link;
    int published = 0;

    Intruder(const NatsSessionSettings& settings, const SessionCode& code) {
        NatsLink::Handlers handlers;
        handlers.stream = [](const std::string&, std::span<const std::uint8_t>, std::uint64_t) {
        };
        handlers.presence = [mutex = mutex, heard = heard](const std::string& subject,
                                                           std::span<const std::uint8_t> data) {
            std::lock_guard lock(*mutex);
            heard->emplace_back(subject, std::vector<std::uint8_t>(data.begin(), data.end()));
        };
        link = NatsLink::connect(settings, key, handlers).link;
        if (!link ||
            !link->ensureStream(code.sessionName(), 0, NatsAdmission::forSessionKey(code.key)).empty() ||
            !link->subscribePresence(natsPresenceSubject(code.sessionName(), "*")).empty())
            throw std::runtime_error("no intruder link");
    }
    // Stores the bytes on the subject under a fresh id, as the server of friends lets anyone do.
    void store(const std::string& subject, const std::vector<std::uint8_t>& data) {
        std::string error;
        if (!link->publishStored(subject, data, "intruder-" + std::to_string(++published), error))
            throw std::runtime_error(error);
    }
    // The last presence notice heard on the subject.
    std::optional<std::vector<std::uint8_t>> lastNotice(const std::string& subject) const {
        std::lock_guard lock(*mutex);
        for (auto it = heard->rbegin(); it != heard->rend(); ++it) {
            if (it->first == subject)
                return it->second;
        }
        return std::nullopt;
    }
};

// A raw client's connection to the shared open server, and its requests.
struct RawClient {
    natsConnection* nc = nullptr;
    explicit RawClient(const std::string& url) { natsConnection_ConnectTo(&nc, url.c_str()); }
    ~RawClient() { natsConnection_Destroy(nc); }
    std::string request(const std::string& subject, const std::string& body) {
        natsMsg* reply = nullptr;
        std::string answer;
        if (natsConnection_RequestString(&reply, nc, subject.c_str(), body.c_str(), 5000) == NATS_OK)
            answer = natsMsg_GetData(reply);
        natsMsg_Destroy(reply);
        return answer;
    }
};

struct NatsHostileClient : ::testing::Test {
    static inline std::unique_ptr<NatsServerProcess> server;
    static void SetUpTestSuite() { server = NatsServerProcess::startOpen(); }
    static void TearDownTestSuite() { server.reset(); }

    MainLoop loop;
    MainLoopScope scope{loop};
    NatsSessionSettings settings = [] {
        NatsSessionSettings s;
        s.servers = {server->url()};
        s.randomizeServers = false;
        s.heartbeatInterval = 0.25;
        s.presenceTimeout = 1.5;
        return s;
    }();
    SessionCode code = SessionCode::generate();
    SessionSeal seal{code.key};

    std::vector<std::vector<std::uint8_t>> payloadsFrom(const Device& device, const Device& sender) const {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& m : *device.got) {
            if (m.source == sender.id())
                out.push_back(m.payload);
        }
        return out;
    }
};

// Stored messages published again unchanged, messages under another participant's subject
// (unsigned, signed with the wrong key, or in the format of before) and a message whose
// number skips ahead: each is refused with one log line, and both devices go on in step.
TEST_F(NatsHostileClient, ReplayedAndForgedMessagesAreRefusedOnEveryDevice) {
    // Waiting on a real server: the bounds are generous for a loaded machine, not a target.
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));
    a.send(bytes("restart"), {});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 1; }, 20));

    ScopedLogCapture log;
    Intruder mallory(settings, code);
    const std::string aSubject = natsMessageSubject(code.sessionName(), a.session->userKey());
    const auto stored = mallory.link->lastStored(aSubject);
    ASSERT_TRUE(stored);
    // The stored "restart", played again twice.
    mallory.store(aSubject, *stored);
    mallory.store(aSubject, *stored);
    // She can open the seal, so she knows the number that comes next; she cannot sign as A.
    const auto plain = seal.open(*stored, aSubject);
    ASSERT_TRUE(plain);
    const auto opened = SessionEnvelope::open(*plain, a.session->userKey(), code.sessionName(),
                                              SessionEnvelope::Channel::stream);
    ASSERT_TRUE(opened.envelope);
    NatsSessionRecord forgedRecord;
    forgedRecord.messages.push_back({{}, bytes("forged execute")});
    const SessionEnvelope forged{SessionEnvelope::Channel::stream, opened.envelope->sequence + 1,
                                 encodeNatsRecord(forgedRecord)};
    mallory.store(aSubject, seal.seal(forged.sign(mallory.key, code.sessionName()), aSubject));
    // The same without any signature, in the format of before.
    mallory.store(aSubject, seal.seal(encodeNatsRecord(forgedRecord), aSubject));
    // Her own signed message, numbered as if she had spoken before.
    const std::string ownSubject = natsMessageSubject(code.sessionName(), mallory.key.publicKey());
    const SessionEnvelope skipping{SessionEnvelope::Channel::stream, 5, encodeNatsRecord(forgedRecord)};
    mallory.store(ownSubject, seal.seal(skipping.sign(mallory.key, code.sessionName()), ownSubject));

    // Both go on: what they say next arrives, once, after what came before.
    a.send(bytes("move 1"), {});
    b.send(bytes("move 2"), {});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 2 && a.got->size() == 1; }, 20));
    loop.runUntil([] { return false; }, 0.5); // anything late would show now
    EXPECT_EQ(payloadsFrom(b, a), (std::vector{bytes("restart"), bytes("move 1")}));
    EXPECT_EQ(payloadsFrom(a, b), std::vector<std::vector<std::uint8_t>>{bytes("move 2")});
    EXPECT_EQ(b.got->size(), 2u);
    EXPECT_EQ(a.got->size(), 1u);
    // Each refusal is told on each device (two devices read the stream); the second replay
    // within a second is told with the first or counted in a later line.
    EXPECT_GE(countLogLines(log, "refused a replayed message from " + a.session->userKey().substr(0, 8)), 2u);
    EXPECT_LE(countLogLines(log, "refused a replayed message from " + a.session->userKey().substr(0, 8)), 4u);
    EXPECT_EQ(countLogLines(log, "not signed with that participant's key"), 2u);
    EXPECT_EQ(countLogLines(log, "runs an older version"), 2u);
    EXPECT_EQ(countLogLines(log, "number 5 follows 0"), 2u);
}

// One record on a session subject that names nobody (an open server stores whatever its
// stream captures) is refused, and still counts as read: the next real move is not taken for a
// record that came after one passed over, and the match goes on.
TEST_F(NatsHostileClient, JunkOnASubjectThatNamesNoSenderIsRefusedAndPlayGoesOn) {
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));
    ScopedLogCapture log;
    Intruder mallory(settings, code);
    mallory.store(natsMessagePrefix + std::string(".") + code.sessionName() + ".x", bytes("junk"));
    a.send(bytes("move 1"), {});
    b.send(bytes("move 2"), {});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 1 && a.got->size() == 1; }, 20));
    loop.runUntil([] { return false; }, 0.5);
    EXPECT_EQ(payloadsFrom(b, a), std::vector<std::vector<std::uint8_t>>{bytes("move 1")});
    EXPECT_EQ(payloadsFrom(a, b), std::vector<std::vector<std::uint8_t>>{bytes("move 2")});
    EXPECT_TRUE(a.session->failure().empty()) << a.session->failure();
    EXPECT_TRUE(b.session->failure().empty()) << b.session->failure();
    EXPECT_EQ(countLogLines(log, "unexpected subject"), 2u);
    EXPECT_EQ(countLogLines(log, "lost track"), 0u);
}

// A participant that is gone stays gone, however often its last heartbeat is played again;
// a heartbeat under its name signed by someone else proves nothing either.
TEST_F(NatsHostileClient, ReplayedHeartbeatsDoNotKeepAGoneParticipantPresent) {
    Device b(settings, code);
    auto a = std::make_unique<Device>(settings, code);
    Intruder mallory(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a->members() == 2 && b.members() == 2; }, 20));
    const std::string aPresence = natsPresenceSubject(code.sessionName(), a->session->userKey());
    ASSERT_TRUE(loop.runUntil([&] { return mallory.lastNotice(aPresence).has_value(); }, 20));
    const auto heartbeat = *mallory.lastNotice(aPresence);
    const auto plain = seal.open(heartbeat, aPresence);
    ASSERT_TRUE(plain);
    const auto number = SessionEnvelope::open(*plain, a->session->userKey(), code.sessionName(),
                                              SessionEnvelope::Channel::presence)
                            .envelope->sequence;
    const SessionEnvelope forgedBeat{SessionEnvelope::Channel::presence, number + 1'000'000'000,
                                     encodeNatsPresence(NatsPresence::heartbeat)};
    const auto forged = seal.seal(forgedBeat.sign(mallory.key, code.sessionName()), aPresence);

    ScopedLogCapture log;
    // A's process ends; from then on only its old heartbeat (and forged ones) speak for it.
    const auto aId = a->id();
    a->session.reset();
    a.reset();
    int replays = 0;
    // Waiting on the presence timeout of a real session: generous for a loaded machine.
    const bool gone = loop.runUntil(
        [&] {
            mallory.link->publishPlain(aPresence, heartbeat);
            mallory.link->publishPlain(aPresence, forged);
            ++replays;
            const auto members = b.session->activeParticipants();
            return std::find(members.begin(), members.end(), SessionParticipant{aId}) == members.end();
        },
        20);
    EXPECT_TRUE(gone);
    mallory.link->flush(1000);
    loop.runUntil([] { return false; }, 0.3);
    EXPECT_GE(countLogLines(log, "refused a replayed presence notice"), 1u);
    EXPECT_GE(countLogLines(log, "refused a presence notice said to be from"), 1u);
    EXPECT_LE(countLogLines(log, "refused a replayed presence notice"), static_cast<std::size_t>(replays));
}

// Deleting the session's stream on the server ends the session plainly on every device, with
// a reason the player can be shown, instead of leaving them waiting on retries.
TEST_F(NatsHostileClient, ADeletedStreamEndsTheSessionWithAReason) {
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));
    std::vector<GroupSessionState> aStates, bStates;
    auto aSub = a.session->statePublisher().sink([&](GroupSessionState s) { aStates.push_back(s); });
    auto bSub = b.session->statePublisher().sink([&](GroupSessionState s) { bStates.push_back(s); });

    natsConnection* raw = nullptr;
    ASSERT_EQ(natsConnection_ConnectTo(&raw, server->url().c_str()), NATS_OK);
    natsMsg* reply = nullptr;
    ASSERT_EQ(
        natsConnection_RequestString(
            &reply, raw, ("$JS.API.STREAM.DELETE." + natsStreamName(code.sessionName())).c_str(), "", 5000),
        NATS_OK);
    EXPECT_NE(std::string(natsMsg_GetData(reply)).find("\"success\":true"), std::string::npos)
        << natsMsg_GetData(reply);
    natsMsg_Destroy(reply);
    natsConnection_Destroy(raw);

    // Noticed by the idle check of each device; bounded generously for a loaded machine.
    ASSERT_TRUE(loop.runUntil(
        [&] {
            return !aStates.empty() && aStates.back() == GroupSessionState::invalidated && !bStates.empty() &&
                   bStates.back() == GroupSessionState::invalidated;
        },
        20));
    EXPECT_EQ(a.session->failure(), "the game server no longer holds this session's messages");
    EXPECT_EQ(b.session->failure(), "the game server no longer holds this session's messages");
    // What the player is told: the match's record is lost, not the connection.
    EXPECT_EQ(a.session->loss(), SessionLoss::recordLost);
    EXPECT_EQ(b.session->loss(), SessionLoss::recordLost);
}

// A flood of junk under an outsider's own key, stored and as presence notices: each device
// tells it at most about once a second per sender and kind, with a count, and no flood makes a
// device lose the real heartbeats of the others.
TEST_F(NatsHostileClient, AFloodOfJunkIsCountedNotLoggedLineByLineAndLosesNoRealHeartbeat) {
    settings.presenceTimeout = 1.0;
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));
    std::vector<std::size_t> aLists, bLists;
    auto aMembers = a.session->activeParticipantsPublisher().sink(
        [&](const std::vector<SessionParticipant>& l) { aLists.push_back(l.size()); });
    auto bMembers = b.session->activeParticipantsPublisher().sink(
        [&](const std::vector<SessionParticipant>& l) { bLists.push_back(l.size()); });

    ScopedLogCapture log;
    Intruder mallory(settings, code);
    const std::string presence = natsPresenceSubject(code.sessionName(), mallory.key.publicKey());
    const std::string stored = natsMessageSubject(code.sessionName(), mallory.key.publicKey());
    std::atomic<bool> stop = false;
    std::atomic<int> notices = 0, records = 0;
    const auto started = std::chrono::steady_clock::now();
    std::thread flooding([&] {
        const std::vector<std::uint8_t> junk(100, 0x5A);
        while (!stop) {
            for (int i = 0; i < 200; ++i)
                mallory.link->publishPlain(presence, junk);
            notices += 200;
            std::string error;
            if (mallory.link->publishStored(stored, junk, "junk-" + std::to_string(records), error))
                ++records;
        }
    });
    // Longer than the silence timeout, several times over, and until the flood is a flood even
    // where a busy machine lets the outsider send less a second.
    const double until = loop.now() + 4 * settings.presenceTimeout;
    loop.runUntil([&] { return loop.now() >= until && records > 100 && notices > 10000; }, 30);
    stop = true;
    flooding.join();
    const double flooded = loop.now();
    loop.runUntil([&] { return loop.now() >= flooded + 1.5; }, 10); // the last counts are told
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    EXPECT_GT(notices.load(), 10000);
    EXPECT_GT(records.load(), 100);
    EXPECT_EQ(std::count(aLists.begin(), aLists.end(), 1u), 0) << "a lost b's heartbeats";
    EXPECT_EQ(std::count(bLists.begin(), bLists.end(), 1u), 0) << "b lost a's heartbeats";
    const std::string junkPresence = "dropped a presence notice from " + mallory.key.publicKey().substr(0, 8);
    const std::string junkRecord = "dropped a message from " + mallory.key.publicKey().substr(0, 8);
    const auto bound = static_cast<std::size_t>(2 * (seconds + 2));
    EXPECT_GE(countLogLines(log, junkPresence), 2u);
    EXPECT_LE(countLogLines(log, junkPresence), bound);
    EXPECT_GE(countLogLines(log, junkRecord), 2u);
    EXPECT_LE(countLogLines(log, junkRecord), bound);
    EXPECT_GE(countLogLines(log, "refused like it since the last line"), 2u);
}

// Junk presence notices under many keys, as anyone can make them by the hundred: each device
// tells each kind of refusal about once a second whoever sent it, with a count, not a line per
// key.
TEST_F(NatsHostileClient, JunkUnderManyKeysIsCountedPerKindAcrossSenders) {
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));
    std::vector<std::string> subjects;
    for (int i = 0; i < 200; ++i)
        subjects.push_back(
            natsPresenceSubject(code.sessionName(), NatsKey::generate(NatsKey::Kind::user).publicKey()));
    RawClient mallory(server->url());
    const std::string junk(100, 'Z');

    ScopedLogCapture log;
    const auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < 5; ++round) {
        for (const auto& subject : subjects)
            natsConnection_PublishString(mallory.nc, subject.c_str(), junk.c_str());
        natsConnection_Flush(mallory.nc);
        const double until = loop.now() + 0.3;
        loop.runUntil([&] { return loop.now() >= until; }, 5);
    }
    const double flooded = loop.now();
    loop.runUntil([&] { return loop.now() >= flooded + 1.5; }, 10); // the last counts are told
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const std::string refused = "does not open with the session key";
    // A line a second or so on each of the two devices, however many keys.
    EXPECT_GE(countLogLines(log, refused), 2u);
    EXPECT_LE(countLogLines(log, refused), static_cast<std::size_t>(2 * (seconds + 2)));
    EXPECT_GE(countLogLines(log, "senders)"), 1u);
    EXPECT_EQ(a.members(), 2u);
    EXPECT_EQ(b.members(), 2u);
}

// Junk stored in a session on an open server goes with the session: the last device to end it
// takes its stream away, so a later join with that code reads none of it; and junk in another
// session's stream is never read at all.
TEST_F(NatsHostileClient, JunkGoesWithItsSessionAndIsNotReadAgainAtTheNextJoin) {
    // A server of its own, out of reach of what the floods before left the shared one doing.
    auto own = NatsServerProcess::startOpen();
    settings.servers = {own->url()};
    const auto other = SessionCode::generate();
    // Stays to ask the server about the session's stream once the session is over.
    std::optional<Intruder> mallory;
    {
        Device a(settings, code);
        Device elsewhere(settings, other);
        ASSERT_TRUE(loop.runUntil([&] { return a.members() == 1 && elsewhere.members() == 1; }, 20));
        mallory.emplace(settings, code);
        Intruder malloryElsewhere(settings, other);
        const std::vector<std::uint8_t> junk(100, 0x5A);
        for (int i = 0; i < 500; ++i) {
            mallory->store(natsMessageSubject(code.sessionName(), mallory->key.publicKey()), junk);
            malloryElsewhere.store(natsMessageSubject(other.sessionName(), malloryElsewhere.key.publicKey()),
                                   junk);
        }
        a.session->end();
        // The end record is stored, then the stream goes: awaited from the server while the
        // device still lives, since a busy machine may take longer than a closing device waits.
        ASSERT_TRUE(loop.runUntil(
            [&] {
                const auto state = mallory->link->streamState();
                return state && !state->exists;
            },
            20))
            << "the last device out left the session's stream behind";
    }
    mallory.reset();
    ScopedLogCapture log;
    Device again(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return again.members() == 1; }, 20));
    loop.runUntil([] { return false; }, 0.5);
    EXPECT_EQ(countLogLines(log, "does not open with the session key"), 0u);
    EXPECT_TRUE(again.session->failure().empty());
}

// Someone learns where a device's stream deliveries go and points a consumer of a stream of
// their own there, numbered far past the session's records. The device takes none of it as a
// record: the match goes on, or every device is told it cannot; it never splits in silence.
TEST_F(NatsHostileClient, AConsumerDeliveringIntoADevicesInboxNeverSplitsTheMatchInSilence) {
    RawClient mallory(server->url());
    natsSubscription* requests = nullptr;
    ASSERT_EQ(natsConnection_SubscribeSync(&requests, mallory.nc, "$JS.API.CONSUMER.CREATE.>"), NATS_OK);
    natsConnection_Flush(mallory.nc);
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));
    std::string deliverTo;
    const std::string bInbox = natsInboxPrefix(b.session->userKey()) + ".";
    for (natsMsg* request = nullptr;
         deliverTo.empty() && natsSubscription_NextMsg(&request, requests, 5000) == NATS_OK;) {
        const std::string body = natsMsg_GetData(request);
        natsMsg_Destroy(request);
        if (const auto at = body.find(bInbox); at != std::string::npos)
            deliverTo = body.substr(at, body.find('"', at) - at);
    }
    natsSubscription_Destroy(requests);
    ASSERT_FALSE(deliverTo.empty()) << "the guest's deliveries were not seen";

    ScopedLogCapture log;
    std::vector<GroupSessionState> aStates, bStates;
    auto aSub = a.session->statePublisher().sink([&](GroupSessionState s) { aStates.push_back(s); });
    auto bSub = b.session->statePublisher().sink([&](GroupSessionState s) { bStates.push_back(s); });
    const std::string stream = "EVIL_" + code.sessionName();
    const std::string subject = "evil." + code.sessionName();
    ASSERT_EQ(mallory
                  .request("$JS.API.STREAM.CREATE." + stream,
                           "{\"name\":\"" + stream + "\",\"subjects\":[\"" + subject + "\"]}")
                  .find("\"error\""),
              std::string::npos);
    constexpr int stored = 300;
    for (int i = 0; i < stored; ++i)
        natsConnection_PublishString(mallory.nc, subject.c_str(), "junk");
    natsConnection_Flush(mallory.nc);
    const auto created = mallory.request(
        "$JS.API.CONSUMER.CREATE." + stream,
        "{\"stream_name\":\"" + stream + "\",\"config\":{\"deliver_subject\":\"" + deliverTo +
            "\",\"deliver_policy\":\"by_start_sequence\",\"opt_start_seq\":" + std::to_string(stored) +
            ",\"ack_policy\":\"none\"}}");
    ASSERT_EQ(created.find("\"error\""), std::string::npos) << created;

    // The host plays on; the guest sees the move, or both are told the match cannot go on.
    a.send(bytes("host: move"), {});
    auto told = [](const std::vector<GroupSessionState>& states) {
        return !states.empty() && states.back() == GroupSessionState::invalidated;
    };
    ASSERT_TRUE(loop.runUntil(
        [&] {
            return (told(aStates) && told(bStates)) ||
                   (!b.got->empty() && b.got->back().payload == bytes("host: move"));
        },
        20))
        << "the guest took neither the host's move nor the news that the match is over";
    if (told(bStates)) {
        EXPECT_EQ(a.session->loss(), SessionLoss::recordDamaged);
        EXPECT_EQ(b.session->loss(), SessionLoss::recordDamaged);
        EXPECT_FALSE(a.session->failure().empty());
        EXPECT_FALSE(b.session->failure().empty());
    } else {
        EXPECT_TRUE(b.session->failure().empty());
    }
    EXPECT_EQ(countLogLines(log, "dropped a stream message on unexpected subject"), 0u);
}

// What someone on an open server can do to a running session's stream with raw requests.
enum class Attack { deleteRecord, purge, shrinkToOne, deleteStream, poisonRecord };

struct AttackCase {
    Attack attack;
    const char* name;
    // What the devices in the session are told when the attack took records out.
    SessionLoss told = SessionLoss::recordDamaged;
};

// Every way to take records out of a session's stream, or to spoil its last record, on an open
// server: the request is refused by the stream, or every device ends with a reason; a device
// that comes back then either resumes where it was (the others take what it says next) or is
// told the match cannot go on. Never a silent split.
class NatsStreamAttack : public NatsHostileClient, public ::testing::WithParamInterface<AttackCase> {
protected:
    // A raw client's request and the server's answer ("" without one).
    std::string request(const std::string& subject, const std::string& body) {
        natsConnection* raw = nullptr;
        if (natsConnection_ConnectTo(&raw, server->url().c_str()) != NATS_OK)
            return "";
        natsMsg* reply = nullptr;
        std::string answer;
        if (natsConnection_RequestString(&reply, raw, subject.c_str(), body.c_str(), 5000) == NATS_OK)
            answer = natsMsg_GetData(reply);
        natsMsg_Destroy(reply);
        natsConnection_Destroy(raw);
        return answer;
    }
    std::string stream() const { return natsStreamName(code.sessionName()); }

    // Carries out the attack; true when the server did what was asked.
    bool attack(Attack what, const std::string& victimSubject) {
        const std::string api = "$JS.API.STREAM.";
        switch (what) {
        case Attack::deleteRecord: {
            const auto info = request(api + "INFO." + stream(), "");
            const auto at = info.find("\"last_seq\":");
            if (at == std::string::npos)
                return false;
            const std::string seq = info.substr(at + 11, info.find_first_of(",}", at) - at - 11);
            return request(api + "MSG.DELETE." + stream(), "{\"seq\":" + seq + "}")
                       .find("\"success\":true") != std::string::npos;
        }
        case Attack::purge:
            return request(api + "PURGE." + stream(), "").find("\"success\":true") != std::string::npos;
        case Attack::shrinkToOne: {
            // Its own rules kept (which the server insists on), only the limit lowered.
            const std::string config =
                "{\"name\":\"" + stream() + "\",\"subjects\":[\"pd." + code.sessionName() +
                ".*\"],\"storage\":\"file\",\"discard\":\"new\",\"deny_delete\":true,\"deny_purge\":true,"
                "\"max_msgs\":1,\"max_bytes\":" +
                std::to_string(natsStreamMaxBytes) +
                ",\"max_msg_size\":2097152,\"max_age\":86400000000000,\"duplicate_window\":120000000000,"
                "\"num_replicas\":1}";
            return request(api + "UPDATE." + stream(), config).find("\"error\"") == std::string::npos;
        }
        case Attack::deleteStream:
            return request(api + "DELETE." + stream(), "").find("\"success\":true") != std::string::npos;
        case Attack::poisonRecord: {
            Intruder mallory(settings, code);
            std::vector<std::uint8_t> junk(100);
            for (std::size_t i = 0; i < junk.size(); ++i)
                junk[i] = static_cast<std::uint8_t>(i * 37 + 11);
            mallory.store(victimSubject, junk);
            return true;
        }
        }
        return false;
    }
};

TEST_P(NatsStreamAttack, ARejoinResumesOrEveryDeviceIsToldTheMatchCannotGoOn) {
    const host::testing::TemporaryFolder folder{"playden-attack"};
    auto mine = settings;
    mine.deviceSecret = std::array<std::uint8_t, 32>{9, 9};
    mine.stateFolder = folder.path().string();
    Device b(settings, code);
    auto a = std::make_unique<Device>(mine, code);
    ASSERT_TRUE(loop.runUntil([&] { return a->members() == 2 && b.members() == 2; }, 20));
    const auto aId = a->id();
    for (int i = 0; i < 3; ++i)
        a->send(bytes("a: move " + std::to_string(i)), {});
    b.send(bytes("b: move"), {});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 3 && a->got->size() == 1; }, 20));

    std::vector<GroupSessionState> bStates;
    auto watching = b.session->statePublisher().sink([&](GroupSessionState s) { bStates.push_back(s); });
    const bool done =
        attack(GetParam().attack, natsMessageSubject(code.sessionName(), a->session->userKey()));
    if (done && GetParam().attack != Attack::poisonRecord) {
        // Records are gone: both devices end, with a reason for the player.
        ASSERT_TRUE(loop.runUntil(
            [&] {
                return !bStates.empty() && bStates.back() == GroupSessionState::invalidated &&
                       a->members() == 0;
            },
            20));
        EXPECT_FALSE(b.session->failure().empty());
        EXPECT_FALSE(a->session->failure().empty());
        EXPECT_EQ(b.session->loss(), GetParam().told);
        EXPECT_EQ(a->session->loss(), GetParam().told);
    }

    // A quits and comes back with the same code on the same installation.
    a->session.reset();
    a.reset();
    std::unique_ptr<Device> back;
    try {
        back = std::make_unique<Device>(mine, code);
    } catch (const std::runtime_error& refused) {
        EXPECT_NE(std::string(refused.what()).find("lost part of this session"), std::string::npos)
            << refused.what(); // told at once
    }
    if (back) {
        auto told = [&] {
            return !back->session->failure().empty();
        };
        ASSERT_TRUE(loop.runUntil([&] { return told() || (back->members() == 2 && b.members() == 2); }, 20))
            << GetParam().name;
        if (!told()) {
            // Resumed: what it says next is taken by the other, as its own.
            back->send(bytes("a: after"), {});
            ASSERT_TRUE(loop.runUntil(
                [&] { return !b.got->empty() && b.got->back().payload == bytes("a: after"); }, 20))
                << GetParam().name;
            EXPECT_EQ(b.got->back().source, aId);
            EXPECT_TRUE(b.session->failure().empty());
            EXPECT_FALSE(done && GetParam().attack != Attack::poisonRecord)
                << "records were taken out, yet the session went on";
        } else {
            // Told: so is the other device, if it was still in the session.
            ASSERT_TRUE(loop.runUntil(
                [&] { return !bStates.empty() && bStates.back() == GroupSessionState::invalidated; }, 20))
                << GetParam().name;
            EXPECT_FALSE(b.session->failure().empty());
            // The one coming back found its own records gone; the other device learnt it from it
            // (or had found the records gone itself).
            EXPECT_EQ(back->session->loss(), SessionLoss::recordDamaged);
            EXPECT_EQ(b.session->loss(), done ? GetParam().told : SessionLoss::recordDamaged);
        }
    }
    back.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, NatsStreamAttack,
    ::testing::Values(AttackCase{Attack::deleteRecord, "deleteRecord"}, AttackCase{Attack::purge, "purge"},
                      AttackCase{Attack::shrinkToOne, "shrinkToOne"},
                      AttackCase{Attack::deleteStream, "deleteStream", SessionLoss::recordLost},
                      AttackCase{Attack::poisonRecord, "poisonRecord"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace host
