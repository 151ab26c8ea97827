#include "host/log/tests/LogLines.hpp"
#include "host/session/NatsAdmission.hpp"
#include "host/session/NatsApiGuard.hpp"
#include "host/session/NatsLink.hpp"
#include "host/session/NatsOutbox.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/tests/NatsRawConnection.hpp"
#include "host/session/tests/NatsTestDevice.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace host {
namespace {

using natstest::bytes;
using natstest::Device;

// Asks the configured server about the players' account and its streams, as its guard would.
struct AccountWatch {
    natstest::Credentials credentials;
    natstest::Connection connection;
    AccountWatch(const NatsServerProcess& server, const NatsTrust& trust)
        : credentials{trust.guardCredentials().token, *NatsKey::fromSeed(trust.guardCredentials().seed)} {
        if (natstest::connectAs(connection, server.url(), credentials) != NATS_OK)
            throw std::runtime_error("cannot connect as the guard");
    }
    std::optional<int> streams() {
        const auto info =
            nlohmann::json::parse(natstest::requestOn(connection.nc, "$JS.API.INFO", ""), nullptr, false);
        if (!info.is_object() || !info.contains("streams"))
            return std::nullopt;
        return info["streams"].get<int>();
    }
    std::optional<int> consumers(const SessionCode& code) { return counted(code, "consumer_count"); }
    std::optional<int> records(const SessionCode& code) { return counted(code, "messages"); }
    // A count of the stream's state, as the server tells it.
    std::optional<int> counted(const SessionCode& code, const char* what) {
        const auto info = nlohmann::json::parse(
            natstest::requestOn(connection.nc, "$JS.API.STREAM.INFO." + natsStreamName(code.sessionName()),
                                ""),
            nullptr, false);
        if (!info.is_object() || !info.contains("state"))
            return std::nullopt;
        return info["state"].value(what, 0);
    }
    bool holds(const SessionCode& code) {
        return natstest::requestOn(connection.nc, "$JS.API.STREAM.INFO." + natsStreamName(code.sessionName()),
                                   "")
                   .find("\"config\"") != std::string::npos;
    }
};

// The stream's configuration without `subject`, so that records on it stall; answers the
// configuration it had, for putting it back with `configure`.
nlohmann::json refuseSubject(AccountWatch& account, const std::string& stream, const std::string& subject) {
    auto config = nlohmann::json::parse(
        natstest::requestOn(account.connection.nc, "$JS.API.STREAM.INFO." + stream, ""))["config"];
    const auto kept = config;
    auto& subjects = config["subjects"];
    subjects.erase(std::remove(subjects.begin(), subjects.end(), subject), subjects.end());
    const auto updated =
        natstest::requestOn(account.connection.nc, "$JS.API.STREAM.UPDATE." + stream, config.dump());
    if (updated.find("\"error\"") != std::string::npos)
        throw std::runtime_error("the stream kept its subjects: " + updated);
    return kept;
}

// Every consumer of `stream` deleted behind its session's back, so that nothing reads it.
void deleteEveryConsumer(AccountWatch& account, const std::string& stream) {
    const auto names = nlohmann::json::parse(
        natstest::requestOn(account.connection.nc, "$JS.API.CONSUMER.NAMES." + stream, ""), nullptr, false);
    if (!names.is_object() || !names.contains("consumers"))
        throw std::runtime_error("the stream's consumers cannot be listed: " + names.dump());
    for (const auto& name : names["consumers"])
        natstest::requestOn(account.connection.nc,
                            "$JS.API.CONSUMER.DELETE." + stream + "." + name.get<std::string>(), "");
}

// In the guard's place, one that takes every request and answers none; it counts what it was
// asked.
struct SilentGuard {
    natsSubscription* requests = nullptr;
    SilentGuard(NatsServerProcess& server, AccountWatch& account) {
        server.stopGuard();
        if (natsConnection_SubscribeSync(&requests, account.connection.nc,
                                         (std::string(natsGuardRoot) + ".*.>").c_str()) != NATS_OK)
            throw std::runtime_error("cannot stand in for the guard");
        natsConnection_Flush(account.connection.nc);
    }
    SilentGuard(const SilentGuard&) = delete;
    SilentGuard& operator=(const SilentGuard&) = delete;
    ~SilentGuard() { natsSubscription_Destroy(requests); }
    int asked() {
        int count = 0;
        for (natsMsg* request = nullptr; natsSubscription_NextMsg(&request, requests, 100) == NATS_OK;
             ++count)
            natsMsg_Destroy(request);
        return count;
    }
};

// Two devices of one session, each listing both.
struct Pair {
    SessionCode code = SessionCode::generate();
    Device host, guest;
    explicit Pair(const NatsSessionSettings& settings) : host(settings, code), guest(settings, code) {}
    bool listed(MainLoop& loop) const {
        return loop.runUntil([&] { return host.members() == 2 && guest.members() == 2; }, 20);
    }
    // A move from the host reaches the guest.
    bool plays(MainLoop& loop, const std::string& move) {
        const auto before = guest.got->size();
        host.send(bytes(move), {});
        return loop.runUntil([&] { return guest.got->size() > before; }, 20);
    }
};

struct NatsStreamLifetime : ::testing::Test {
    MainLoop loop;
    MainLoopScope scope{loop};
};

// On a server the setup tool configures, with room for 4 sessions at once, 12 sessions played
// and ended one after another all start: each ended session gives its stream back, and the
// account holds what running sessions hold.
TEST_F(NatsStreamLifetime, SessionsPlayedAndEndedOneAfterAnotherAllStartAndGiveTheirStreamsBack) {
    const auto trust = NatsTrust::generate(NatsPlayerLimits{4});
    const auto server = NatsServerProcess::startSingle(trust);
    const auto settings = natstest::quickSettings({server->url()}, trust);
    for (int played = 0; played < 12; ++played) {
        std::optional<Pair> pair;
        ASSERT_NO_THROW(pair.emplace(settings)) << "session " << played << " did not start";
        ASSERT_TRUE(pair->listed(loop)) << played;
        ASSERT_TRUE(pair->plays(loop, "move")) << played;
        pair->host.session->end();
        ASSERT_TRUE(loop.runUntil([&] { return pair->guest.ended(); }, 20)) << played;
        EXPECT_TRUE(pair->guest.session->failure().empty()) << pair->guest.session->failure();
    }
    AccountWatch account(*server, trust);
    Pair running(settings);
    ASSERT_TRUE(running.listed(loop));
    EXPECT_TRUE(loop.runUntil([&] { return account.streams() == 1; }, 20))
        << "the account holds " << account.streams().value_or(-1) << " streams";
    EXPECT_TRUE(running.plays(loop, "still here"));
}

// A stream whose devices have all gone without ending their session (left, crashed, off the
// network) is deleted by the guard once nobody followed it for the bound; a running session's
// stream is never touched, and nobody outside a session may delete its stream.
TEST_F(NatsStreamLifetime, AStreamNobodyFollowsGoesAfterTheBoundWhileARunningSessionKeepsItsOwn) {
    const auto trust = NatsTrust::generate();
    NatsGuardOptions guard;
    guard.abandonedStreamSeconds = 2;
    const auto server = NatsServerProcess::startSingle(trust, 0, guard);
    const auto settings = natstest::quickSettings({server->url()}, trust);
    AccountWatch account(*server, trust);
    Pair running(settings);
    ASSERT_TRUE(running.listed(loop));

    auto outsider = natstest::playerCredentials(trust);
    natstest::Connection outside;
    ASSERT_EQ(natstest::connectAs(outside, server->url(), outsider), NATS_OK);
    const auto refused = natstest::requestOn(outside.nc,
                                             natsGuardPrefix(outsider.user.publicKey()) + ".STREAM.DELETE." +
                                                 natsStreamName(running.code.sessionName()),
                                             "", 5000);
    EXPECT_NE(refused.find("only a session's members may delete its stream"), std::string::npos) << refused;

    const auto left = SessionCode::generate();
    const auto crashed = SessionCode::generate();
    {
        Device leaving(settings, left), crashing(settings, crashed);
        ASSERT_TRUE(loop.runUntil([&] { return leaving.members() == 1 && crashing.members() == 1; }, 20));
        leaving.session->leave();
    }
    ASSERT_TRUE(account.holds(left) && account.holds(crashed));
    const auto since = std::chrono::steady_clock::now();
    // The bound, after the server dropped the devices' consumers (some seconds).
    ASSERT_TRUE(loop.runUntil([&] { return !account.holds(left) && !account.holds(crashed); }, 40));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    EXPECT_GE(took, guard.abandonedStreamSeconds);
    // Three more bounds with the running session idle: it stays.
    loop.runUntil([] { return false; }, 3 * guard.abandonedStreamSeconds);
    EXPECT_TRUE(account.holds(running.code));
    EXPECT_TRUE(running.plays(loop, "move"));
    EXPECT_TRUE(running.host.session->failure().empty()) << running.host.session->failure();
    EXPECT_TRUE(running.guest.session->failure().empty()) << running.guest.session->failure();
}

// Consumers that deliver to nobody (left behind on a node, or made by a holder of the code to
// take up the stream's room) are deleted once that lasted the bound: a device that comes to the
// session later still finds room to follow it, and the devices' own consumers stay.
TEST_F(NatsStreamLifetime, ConsumersThatDeliverToNobodyAreCleanedSoTheSessionKeepsRoomToFollow) {
    const auto trust = NatsTrust::generate();
    NatsGuardOptions guard;
    guard.staleConsumerSeconds = 2;
    const auto server = NatsServerProcess::startSingle(trust, 0, guard);
    const auto settings = natstest::quickSettings({server->url()}, trust);
    Pair pair(settings);
    ASSERT_TRUE(pair.listed(loop));

    // A holder of the code, made a member, takes up the rest of the stream's consumers with
    // ones that deliver into an inbox of its own nobody reads, kept by the server for an hour.
    auto holder = natstest::playerCredentials(trust);
    natstest::Connection connection;
    ASSERT_EQ(natstest::connectAs(connection, server->url(), holder), NATS_OK);
    const std::string key = holder.user.publicKey();
    const std::string stream = natsStreamName(pair.code.sessionName());
    const auto admission = NatsAdmission::forSessionKey(pair.code.key);
    const auto admitted =
        natstest::requestOn(connection.nc, natsGuardPrefix(key) + "." + natsAdmitRequest + stream,
                            admission.requestBody(stream, key), 5000);
    ASSERT_EQ(admitted.find("\"error\""), std::string::npos) << admitted;
    int made = 0;
    for (int i = 0; i < natsStreamMaxConsumers; ++i) {
        const std::string body = "{\"stream_name\":\"" + stream + "\",\"config\":{\"deliver_subject\":\"" +
                                 natsInboxPrefix(key) + ".stale" + std::to_string(i) +
                                 "\",\"deliver_policy\":\"all\",\"ack_policy\":\"none\","
                                 "\"inactive_threshold\":3600000000000}}";
        made += natstest::requestOn(connection.nc, natsGuardPrefix(key) + ".CONSUMER.CREATE." + stream, body,
                                    5000)
                            .find("\"error\"") == std::string::npos
                    ? 1
                    : 0;
    }
    EXPECT_EQ(made, natsStreamMaxConsumers - 2); // the devices hold the other two

    // Until the guard cleans them (after the bound), a newcomer finds no room to follow.
    EXPECT_THROW(Device(settings, pair.code), std::runtime_error);
    AccountWatch account(*server, trust);
    ASSERT_TRUE(loop.runUntil([&] { return account.consumers(pair.code) == 2; }, 30))
        << account.consumers(pair.code).value_or(-1);
    auto late = std::make_unique<Device>(settings, pair.code);
    ASSERT_TRUE(loop.runUntil([&] { return late->members() == 3 && pair.host.members() == 3; }, 20));
    EXPECT_TRUE(pair.plays(loop, "move"));
    EXPECT_TRUE(loop.runUntil([&] { return late->got->size() == 1; }, 20));
    EXPECT_TRUE(pair.host.session->failure().empty()) << pair.host.session->failure();
}

// A consumer's request as a client may make it: pulled, or pushed into `deliverTo`; kept by the
// server for a year while nobody reads it.
std::string yearLongConsumer(const std::string& stream, const std::string& deliverTo) {
    nlohmann::json config = {{"deliver_policy", "all"},
                             {"ack_policy", deliverTo.empty() ? "explicit" : "none"},
                             {"inactive_threshold", std::int64_t{365} * 24 * 3600 * 1'000'000'000}};
    if (!deliverTo.empty())
        config["deliver_subject"] = deliverTo;
    return nlohmann::json{{"stream_name", stream}, {"config", config}}.dump();
}

bool made(const std::string& answer) {
    return !answer.empty() && answer.find("\"error\"") == std::string::npos;
}

// Consumers that are pulled, which no device makes and nothing would end, are refused: a holder
// of a lobby's code who asks for a stream's worth of them leaves the guest joining by link its
// room to follow, and a key holder's stream of its own, with consumers that would last a year,
// goes after its maker left, by the bounds of the guard's sweeps (also one pulled consumer that
// was made before the guard refused them).
TEST_F(NatsStreamLifetime, ConsumersThatArePulledAreRefusedAndNoConsumerKeepsAStreamItsMakerLeft) {
    const auto trust = NatsTrust::generate();
    NatsGuardOptions guard;
    guard.staleConsumerSeconds = 2;
    guard.abandonedStreamSeconds = 2;
    const auto server = NatsServerProcess::startSingle(trust, 0, guard);
    const auto settings = natstest::quickSettings({server->url()}, trust);
    AccountWatch account(*server, trust);

    // A lobby: its host alone, and a holder of its code made a member.
    const auto lobby = SessionCode::generate();
    Device host(settings, lobby);
    ASSERT_TRUE(loop.runUntil([&] { return host.members() == 1; }, 20));
    auto holder = natstest::playerCredentials(trust);
    natstest::Connection holding;
    ASSERT_EQ(natstest::connectAs(holding, server->url(), holder), NATS_OK);
    const std::string holderKey = holder.user.publicKey();
    const std::string lobbyStream = natsStreamName(lobby.sessionName());
    const auto admitted = natstest::requestOn(
        holding.nc, natsGuardPrefix(holderKey) + "." + natsAdmitRequest + lobbyStream,
        NatsAdmission::forSessionKey(lobby.key).requestBody(lobbyStream, holderKey), 5000);
    ASSERT_TRUE(made(admitted)) << admitted;
    int pulled = 0;
    for (int i = 0; i < natsStreamMaxConsumers - 1; ++i)
        pulled += made(natstest::requestOn(holding.nc,
                                           natsGuardPrefix(holderKey) + ".CONSUMER.CREATE." + lobbyStream,
                                           yearLongConsumer(lobbyStream, ""), 5000));
    EXPECT_EQ(pulled, 0);
    Device guest(settings, lobby);
    ASSERT_TRUE(loop.runUntil([&] { return host.members() == 2 && guest.members() == 2; }, 20));

    // A stream of the key holder's own (no code), with a consumer pushed into an inbox of its own
    // that nobody reads and one pulled consumer from before.
    const auto own = SessionCode::generate();
    const std::string ownStream = natsStreamName(own.sessionName());
    {
        auto link = NatsLink::connect(settings, holder.user, {}).link;
        ASSERT_TRUE(link);
        ASSERT_EQ(link->ensureStream(own.sessionName(), 0, NatsAdmission::forSessionKey(own.key)), "");
        EXPECT_FALSE(
            made(natstest::requestOn(holding.nc, natsGuardPrefix(holderKey) + ".CONSUMER.CREATE." + ownStream,
                                     yearLongConsumer(ownStream, ""), 5000)));
        EXPECT_TRUE(made(
            natstest::requestOn(holding.nc, natsGuardPrefix(holderKey) + ".CONSUMER.CREATE." + ownStream,
                                yearLongConsumer(ownStream, natsInboxPrefix(holderKey) + ".nobody"), 5000)));
        EXPECT_TRUE(made(natstest::requestOn(account.connection.nc, "$JS.API.CONSUMER.CREATE." + ownStream,
                                             yearLongConsumer(ownStream, ""), 5000)));
        EXPECT_EQ(account.consumers(own), 2);
    }
    natsConnection_Destroy(holding.nc);
    holding.nc = nullptr;
    const auto since = std::chrono::steady_clock::now();
    ASSERT_TRUE(loop.runUntil([&] { return !account.holds(own); }, 40));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    std::cout << "the stream its maker left went after " << took << " s\n";
    EXPECT_GE(took, guard.staleConsumerSeconds + guard.abandonedStreamSeconds);
    EXPECT_TRUE(account.holds(lobby));
    host.send(bytes("move"), {});
    EXPECT_TRUE(loop.runUntil([&] { return guest.got->size() == 1; }, 20));
}

// A device whose own stored move does not come back to it through the stream (its consumer
// lost, as with a stream leader killed on a cluster, and not made again: here no guard makes it)
// says that the connection is being restored, though every store is acknowledged (within a few
// seconds, its echo watch's bound; the wait here only guards against a hang).
TEST_F(NatsStreamLifetime, ADeviceWhoseOwnMoveDoesNotComeBackSaysTheConnectionIsBeingRestored) {
    const auto trust = NatsTrust::generate();
    auto server = NatsServerProcess::startSingle(trust);
    const auto settings = natstest::quickSettings({server->url()}, trust);
    Pair pair(settings);
    ASSERT_TRUE(pair.listed(loop));
    ASSERT_TRUE(pair.plays(loop, "move 1"));
    auto connected = std::make_shared<bool>(true);
    const auto watch =
        pair.host.session->connectedPublisher().sink([connected](const bool& up) { *connected = up; });

    server->stopGuard();
    AccountWatch account(*server, trust);
    const std::string stream = natsStreamName(pair.code.sessionName());
    deleteEveryConsumer(account, stream);
    pair.host.send(bytes("move 2"), {});
    ASSERT_TRUE(loop.runUntil([&] { return !*connected; }, 20)) << "the host never said so";
}

// A device whose record the stream no longer takes (its subject dropped from the stream's, as
// two members added at once on a cluster can do) asks the guard to take it again; with the guard
// slow to answer (here it never does, as one waiting on a cluster that elects a new stream
// leader), the device still tells its player of the stall on time, not after its wait on the
// guard (five seconds).
TEST_F(NatsStreamLifetime, AStoreTheGuardCannotMendAtOnceIsToldAsAStallOnTime) {
    const auto trust = NatsTrust::generate();
    auto server = NatsServerProcess::startSingle(trust);
    const auto settings = natstest::quickSettings({server->url()}, trust);
    Pair pair(settings);
    ASSERT_TRUE(pair.listed(loop));
    ASSERT_TRUE(pair.plays(loop, "move 1"));
    std::optional<double> toldAt;
    const auto watch = pair.host.session->connectedPublisher().sink([&](const bool& up) {
        if (!up && !toldAt)
            toldAt = loop.now();
    });

    AccountWatch account(*server, trust);
    SilentGuard guard(*server, account);
    // The stream no longer takes the host's records.
    refuseSubject(account, natsStreamName(pair.code.sessionName()),
                  natsMessageSubject(pair.code.sessionName(), pair.host.session->userKey()));

    const double sent = loop.now();
    pair.host.send(bytes("move 2"), {});
    ASSERT_TRUE(loop.runUntil([&] { return toldAt.has_value(); }, 20)) << "the host never said so";
    std::cout << "the stall was told " << *toldAt - sent << " s after the move\n";
    // The stall's bound, with room for a loaded machine; well before the guard's wait would end.
    EXPECT_LT(*toldAt - sent, NatsOutbox::stallSeconds + 1.5);
    EXPECT_GE(guard.asked(), 1) << "the host never asked the guard to take its records again";
}

// A store that stalled (the player was told) and then succeeded keeps the notice until its record
// came back to the device, not only until the stream took it: here it never comes back (every
// consumer deleted, and the guard that would make them again answers nothing), so the notice
// stays, where it would go at the store and come again only when the record was late.
TEST_F(NatsStreamLifetime, AStoreThatStalledIsToldUntilItsRecordCameBack) {
    const auto trust = NatsTrust::generate();
    auto server = NatsServerProcess::startSingle(trust);
    const auto settings = natstest::quickSettings({server->url()}, trust);
    Pair pair(settings);
    ASSERT_TRUE(pair.listed(loop));
    ASSERT_TRUE(pair.plays(loop, "move 1"));
    std::vector<std::pair<double, bool>> told;
    const auto watch = pair.host.session->connectedPublisher().sink([&](const bool& up) {
        if (told.empty() || told.back().second != up)
            told.emplace_back(loop.now(), up);
    });

    AccountWatch account(*server, trust);
    SilentGuard guard(*server, account);
    const std::string stream = natsStreamName(pair.code.sessionName());
    deleteEveryConsumer(account, stream);
    // The stream no longer takes the host's records: its move stalls, and the player is told.
    const auto kept = refuseSubject(
        account, stream, natsMessageSubject(pair.code.sessionName(), pair.host.session->userKey()));
    const auto before = account.records(pair.code);
    pair.host.send(bytes("move 2"), {});
    ASSERT_TRUE(loop.runUntil([&] { return !told.empty() && !told.back().second; }, 20)) << "never told";

    // The stream takes them again: the move is stored, but never comes back.
    ASSERT_EQ(natstest::requestOn(account.connection.nc, "$JS.API.STREAM.UPDATE." + stream, kept.dump())
                  .find("\"error\""),
              std::string::npos);
    ASSERT_TRUE(loop.runUntil([&] { return account.records(pair.code) > before; }, 20)) << "never stored";
    const double stored = loop.now();
    loop.runUntil([] { return false; }, 4.0);
    for (const auto& [at, up] : told)
        EXPECT_FALSE(up && at >= stored - 1.0) << "the notice went " << at - stored << " s after the store";
    EXPECT_FALSE(told.back().second);
}

// Whoever holds the code fills the session's stream: every device ends with "full", on an open
// server and on a configured one (where the server numbers the records it refused, which is no
// damage), also the one that was not sending.
class NatsFullStream : public NatsStreamLifetime, public ::testing::WithParamInterface<bool> {};

TEST_P(NatsFullStream, AFullStreamEndsWithFullOnEveryDevice) {
    const bool configured = GetParam();
    const auto trust = NatsTrust::generate();
    const auto server = configured ? NatsServerProcess::startSingle(trust) : NatsServerProcess::startOpen();
    auto settings = natstest::quickSettings({server->url()}, trust);
    if (!configured)
        settings.playerKey.reset();
    Pair pair(settings);
    ASSERT_TRUE(pair.listed(loop));

    const auto filler = NatsKey::generate(NatsKey::Kind::user);
    auto link = NatsLink::connect(settings, filler, {}).link;
    ASSERT_TRUE(link);
    ASSERT_EQ(link->ensureStream(pair.code.sessionName(), 0, NatsAdmission::forSessionKey(pair.code.key)),
              "");
    const std::string subject = natsMessageSubject(pair.code.sessionName(), filler.publicKey());
    const std::vector<std::uint8_t> junk(512 << 10, 0x5A);
    std::string error;
    int stored = 0;
    while (stored < 400 && link->publishStored(subject, junk, "fill-" + std::to_string(stored), error))
        ++stored;
    ASSERT_NE(error.find("10077"), std::string::npos) << error;

    ASSERT_TRUE(loop.runUntil([&] { return pair.host.ended() && pair.guest.ended(); }, 20));
    for (const auto* device : {&pair.host, &pair.guest}) {
        EXPECT_EQ(device->session->failure(), NatsOutbox::streamFullReason);
        EXPECT_EQ(device->session->loss(), SessionLoss::recordFull);
    }
    // Whoever comes to the session now is told the same.
    const auto late = NatsGroupSession::connect(settings, pair.code, loop);
    EXPECT_NE(late.error.find(NatsOutbox::streamFullReason), std::string::npos) << late.error;
}

INSTANTIATE_TEST_SUITE_P(BothServers, NatsFullStream, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Configured" : "Open"; });

// One stream filled to its bound by a holder of the player key (a session of its own) or of a
// session's code (that session's stream) leaves every other stream its room: a session already
// running plays on, and a new one starts and plays. Only the filled session ends, as full.
TEST(NatsStreamRoom, OneStreamFilledToItsBoundLeavesEveryOtherSessionItsRoom) {
    const struct {
        const char* name;
        bool fillsARunningSession;
    } cases[] = {{"a stream of its own", false}, {"a running session's stream", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainLoop loop;
        MainLoopScope scope{loop};
        const auto trust = NatsTrust::generate();
        const auto server = NatsServerProcess::startSingle(trust);
        const auto settings = natstest::quickSettings({server->url()}, trust);
        Pair running(settings);
        std::optional<Pair> filled;
        if (c.fillsARunningSession)
            filled.emplace(settings);
        ASSERT_TRUE(running.listed(loop));
        ASSERT_TRUE(!filled || filled->listed(loop));

        const SessionCode code = filled ? filled->code : SessionCode::generate();
        const auto filler = NatsKey::generate(NatsKey::Kind::user);
        auto link = NatsLink::connect(settings, filler, {}).link;
        ASSERT_TRUE(link);
        ASSERT_EQ(link->ensureStream(code.sessionName(), 0, NatsAdmission::forSessionKey(code.key)), "");
        const std::string subject = natsMessageSubject(code.sessionName(), filler.publicKey());
        // Ever smaller records, until not even one of a move's size fits: the stream holds its
        // bound in all but a few hundred bytes.
        int stored = 0;
        for (const std::size_t size : {std::size_t{512} << 10, std::size_t{16} << 10, std::size_t{512}}) {
            const std::vector<std::uint8_t> junk(size, 0x5A);
            std::string error;
            while (stored < 2000 &&
                   link->publishStored(subject, junk, "fill-" + std::to_string(stored), error))
                ++stored;
            ASSERT_NE(error.find("10077"), std::string::npos) << error;
        }
        const auto state = link->streamState();
        ASSERT_TRUE(state && state->exists);
        EXPECT_GT(state->bytes + 1024, static_cast<std::uint64_t>(natsStreamMaxBytes));
        std::cout << c.name << ": the full stream holds " << state->bytes << " bytes\n";

        // The running session plays on, move after move; a new one starts and plays.
        for (int move = 0; move < 20; ++move)
            ASSERT_TRUE(running.plays(loop, "move " + std::to_string(move))) << move;
        Pair fresh(settings);
        ASSERT_TRUE(fresh.listed(loop));
        ASSERT_TRUE(fresh.plays(loop, "first move"));
        std::cout << c.name << ": then " << running.guest.got->size() << " and " << fresh.guest.got->size()
                  << " records taken by two other streams\n";
        for (const auto* device : {&running.host, &running.guest, &fresh.host, &fresh.guest})
            EXPECT_TRUE(device->session->failure().empty()) << device->session->failure();
        if (filled) {
            ASSERT_TRUE(loop.runUntil([&] { return filled->host.ended() && filled->guest.ended(); }, 20));
            EXPECT_EQ(filled->host.session->loss(), SessionLoss::recordFull);
            EXPECT_EQ(filled->guest.session->loss(), SessionLoss::recordFull);
        }
    }
}

} // namespace
} // namespace host
