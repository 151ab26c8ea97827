#include "host/session/NatsAdmission.hpp"
#include "host/session/NatsKey.hpp"
#include "host/session/NatsNonceSigning.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/NatsTrust.hpp"
#include "host/session/NatsApiGuard.hpp"
#include "host/session/tests/NatsRawConnection.hpp"
#include "host/session/tests/NatsTestDevice.hpp"

#include <gtest/gtest.h>
#include <nats/nats.h>
#include <nlohmann/json.hpp>

#include <cstring>

namespace host {
namespace {

std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(NatsKey, SeedsAndPublicKeysReadBackAndSignaturesCheck) {
    for (auto kind : {NatsKey::Kind::operatorKey, NatsKey::Kind::account, NatsKey::Kind::user}) {
        const auto key = NatsKey::generate(kind);
        const auto seed = key.seed();
        EXPECT_EQ(seed.size(), 58u);
        EXPECT_EQ(seed[0], 'S');
        const auto back = NatsKey::fromSeed(seed);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->publicKey(), key.publicKey());
        EXPECT_EQ(key.publicKey().size(), 56u);
        const auto signature = key.sign(bytesOf("nonce"));
        EXPECT_TRUE(NatsKey::verify(key.publicKey(), bytesOf("nonce"), signature));
        EXPECT_FALSE(NatsKey::verify(key.publicKey(), bytesOf("other"), signature));
    }
    EXPECT_EQ(NatsKey::generate(NatsKey::Kind::user).publicKey()[0], 'U');
    EXPECT_EQ(NatsKey::generate(NatsKey::Kind::account).publicKey()[0], 'A');
    EXPECT_EQ(NatsKey::generate(NatsKey::Kind::operatorKey).publicKey()[0], 'O');
    auto seed = NatsKey::generate(NatsKey::Kind::user).seed();
    seed[10] = seed[10] == 'A' ? 'B' : 'A'; // one mistyped character
    EXPECT_FALSE(NatsKey::fromSeed(seed));
    EXPECT_FALSE(NatsKey::fromSeed("not a seed"));
}

// Known vectors: RFC 4648 base32, CRC-16/XMODEM of "123456789".
TEST(NatsKey, EncodingsMatchTheirStandards) {
    const std::string foobar = "foobar", digits = "123456789", high = "\xfb\xff";
    EXPECT_EQ(base32Encode(bytesOf(foobar)), "MZXW6YTBOI");
    EXPECT_EQ(base32Decode("mzxw6ytboi"), std::vector<std::uint8_t>(foobar.begin(), foobar.end()));
    EXPECT_EQ(crc16(bytesOf(digits)), 0x31C3);
    EXPECT_EQ(base64UrlEncode(bytesOf(high)), "-_8");
    EXPECT_EQ(base64UrlDecode("-_8"), std::vector<std::uint8_t>(high.begin(), high.end()));
}

using natstest::Connection;
using natstest::connectAs;
using natstest::Credentials;

// The server only lets a user publish under its own key, and refuses a user that cannot
// sign with the key its token names.
TEST(NatsTrust, TheServerHoldsEachUserToItsOwnSubject) {
    const auto trust = NatsTrust::generate();
    auto server = NatsServerProcess::startSingle(trust);
    const auto player = trust.playerKey();
    ASSERT_TRUE(NatsPlayerKey::parse(player.text()));

    Credentials alice{"", NatsKey::generate(NatsKey::Kind::user)};
    alice.token = player.userToken(alice.user);
    Connection a;
    ASSERT_EQ(connectAs(a, server->url(), alice), NATS_OK) << server->logText();
    const std::string own = "pd.S1." + alice.user.publicKey();
    const std::string other = "pd.S1." + NatsKey::generate(NatsKey::Kind::user).publicKey();
    EXPECT_EQ(natsConnection_PublishString(a.nc, own.c_str(), "mine"), NATS_OK);
    natsConnection_PublishString(a.nc, other.c_str(), "forged");
    natsConnection_Flush(a.nc);
    natsConnection_FlushTimeout(a.nc, 2000);
    const char* error = nullptr;
    EXPECT_EQ(natsConnection_GetLastError(a.nc, &error), NATS_NOT_PERMITTED);

    // A player may not delete, empty, change or cut into a session's stream, nor read its
    // records directly, list the streams or delete a consumer (the request is refused by the
    // server: no answer comes).
    for (const char* request :
         {"$JS.API.STREAM.DELETE.PD_S1", "$JS.API.STREAM.PURGE.PD_S1", "$JS.API.STREAM.UPDATE.PD_S1",
          "$JS.API.STREAM.MSG.DELETE.PD_S1", "$JS.API.STREAM.MSG.GET.PD_S1", "$JS.API.DIRECT.GET.PD_S1",
          "$JS.API.STREAM.LIST", "$JS.API.STREAM.NAMES", "$JS.API.CONSUMER.DELETE.PD_S1.someone",
          "$JS.API.CONSUMER.INFO.PD_S1.someone"}) {
        natsMsg* reply = nullptr;
        EXPECT_NE(natsConnection_RequestString(&reply, a.nc, request, "{}", 500), NATS_OK) << request;
        natsMsg_Destroy(reply);
    }
    // What a session needs is answered (so the refusals above are the permissions' doing).
    natsMsg* info = nullptr;
    EXPECT_EQ(natsConnection_RequestString(&info, a.nc, "$JS.API.INFO", "", 2000), NATS_OK);
    natsMsg_Destroy(info);

    // Nobody reads another device's inboxes: not all of them, not one user's.
    Credentials carol{"", NatsKey::generate(NatsKey::Kind::user)};
    carol.token = player.userToken(carol.user);
    for (const std::string& subject :
         {std::string("_INBOX.>"), natsInboxPrefix(alice.user.publicKey()) + ".>", std::string("pd.>")}) {
        Connection c; // a fresh one for each, so that each refusal is its own
        ASSERT_EQ(connectAs(c, server->url(), carol), NATS_OK);
        natsSubscription* listening = nullptr;
        ASSERT_EQ(natsConnection_SubscribeSync(&listening, c.nc, subject.c_str()), NATS_OK);
        natsConnection_FlushTimeout(c.nc, 2000);
        const char* text = nullptr;
        EXPECT_EQ(natsConnection_GetLastError(c.nc, &text), NATS_NOT_PERMITTED) << subject;
        natsSubscription_Destroy(listening);
    }

    // Bob presents Alice's token but holds another key.
    Credentials impostor{alice.token, NatsKey::generate(NatsKey::Kind::user)};
    Connection b;
    EXPECT_NE(connectAs(b, server->url(), impostor), NATS_OK);
}

// What the guard passes on, request by request, beyond what the server test above tries: every
// way a stream or consumer body could reach past the asker's own session and inboxes.
TEST(NatsApiGuard, PassesOnOnlyWhatADeviceNeedsForItsOwnSession) {
    const std::string user = NatsKey::generate(NatsKey::Kind::user).publicKey();
    const std::string admitted =
        "\"" + NatsAdmission::forSessionKey(SessionCode::generate().key).streamDescription() + "\"";
    const std::string rules =
        R"("storage":"file","discard":"new",)"
        R"("deny_delete":true,"deny_purge":true,"max_msgs":1000,"max_bytes":1000,"max_consumers":16)";
    const std::string stream =
        R"("name":"PD_S1","subjects":["pd.S1.)" + user + R"("],"description":)" + admitted + "," + rules;
    const std::string own = natsInboxPrefix(user) + ".d";
    const struct {
        const char* name;
        std::string request;
        std::string body;
        bool allowed;
    } cases[] = {
        {"the session's stream", "STREAM.CREATE.PD_S1", "{" + stream + "}", true},
        // Anyone's records would be stored in it.
        {"every subject of the session", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S1","subjects":["pd.S1.*"],"description":)" + admitted + "," + rules + "}", false},
        {"another device's subject", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S1","subjects":["pd.S1.)" + NatsKey::generate(NatsKey::Kind::user).publicKey() +
             R"("],"description":)" + admitted + "," + rules + "}",
         false},
        {"its own subject and another", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S1","subjects":["pd.S1.)" + user + R"(","pd.S1.X"],"description":)" + admitted + "," +
             rules + "}",
         false},
        {"naming no admission key", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S1","subjects":["pd.S1.)" + user + R"("],"description":"mine",)" + rules + "}",
         false},
        {"sourcing another stream", "STREAM.CREATE.PD_S1", "{" + stream + R"(,"sources":[{"name":"PD_S2"}]})",
         false},
        {"mirroring another stream", "STREAM.CREATE.PD_S1", "{" + stream + R"(,"mirror":{"name":"PD_S2"}})",
         false},
        {"republishing into inboxes", "STREAM.CREATE.PD_S1",
         "{" + stream + R"(,"republish":{"src":">","dest":"_INBOX.x"}})", false},
        {"without acknowledgements", "STREAM.CREATE.PD_S1", "{" + stream + R"(,"no_ack":true})", false},
        {"dropping old records", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S1","subjects":["pd.S1.)" + user + R"("],"description":)" + admitted +
             R"(,"discard":"old","deny_delete":true,"deny_purge":true,"max_msgs":1,"max_bytes":1})",
         false},
        // Consumers on it would take up what the account holds for other sessions' streams.
        {"without a bound on its consumers", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S1","subjects":["pd.S1.)" + user + R"("],"description":)" + admitted +
             R"(,"storage":"file","discard":"new","deny_delete":true,"deny_purge":true,"max_msgs":1,)"
             R"("max_bytes":1})",
         false},
        {"with more consumers than a session's", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S1","subjects":["pd.S1.)" + user + R"("],"description":)" + admitted +
             R"(,"storage":"file","discard":"new","deny_delete":true,"deny_purge":true,"max_msgs":1,)"
             R"("max_bytes":1,"max_consumers":17})",
         false},
        {"unbounded", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S1","subjects":["pd.S1.)" + user + R"("],"description":)" + admitted +
             R"(,"discard":"new","deny_delete":true,"deny_purge":true})",
         false},
        {"named otherwise in the body", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S2","subjects":["pd.S1.)" + user + R"("],"description":)" + admitted +
             R"(,"discard":"new","deny_delete":true,"deny_purge":true,"max_msgs":1,"max_bytes":1})",
         false},
        {"a body that does not read", "STREAM.CREATE.PD_S1", "{", false},
        {"changing a stream", "STREAM.UPDATE.PD_S1", "{" + stream + "}", false},
        {"purging", "STREAM.PURGE.PD_S1", "{}", false},
        {"reading a record", "STREAM.MSG.GET.PD_S1", R"({"seq":1})", false},
        {"listing streams", "STREAM.NAMES", "{}", false},
        {"a stream's information", "STREAM.INFO.PD_S1", "", true},
        {"another stream's information", "STREAM.INFO.OTHER", "", false},
        {"a consumer into its own inbox", "CONSUMER.CREATE.PD_S1.c1.pd.S1.*",
         R"({"stream_name":"PD_S1","config":{"deliver_subject":")" + own +
             R"(","filter_subject":"pd.S1.*"}})",
         true},
        {"a consumer on a stream that is not a session's", "CONSUMER.CREATE.EVIL",
         R"({"stream_name":"EVIL","config":{"deliver_subject":")" + own + R"("}})", false},
        {"a consumer naming another stream in its body", "CONSUMER.CREATE.PD_S1",
         R"({"stream_name":"PD_S2","config":{"deliver_subject":")" + own + R"("}})", false},
        {"a consumer into a look-alike inbox", "CONSUMER.CREATE.PD_S1",
         R"({"stream_name":"PD_S1","config":{"deliver_subject":")" + natsInboxPrefix(user) + R"(X.d"}})",
         false},
        {"a durable consumer", "CONSUMER.CREATE.PD_S1",
         R"({"stream_name":"PD_S1","config":{"durable_name":"keep","deliver_subject":")" + own + R"("}})",
         false},
        {"a consumer delivering to a group", "CONSUMER.CREATE.PD_S1",
         R"({"stream_name":"PD_S1","config":{"deliver_group":"g","deliver_subject":")" + own + R"("}})",
         false},
        {"a consumer of other subjects", "CONSUMER.CREATE.PD_S1",
         R"({"stream_name":"PD_S1","config":{"filter_subject":"pd.S2.*","deliver_subject":")" + own +
             R"("}})",
         false},
        {"a pull consumer", "CONSUMER.CREATE.PD_S1", R"({"stream_name":"PD_S1","config":{}})", false},
        {"a durable consumer by its old name", "CONSUMER.DURABLE.CREATE.PD_S1.keep",
         R"({"stream_name":"PD_S1","config":{"durable_name":"keep"}})", false},
        {"deleting a consumer", "CONSUMER.DELETE.PD_S1.c1", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(judgeNatsApiRequest(user, c.request, c.body).allowed, c.allowed) << c.name;
}

