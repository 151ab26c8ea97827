#include "host/log/Log.hpp"
#include "host/session/NatsKey.hpp"
#include "host/session/NatsLink.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/SessionEnvelope.hpp"
#include "host/session/SessionSeal.hpp"
#include "host/session/tests/NatsTestDevice.hpp"

#include <gtest/gtest.h>
#include <nats/nats.h>

#include <algorithm>
#include <mutex>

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

    Intruder(const NatsSessionSettings& settings, const SessionCode& code)
    {
        NatsLink::Handlers handlers;
        handlers.stream = [](const std::string&, std::span<const std::uint8_t>, std::uint64_t) {};
        handlers.presence = [mutex = mutex, heard = heard](const std::string& subject, std::span<const std::uint8_t> data) {
            std::lock_guard lock(*mutex);
            heard->emplace_back(subject, std::vector<std::uint8_t>(data.begin(), data.end()));
        };
        link = NatsLink::connect(settings, key, handlers).link;
        if (!link || !link->subscribePresence(natsPresenceSubject(code.sessionName(), "*")).empty()) throw std::runtime_error("no intruder link");
    }
    // Stores the bytes on the subject under a fresh id, as the server of friends lets anyone do.
    void store(const std::string& subject, const std::vector<std::uint8_t>& data)
    {
        std::string error;
        if (!link->publishStored(subject, data, "intruder-" + std::to_string(++published), error)) throw std::runtime_error(error);
    }
    // The last presence notice heard on the subject.
    std::optional<std::vector<std::uint8_t>> lastNotice(const std::string& subject) const
    {
        std::lock_guard lock(*mutex);
        for (auto it = heard->rbegin(); it != heard->rend(); ++it) {
            if (it->first == subject) return it->second;
        }
        return std::nullopt;
    }
};

std::size_t countLines(const ScopedLogCapture& log, std::string_view text)
{
    const auto records = const_cast<ScopedLogCapture&>(log).sink().records();
    return static_cast<std::size_t>(std::count_if(records.begin(), records.end(), [&](const LogRecord& r) { return r.message.find(text) != std::string::npos; }));
}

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

    std::vector<std::vector<std::uint8_t>> payloadsFrom(const Device& device, const Device& sender) const
    {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& m : *device.got) {
            if (m.source == sender.id()) out.push_back(m.payload);
        }
        return out;
    }
};

// Stored messages published again unchanged, messages under another participant's subject
// (unsigned, signed with the wrong key, or in the format of before) and a message whose
// number skips ahead: each is refused with one log line, and both devices go on in step.
TEST_F(NatsHostileClient, ReplayedAndForgedMessagesAreRefusedOnEveryDevice)
{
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
    const auto opened = SessionEnvelope::open(*plain, a.session->userKey(), code.sessionName(), SessionEnvelope::Channel::stream);
    ASSERT_TRUE(opened.envelope);
    NatsSessionRecord forgedRecord;
    forgedRecord.messages.push_back({{}, bytes("forged execute")});
    const SessionEnvelope forged{SessionEnvelope::Channel::stream, opened.envelope->sequence + 1, encodeNatsRecord(forgedRecord)};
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
    // One line per refused message on each device (two devices read the stream).
    EXPECT_EQ(countLines(log, "refused a replayed message from " + a.session->userKey().substr(0, 8)), 4u);
    EXPECT_EQ(countLines(log, "not signed with that participant's key"), 2u);
    EXPECT_EQ(countLines(log, "runs an older version"), 2u);
    EXPECT_EQ(countLines(log, "number 5 follows 0"), 2u);
}

// A participant that is gone stays gone, however often its last heartbeat is played again;
// a heartbeat under its name signed by someone else proves nothing either.
TEST_F(NatsHostileClient, ReplayedHeartbeatsDoNotKeepAGoneParticipantPresent)
{
    Device b(settings, code);
    auto a = std::make_unique<Device>(settings, code);
    Intruder mallory(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a->members() == 2 && b.members() == 2; }, 20));
    const std::string aPresence = natsPresenceSubject(code.sessionName(), a->session->userKey());
    ASSERT_TRUE(loop.runUntil([&] { return mallory.lastNotice(aPresence).has_value(); }, 20));
    const auto heartbeat = *mallory.lastNotice(aPresence);
    const auto plain = seal.open(heartbeat, aPresence);
    ASSERT_TRUE(plain);
    const auto number = SessionEnvelope::open(*plain, a->session->userKey(), code.sessionName(), SessionEnvelope::Channel::presence).envelope->sequence;
    const SessionEnvelope forgedBeat{SessionEnvelope::Channel::presence, number + 1'000'000'000, encodeNatsPresence(NatsPresence::heartbeat)};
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
    EXPECT_GE(countLines(log, "refused a replayed presence notice"), 1u);
    EXPECT_GE(countLines(log, "refused a presence notice said to be from"), 1u);
    EXPECT_LE(countLines(log, "refused a replayed presence notice"), static_cast<std::size_t>(replays));
}