// Who the guard adds to a session stream's members: whoever signs its own key in that stream
// with the key the session's code gives, and nobody else; a member already is not added twice,
// and a stream takes a bounded number of members.
TEST(NatsApiGuard, AddsToAStreamOnlyWhoHoldsTheSessionsCode) {
    const auto code = SessionCode::generate();
    const auto admission = NatsAdmission::forSessionKey(code.key);
    const std::string user = NatsKey::generate(NatsKey::Kind::user).publicKey();
    const std::string maker = NatsKey::generate(NatsKey::Kind::user).publicKey();
    const std::string stream = "PD_S1";
    auto info = [&](const std::string& description, std::vector<std::string> subjects) {
        nlohmann::json config = {{"name", stream}, {"description", description}, {"subjects", subjects}};
        return nlohmann::json{{"config", config}}.dump();
    };
    std::vector<std::string> full;
    for (std::size_t i = 0; i < natsStreamMaxMembers; ++i)
        full.push_back("pd.S1.M" + std::to_string(i));
    const std::string made = info(admission.streamDescription(), {"pd.S1." + maker});
    const struct {
        const char* name;
        std::string stream;
        std::string info;
        std::string body;
        bool allowed;
        bool added;
    } cases[] = {
        {"signed with the code's key", stream, made, admission.requestBody(stream, user), true, true},
        {"a member already", stream, info(admission.streamDescription(), {"pd.S1." + maker, "pd.S1." + user}),
         admission.requestBody(stream, user), true, false},
        {"signed with another session's key", stream, made,
         NatsAdmission::forSessionKey(SessionCode::generate().key).requestBody(stream, user), false, false},
        // Someone who saw a member's request cannot use it for a key of their own.
        {"signed for another device", stream, made, admission.requestBody(stream, maker), false, false},
        {"signed for another stream", stream, made, admission.requestBody("PD_S2", user), false, false},
        {"unsigned", stream, made, "{}", false, false},
        {"a body that does not read", stream, made, "{", false, false},
        {"a stream that admits nobody", stream, info("", {"pd.S1." + maker}),
         admission.requestBody(stream, user), false, false},
        {"a stream that is not a session's", "EVIL", info(admission.streamDescription(), {"evil"}),
         admission.requestBody("EVIL", user), false, false},
        {"a stream with all the members it may have", stream, info(admission.streamDescription(), full),
         admission.requestBody(stream, user), false, false},
        {"a stream whose information does not read", stream, "{", admission.requestBody(stream, user), false,
         false},
    };
    for (const auto& c : cases) {
        const auto verdict = judgeNatsAdmission(user, c.stream, c.info, c.body);
        EXPECT_EQ(verdict.allowed, c.allowed) << c.name << ": " << verdict.reason;
        EXPECT_EQ(!verdict.update.empty(), c.added) << c.name;
        if (c.added) {
            const auto subjects = nlohmann::json::parse(verdict.update)["subjects"];
            EXPECT_EQ(subjects, nlohmann::json({"pd.S1." + maker, "pd.S1." + user})) << c.name;
        }
    }
}

// Who the guard lets make a consumer on a session stream: its members, whose own subjects the
// stream captures, and nobody else.
TEST(NatsApiGuard, MakesConsumersOnASessionStreamOnlyForItsMembers) {
    const std::string user = NatsKey::generate(NatsKey::Kind::user).publicKey();
    const std::string maker = NatsKey::generate(NatsKey::Kind::user).publicKey();
    auto info = [](const nlohmann::json& subjects) {
        return nlohmann::json{{"config", {{"name", "PD_S1"}, {"subjects", subjects}}}}.dump();
    };
    const struct {
        const char* name;
        std::string stream;
        std::string info;
        bool allowed;
    } cases[] = {
        {"its maker", "PD_S1", info({"pd.S1." + user}), true},
        {"a member added later", "PD_S1", info({"pd.S1." + maker, "pd.S1." + user}), true},
        {"someone outside the session", "PD_S1", info({"pd.S1." + maker}), false},
        // The subject of the asker in another session does not make it a member of this one.
        {"a member of another session", "PD_S1", info({"pd.S2." + user}), false},
        {"a stream that captures every subject of its session", "PD_S1", info({"pd.S1.*"}), false},
        {"a stream that is not a session's", "EVIL", info({"pd.S1." + user}), false},
        {"a stream whose information does not read", "PD_S1", "{", false},
        {"a stream without subjects", "PD_S1", nlohmann::json{{"config", {{"name", "PD_S1"}}}}.dump(), false},
    };
    for (const auto& c : cases) {
        const auto verdict = judgeNatsConsumerMember(user, c.stream, c.info);
        EXPECT_EQ(verdict.allowed, c.allowed) << c.name << ": " << verdict.reason;
    }
}