// Deleting the session's stream on the server ends the session plainly on every device, with
// a reason the player can be shown, instead of leaving them waiting on retries.
TEST_F(NatsHostileClient, ADeletedStreamEndsTheSessionWithAReason)
{
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));
    std::vector<GroupSessionState> aStates, bStates;
    auto aSub = a.session->statePublisher().sink([&](GroupSessionState s) { aStates.push_back(s); });
    auto bSub = b.session->statePublisher().sink([&](GroupSessionState s) { bStates.push_back(s); });

    natsConnection* raw = nullptr;
    ASSERT_EQ(natsConnection_ConnectTo(&raw, server->url().c_str()), NATS_OK);
    natsMsg* reply = nullptr;
    ASSERT_EQ(natsConnection_RequestString(&reply, raw, "$JS.API.STREAM.DELETE.PLAYDEN", "", 5000), NATS_OK);
    EXPECT_NE(std::string(natsMsg_GetData(reply)).find("\"success\":true"), std::string::npos) << natsMsg_GetData(reply);
    natsMsg_Destroy(reply);
    natsConnection_Destroy(raw);

    // Noticed by the idle check of each device; bounded generously for a loaded machine.
    ASSERT_TRUE(loop.runUntil(
        [&] { return !aStates.empty() && aStates.back() == GroupSessionState::invalidated && !bStates.empty() && bStates.back() == GroupSessionState::invalidated; },
        20));
    EXPECT_EQ(a.session->failure(), "the game server no longer holds this session's messages");
    EXPECT_EQ(b.session->failure(), "the game server no longer holds this session's messages");
}

// A stored record taken out of the stream: the devices that had it go on in step; a device
// that reads the stream afterwards cannot follow that participant any more, so its session
// ends there with a reason, instead of going on out of step.
TEST_F(NatsHostileClient, ARecordTakenOutOfTheStreamEndsTheSessionOfWhoeverReadsItLater)
{
    Device a(settings, code), b(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return a.members() == 2 && b.members() == 2; }, 20));
    a.send(bytes("move 1"), {});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 1; }, 20));

    // The stream sequence of A's last record, then the record taken out.
    natsConnection* raw = nullptr;
    ASSERT_EQ(natsConnection_ConnectTo(&raw, server->url().c_str()), NATS_OK);
    const std::string aSubject = natsMessageSubject(code.sessionName(), a.session->userKey());
    natsMsg* reply = nullptr;
    ASSERT_EQ(natsConnection_RequestString(&reply, raw, "$JS.API.STREAM.MSG.GET.PLAYDEN", ("{\"last_by_subj\":\"" + aSubject + "\"}").c_str(), 5000),
              NATS_OK);
    const std::string got = natsMsg_GetData(reply);
    natsMsg_Destroy(reply);
    const auto at = got.find("\"seq\":");
    ASSERT_NE(at, std::string::npos) << got;
    const std::string seq = got.substr(at + 6, got.find_first_of(",}", at) - at - 6);
    ASSERT_EQ(natsConnection_RequestString(&reply, raw, "$JS.API.STREAM.MSG.DELETE.PLAYDEN", ("{\"seq\":" + seq + "}").c_str(), 5000), NATS_OK);
    EXPECT_NE(std::string(natsMsg_GetData(reply)).find("\"success\":true"), std::string::npos) << natsMsg_GetData(reply);
    natsMsg_Destroy(reply);
    natsConnection_Destroy(raw);

    a.send(bytes("move 2"), {});
    ASSERT_TRUE(loop.runUntil([&] { return b.got->size() == 2; }, 20));
    EXPECT_EQ((*b.got)[1].payload, bytes("move 2"));

    Device late(settings, code);
    std::vector<GroupSessionState> states;
    auto watching = late.session->statePublisher().sink([&](GroupSessionState s) { states.push_back(s); });
    ASSERT_TRUE(loop.runUntil([&] { return !states.empty() && states.back() == GroupSessionState::invalidated; }, 20));
    EXPECT_EQ(late.session->failure(), "the game server lost part of this session's messages");
    EXPECT_TRUE(late.got->empty() || (*late.got)[0].payload != bytes("move 2"));
    // The others go on.
    b.send(bytes("move 3"), {});
    ASSERT_TRUE(loop.runUntil([&] { return a.got->size() == 1; }, 20));
}

} // namespace
} // namespace host