// A server set up for few sessions at once, shared by the tests below.
// A host and a guest in one new session, on the server the settings name.
struct SessionPair {
    SessionCode code = SessionCode::generate();
    natstest::Device host, guest;
    explicit SessionPair(const NatsSessionSettings& settings) : host(settings, code), guest(settings, code) {}
    // Until each lists both.
    bool listed(MainLoop& loop) const {
        return loop.runUntil([&] { return host.members() == 2 && guest.members() == 2; }, 20);
    }
};

struct NatsPlayerBounds : ::testing::Test {
    static inline std::optional<NatsTrust> trust;
    static inline std::unique_ptr<NatsServerProcess> server;
    static constexpr std::int64_t sessions = 4;
    static void SetUpTestSuite() {
        trust = NatsTrust::generate(NatsPlayerLimits{sessions});
        server = NatsServerProcess::startSingle(*trust);
    }
    static void TearDownTestSuite() {
        server.reset();
        trust.reset();
    }

    Credentials alice = player();
    Connection a;
    void SetUp() override { ASSERT_EQ(connectAs(a, server->url(), alice), NATS_OK) << server->logText(); }

    Credentials player() const {
        Credentials who{"", NatsKey::generate(NatsKey::Kind::user)};
        who.token = trust->playerKey().userToken(who.user);
        return who;
    }
    // Connects as the guard does: with what only whoever runs the server holds (kept as long as
    // the suite's server, since the connection signs with it whenever it reconnects).
    static inline std::optional<Credentials> asGuard;
    static natsStatus connectAsGuard(Connection& g) {
        const auto& guard = trust->guardCredentials();
        asGuard = Credentials{guard.token, *NatsKey::fromSeed(guard.seed)};
        return connectAs(g, server->url(), *asGuard);
    }
    // The answer to a request ("" when none came: the server refused to pass it on).
    std::string ask(const std::string& subject, const std::string& body) {
        natsMsg* reply = nullptr;
        std::string answer;
        if (natsConnection_RequestString(&reply, a.nc, subject.c_str(), body.c_str(), 1000) == NATS_OK)
            answer = natsMsg_GetData(reply);
        natsMsg_Destroy(reply);
        return answer;
    }
    std::string guarded(const std::string& request) const {
        return natsGuardPrefix(alice.user.publicKey()) + "." + request;
    }
    // A session's stream as its first device makes it (capturing that device's own subject), or
    // capturing `subject`.
    std::string sessionStream(const std::string& session, std::int64_t bytes = natsStreamMaxBytes,
                              const std::string& subject = "") const {
        return "{\"name\":\"PD_" + session + "\",\"subjects\":[\"" +
               (subject.empty() ? "pd." + session + "." + alice.user.publicKey() : subject) +
               "\"],\"description\":\"" +
               NatsAdmission::forSessionKey(SessionCode::generate().key).streamDescription() +
               "\",\"storage\":\"file\",\"discard\":\"new\",\"deny_delete\":true,\"deny_purge\":true,"
               "\"max_msgs\":1000,\"max_consumers\":16,\"max_bytes\":" +
               std::to_string(bytes) + ",\"num_replicas\":1}";
    }
    static std::string consumer(const std::string& stream, const std::string& deliverTo) {
        return "{\"stream_name\":\"" + stream + "\",\"config\":{" +
               (deliverTo.empty() ? "" : "\"deliver_subject\":\"" + deliverTo + "\",") +
               "\"deliver_policy\":\"all\",\"ack_policy\":\"" + (deliverTo.empty() ? "explicit" : "none") +
               "\"}}";
    }
};

// With the player key alone nobody makes a stream that captures other subjects (another
// device's inboxes, another session's records), nor a consumer that delivers into another
// device's inbox; what a device needs for its own session is made.
TEST_F(NatsPlayerBounds, PlayersMakeOnlyWhatTheirOwnDeviceNeeds) {
    const std::string session = "BOUNDS1";
    const std::string stream = "PD_" + session;
    const std::string own = natsInboxPrefix(alice.user.publicKey()) + ".deliveries";
    const std::string others = natsInboxPrefix(NatsKey::generate(NatsKey::Kind::user).publicKey()) + ".x";
    const struct {
        const char* name;
        std::string subject;
        std::string body;
        bool made;
    } cases[] = {
        {"a stream, directly", "$JS.API.STREAM.CREATE." + stream, sessionStream(session), false},
        {"a stream of inboxes", guarded("STREAM.CREATE.PD_CAPTURE"),
         sessionStream("CAPTURE", natsStreamMaxBytes, "_INBOX.>"), false},
        {"a stream of another session's subjects", guarded("STREAM.CREATE.PD_OTHER"),
         sessionStream("OTHER", natsStreamMaxBytes, "pd.BOUNDS1.*"), false},
        // Anyone's records would be stored in it.
        {"a stream of every subject of the session", guarded("STREAM.CREATE." + stream),
         sessionStream(session, natsStreamMaxBytes, "pd.BOUNDS1.*"), false},
        {"a stream not named after a session", guarded("STREAM.CREATE.EVIL"), sessionStream("EVIL"), false},
        {"a session stream larger than a session's", guarded("STREAM.CREATE." + stream),
         sessionStream(session, 4 * natsStreamMaxBytes), false},
        {"the session's stream", guarded("STREAM.CREATE." + stream), sessionStream(session), true},
        {"a consumer, directly", "$JS.API.CONSUMER.CREATE." + stream, consumer(stream, own), false},
        {"a consumer into another device's inbox", guarded("CONSUMER.CREATE." + stream),
         consumer(stream, others), false},
        {"a consumer into its own inbox", guarded("CONSUMER.CREATE." + stream), consumer(stream, own), true},
        {"a pull consumer", guarded("CONSUMER.CREATE." + stream), consumer(stream, ""), false},
        // Its maker is one of its members (see NatsStreamLifetime for anyone else).
        {"deleting the stream", guarded("STREAM.DELETE." + stream), "", true},
        {"asking as someone else",
         natsGuardPrefix(NatsKey::generate(NatsKey::Kind::user).publicKey()) + ".STREAM.INFO." + stream, "",
         false},
    };
    for (const auto& c : cases) {
        const auto answer = ask(c.subject, c.body);
        const bool made = !answer.empty() && answer.find("\"error\"") == std::string::npos;
        EXPECT_EQ(made, c.made) << c.name << ": " << answer;
    }
}

// The guard answers a request only into its asker's own inboxes: a request naming another
// device's inbox (or one that merely begins like the asker's) as where its answer goes is
// dropped, and nothing reaches that inbox.
TEST_F(NatsPlayerBounds, TheGuardAnswersOnlyIntoTheAskersOwnInboxes) {
    Credentials bob = player();
    Connection b;
    ASSERT_EQ(connectAs(b, server->url(), bob), NATS_OK);
    const std::string aliceInbox = natsInboxPrefix(alice.user.publicKey());
    const std::string bobInbox = natsInboxPrefix(bob.user.publicKey());
    const struct {
        const char* name;
        Connection& reader;
        std::string reply;
        bool answered;
    } cases[] = {
        {"the asker's own inbox", a, aliceInbox + ".own", true},
        {"another device's inbox", b, bobInbox + ".stolen", false},
        {"the asker's inbox prefix with no inbox under it", a, aliceInbox, false},
    };
    for (const auto& c : cases) {
        natsSubscription* reading = nullptr;
        ASSERT_EQ(natsConnection_SubscribeSync(&reading, c.reader.nc, c.reply.c_str()), NATS_OK) << c.name;
        natsConnection_Flush(c.reader.nc);
        natsConnection_PublishRequestString(a.nc, guarded("INFO").c_str(), c.reply.c_str(), "");
        natsConnection_Flush(a.nc);
        natsMsg* answer = nullptr;
        // An answer comes in well under the wait; none is looked for for a second.
        const natsStatus status = natsSubscription_NextMsg(&answer, reading, c.answered ? 20'000 : 1'000);
        EXPECT_EQ(status == NATS_OK, c.answered) << c.name;
        natsMsg_Destroy(answer);
        natsSubscription_Destroy(reading);
    }
}

// One key holder making streams until the account's limit: refused past it, with the running
// session's devices going on as before.
TEST_F(NatsPlayerBounds, AccountLimitsStopOneKeyHolderWithoutHarmToRunningSessions) {
    MainLoop loop;
    MainLoopScope scope{loop};
    SessionPair pair(natstest::quickSettings({server->url()}, *trust));
    natstest::Device& host = pair.host;
    natstest::Device& guest = pair.guest;
    ASSERT_TRUE(pair.listed(loop));

    int made = 0, refused = 0;
    for (int i = 0; i < 2 * sessions && refused == 0; ++i) {
        const std::string session = "FILL" + std::to_string(i);
        const auto answer = ask(guarded("STREAM.CREATE.PD_" + session), sessionStream(session));
        (answer.find("\"error\"") == std::string::npos && !answer.empty() ? made : refused) += 1;
    }
    EXPECT_GE(refused, 1);
    EXPECT_LT(made, sessions);

    host.send(natstest::bytes("move"), {});
    ASSERT_TRUE(loop.runUntil([&] { return !guest.got->empty(); }, 20));
    EXPECT_EQ(guest.got->back().payload, natstest::bytes("move"));
    EXPECT_TRUE(host.session->failure().empty());
    EXPECT_TRUE(guest.session->failure().empty());
}

// A node whose disk offers less room than all the sessions the players' account may hold
// together still holds sessions: the account reserves no room of its own, which such a node
// would refuse, leaving the players no JetStream at all.
TEST(NatsPlayersAccount, ANodeWithLessDiskThanTheAccountsSessionsStillHoldsThem) {
    const auto trust = NatsTrust::generate();
    const auto server = NatsServerProcess::startSingle(trust, std::int64_t{1} << 30);
    MainLoop loop;
    MainLoopScope scope{loop};
    const auto code = SessionCode::generate();
    natstest::Device host(natstest::quickSettings({server->url()}, trust), code);
    natstest::Device guest(natstest::quickSettings({server->url()}, trust), code);
    ASSERT_TRUE(loop.runUntil([&] { return host.members() == 2 && guest.members() == 2; }, 20))
        << server->logText();
    host.send(natstest::bytes("move"), {});
    ASSERT_TRUE(loop.runUntil([&] { return !guest.got->empty(); }, 20));
    EXPECT_EQ(guest.got->back().payload, natstest::bytes("move"));
    EXPECT_EQ(server->logText().find("insufficient storage"), std::string::npos);
}

// The same on a server of its own with the usual limits, for whole sessions.
struct NatsStreamMembers : NatsPlayerBounds {
    static void SetUpTestSuite() {
        trust = NatsTrust::generate();
        server = NatsServerProcess::startSingle(*trust);
    }
};

// The session's stream as the server tells it through the guard, and how many records it holds.
nlohmann::json streamConfigOf(NatsPlayerBounds& asker, const std::string& session, std::uint64_t& records) {
    const auto info =
        nlohmann::json::parse(asker.ask(asker.guarded("STREAM.INFO.PD_" + session), ""), nullptr, false);
    if (info.is_discarded() || !info.contains("config"))
        return {};
    records = info["state"]["messages"].get<std::uint64_t>();
    return info["config"];
}

// Someone with the player key but not the session's code, who saw the session's name, cannot
// store anything in its stream: what she sends under her own key goes to no stream, however
// much of it, and the guard does not make her a member. The session goes on as before.
TEST_F(NatsStreamMembers, OnlyTheSessionsOwnDevicesStoreInItsStream) {
    MainLoop loop;
    MainLoopScope scope{loop};
    SessionPair pair(natstest::quickSettings({server->url()}, *trust));
    const std::string session = pair.code.sessionName();
    natstest::Device& host = pair.host;
    natstest::Device& guest = pair.guest;
    ASSERT_TRUE(pair.listed(loop));
    host.send(natstest::bytes("first"), {});
    ASSERT_TRUE(loop.runUntil([&] { return guest.got->size() == 1; }, 20));
    std::uint64_t before = 0;
    const auto config = streamConfigOf(*this, session, before);
    EXPECT_EQ(config["subjects"], nlohmann::json({natsMessageSubject(session, host.session->userKey()),
                                                  natsMessageSubject(session, guest.session->userKey())}));

    // Stored as a device stores (asking for the stream's acknowledgement): no stream answers.
    const std::string own = natsMessageSubject(session, alice.user.publicKey());
    natsMsg* ack = nullptr;
    EXPECT_EQ(natsConnection_RequestString(&ack, a.nc, own.c_str(), "junk", 2000), NATS_NO_RESPONDERS);
    natsMsg_Destroy(ack);
    // More than the stream could hold.
    const std::string junk(32 << 10, 'J');
    for (int i = 0; i < 2500; ++i)
        natsConnection_PublishString(a.nc, own.c_str(), junk.c_str());
    ASSERT_EQ(natsConnection_FlushTimeout(a.nc, 10000), NATS_OK);
    // Asking to be made a member without the code, or with someone else's signature.
    const std::string admit = guarded(std::string(natsAdmitRequest) + "PD_" + session);
    const auto otherCode = NatsAdmission::forSessionKey(SessionCode::generate().key);
    const auto real = NatsAdmission::forSessionKey(pair.code.key);
    for (const auto& body : {otherCode.requestBody("PD_" + session, alice.user.publicKey()),
                             real.requestBody("PD_" + session, guest.session->userKey()), std::string("{}")})
        EXPECT_NE(ask(admit, body).find("\"error\""), std::string::npos) << body;

    std::uint64_t after = 0;
    EXPECT_EQ(streamConfigOf(*this, session, after)["subjects"], config["subjects"]);
    EXPECT_EQ(after, before);
    host.send(natstest::bytes("move"), {});
    ASSERT_TRUE(loop.runUntil([&] { return guest.got->size() == 2; }, 20));
    EXPECT_EQ(guest.got->back().payload, natstest::bytes("move"));
    EXPECT_TRUE(host.session->failure().empty());
    EXPECT_TRUE(guest.session->failure().empty());
}

// Two members added at once by two guards can leave one of them out of the stream's subjects
// (each writes the subjects it read). The device left out asks again when its next record
// finds no stream, and the record is stored.
TEST_F(NatsStreamMembers, AMemberLeftOutOfTheStreamIsAddedAgainByItsNextRecord) {
    MainLoop loop;
    MainLoopScope scope{loop};
    SessionPair pair(natstest::quickSettings({server->url()}, *trust));
    const std::string session = pair.code.sessionName();
    natstest::Device& host = pair.host;
    natstest::Device& guest = pair.guest;
    ASSERT_TRUE(pair.listed(loop));

    // What a second guard's late write leaves: the host's subject alone.
    Connection g;
    ASSERT_EQ(connectAsGuard(g), NATS_OK);
    std::uint64_t records = 0;
    auto config = streamConfigOf(*this, session, records);
    config["subjects"] = nlohmann::json::array({natsMessageSubject(session, host.session->userKey())});
    natsMsg* updated = nullptr;
    ASSERT_EQ(natsConnection_RequestString(&updated, g.nc, ("$JS.API.STREAM.UPDATE.PD_" + session).c_str(),
                                           config.dump().c_str(), 5000),
              NATS_OK);
    EXPECT_EQ(std::string(natsMsg_GetData(updated)).find("\"error\""), std::string::npos);
    natsMsg_Destroy(updated);

    guest.send(natstest::bytes("guest: move"), {});
    ASSERT_TRUE(loop.runUntil([&] { return !host.got->empty(); }, 30));
    EXPECT_EQ(host.got->back().payload, natstest::bytes("guest: move"));
    EXPECT_TRUE(host.session->failure().empty());
    EXPECT_TRUE(guest.session->failure().empty());
}

// A server of its own with room for few sessions, for the consumers a key holder can make.
struct NatsConsumerRoom : NatsPlayerBounds {
    static void SetUpTestSuite() {
        trust = NatsTrust::generate(NatsPlayerLimits{sessions});
        server = NatsServerProcess::startSingle(*trust);
    }
    static bool made(const std::string& answer) {
        return !answer.empty() && answer.find("\"error\"") == std::string::npos;
    }
    // A consumer that the server keeps for an hour without anyone reading it.
    static std::string lasting(const std::string& stream, const std::string& deliverTo) {
        auto body = nlohmann::json::parse(consumer(stream, deliverTo));
        body["config"]["inactive_threshold"] = std::int64_t{3600} * 1'000'000'000;
        return body.dump();
    }
    // Deletes, as the guard may, the consumers of `stream` that deliver under `user`'s inboxes.
    static int deleteConsumersOf(const std::string& stream, const std::string& user) {
        Connection g;
        EXPECT_EQ(connectAsGuard(g), NATS_OK);
        auto request = [&](const std::string& subject, const std::string& body) {
            natsMsg* reply = nullptr;
            std::string answer;
            if (natsConnection_RequestString(&reply, g.nc, subject.c_str(), body.c_str(), 5000) == NATS_OK)
                answer = natsMsg_GetData(reply);
            natsMsg_Destroy(reply);
            return nlohmann::json::parse(answer, nullptr, false);
        };
        const auto listed = request("$JS.API.CONSUMER.LIST." + stream, "{}");
        int deleted = 0;
        for (const auto& consumer : listed.value("consumers", nlohmann::json::array())) {
            const std::string deliverTo = consumer["config"].value("deliver_subject", "");
            if (deliverTo.rfind(natsInboxPrefix(user) + ".", 0) != 0)
                continue;
            const std::string name = consumer.value("name", "");
            deleted += request("$JS.API.CONSUMER.DELETE." + stream + "." + name, "").value("success", false);
        }
        return deleted;
    }
};

// Someone with the player key but not a session's code takes up none of the consumers its devices
// need: none on the session's stream (whose consumers are bounded), and on streams of their own no
// more than each stream's bound. A device whose consumer is gone (as when a node loses it) follows the
// session again with a new one at once, and the match goes on.
TEST_F(NatsConsumerRoom, OutsidersTakeUpNoConsumersADeviceNeedsToFollowItsSessionAgain) {
    MainLoop loop;
    MainLoopScope scope{loop};
    SessionPair pair(natstest::quickSettings({server->url()}, *trust));
    const std::string stream = "PD_" + pair.code.sessionName();
    natstest::Device& host = pair.host;
    natstest::Device& guest = pair.guest;
    ASSERT_TRUE(pair.listed(loop));
    host.send(natstest::bytes("first"), {});
    ASSERT_TRUE(loop.runUntil([&] { return guest.got->size() == 1; }, 20));

    // On the session's stream: delivering into her own inboxes, or pulled (refused anywhere).
    const std::string inbox = natsInboxPrefix(alice.user.publicKey()) + ".";
    int intruding = 0;
    auto intrude = [&] {
        for (int i = 0; i < 2 * natsStreamMaxConsumers; ++i)
            intruding += made(ask(guarded("CONSUMER.CREATE." + stream),
                                  lasting(stream, i % 2 == 0 ? "" : inbox + std::to_string(i))));
    };
    intrude();
    EXPECT_EQ(intruding, 0);

    // On streams of her own, every one the account still holds, as many consumers as she can.
    int streams = 0, consumers = 0;
    for (int i = 0; i < sessions; ++i) {
        const std::string own = "ROOM" + std::to_string(i);
        auto unbounded = nlohmann::json::parse(sessionStream(own));
        unbounded.erase("max_consumers");
        if (!made(ask(guarded("STREAM.CREATE.PD_" + own), unbounded.dump())) &&
            !made(ask(guarded("STREAM.CREATE.PD_" + own), sessionStream(own))))
            continue;
        ++streams;
        for (int c = 0; c < 4 * natsStreamMaxConsumers; ++c)
            consumers += made(ask(guarded("CONSUMER.CREATE.PD_" + own),
                                  lasting("PD_" + own, inbox + own + std::to_string(c))));
    }
    EXPECT_EQ(streams, sessions - 1);
    EXPECT_EQ(consumers, streams * natsStreamMaxConsumers);

    // The slot the guest's consumer leaves is hers to take too, before the guest notices.
    EXPECT_GE(deleteConsumersOf(stream, guest.session->userKey()), 1);
    intrude();
    EXPECT_EQ(intruding, 0);
    host.send(natstest::bytes("move"), {});
    ASSERT_TRUE(loop.runUntil([&] { return guest.got->size() >= 2; }, 30)) << server->logText();
    EXPECT_EQ((*guest.got)[1].payload, natstest::bytes("move"));
    guest.send(natstest::bytes("reply"), {});
    ASSERT_TRUE(loop.runUntil([&] { return !host.got->empty(); }, 30));
    EXPECT_EQ(host.got->back().payload, natstest::bytes("reply"));
    EXPECT_TRUE(host.session->failure().empty()) << host.session->failure();
    EXPECT_TRUE(guest.session->failure().empty()) << guest.session->failure();
}

// A device whose consumer is gone and cannot be made again (here every slot of the session's
// stream taken, as only whoever runs the server can) receives no more records: after a while it
// ends the session plainly, and the other device learns so too, instead of both playing on
// from different positions.
struct NatsLostFollowing : NatsConsumerRoom {}; // a server of its own: the test above fills its streams

TEST_F(NatsLostFollowing, ADeviceThatCanNoLongerFollowTheStreamEndsTheSessionOnEveryDevice) {
    MainLoop loop;
    MainLoopScope scope{loop};
    const auto code = SessionCode::generate();
    const std::string stream = "PD_" + code.sessionName();
    auto settings = natstest::quickSettings({server->url()}, *trust);
    // Short, so that the test ends soon, and still well above how long a record takes to arrive
    // on a busy machine: a device that waited past it for one that was merely slow would end the
    // session before its consumer was taken away.
    settings.arrivalTimeout = 6.0;
    natstest::Device host(settings, code);
    natstest::Device guest(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return host.members() == 2 && guest.members() == 2; }, 20));
    host.send(natstest::bytes("first"), {});
    ASSERT_TRUE(loop.runUntil([&] { return guest.got->size() == 1; }, 20));

    Connection g;
    ASSERT_EQ(connectAsGuard(g), NATS_OK);
    auto takeSlot = [&] {
        natsMsg* reply = nullptr;
        std::string answer;
        if (natsConnection_RequestString(&reply, g.nc, ("$JS.API.CONSUMER.CREATE." + stream).c_str(),
                                         lasting(stream, "").c_str(), 5000) == NATS_OK)
            answer = natsMsg_GetData(reply);
        natsMsg_Destroy(reply);
        return made(answer);
    };
    int taken = 0;
    while (taken < natsStreamMaxConsumers && takeSlot())
        ++taken;
    EXPECT_EQ(taken, natsStreamMaxConsumers - 2) << "the devices' own two consumers leave the rest";
    // The slot the guest's consumer leaves is taken at once, long before the client library
    // misses the consumer's heartbeats and asks for a new one: it could follow again otherwise.
    ASSERT_GE(deleteConsumersOf(stream, guest.session->userKey()), 1);
    ASSERT_TRUE(takeSlot());
    ASSERT_FALSE(takeSlot());
    host.send(natstest::bytes("move"), {});
    ASSERT_TRUE(loop.runUntil(
        [&] {
            return guest.session->loss() != SessionLoss::none && host.session->loss() != SessionLoss::none;
        },
        30))
        << "guest: " << guest.session->failure() << "; host: " << host.session->failure();
    EXPECT_EQ(guest.session->loss(), SessionLoss::recordDamaged);
    EXPECT_EQ(host.session->loss(), SessionLoss::recordDamaged);
    EXPECT_EQ(guest.got->size(), 1u) << "the move never reached the guest";
}

} // namespace
} // namespace host
