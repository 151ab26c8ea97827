#include "host/session/NatsKey.hpp"
#include "host/session/NatsNonceSigning.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/NatsTrust.hpp"
#include "host/session/NatsApiGuard.hpp"
#include "host/session/tests/NatsTestDevice.hpp"

#include <gtest/gtest.h>
#include <nats/nats.h>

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

struct Connection {
    natsConnection* nc = nullptr;
    ~Connection() { natsConnection_Destroy(nc); }
};

struct Credentials {
    std::string token;
    NatsKey user;
};

natsStatus giveToken(char** userJwt, char** customError, void* closure) {
    (void)customError;
    *userJwt = strdup(static_cast<Credentials*>(closure)->token.c_str());
    return NATS_OK;
}

natsStatus signNonce(char** customError, unsigned char** signature, int* length, const char* nonce,
                     void* closure) {
    return signNatsNonce(static_cast<Credentials*>(closure)->user, nonce, signature, length, customError);
}

natsStatus connectAs(Connection& connection, const std::string& url, Credentials& credentials) {
    natsOptions* options = nullptr;
    natsOptions_Create(&options);
    natsOptions_SetURL(options, url.c_str());
    natsOptions_SetUserCredentialsCallbacks(options, giveToken, &credentials, signNonce, &credentials);
    natsOptions_SetMaxReconnect(options, 0);
    // Replies come to the user's own inboxes, the only ones it may read.
    natsOptions_SetCustomInboxPrefix(options, natsInboxPrefix(credentials.user.publicKey()).c_str());
    std::string missing;
    const NatsFunctions* nats = loadNats("", &missing);
    if (nats == nullptr) {
        ADD_FAILURE() << missing;
        return NATS_ERR;
    }
    const auto status =
        connectWithSendableSignature(*nats, [&] { return natsConnection_Connect(&connection.nc, options); });
    natsOptions_Destroy(options);
    return status;
}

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
    const std::string stream = R"("name":"PD_S1","subjects":["pd.S1.*"],"storage":"file","discard":"new",)"
                               R"("deny_delete":true,"deny_purge":true,"max_msgs":1000,"max_bytes":1000)";
    const std::string own = natsInboxPrefix(user) + ".d";
    const struct {
        const char* name;
        std::string request;
        std::string body;
        bool allowed;
    } cases[] = {
        {"the session's stream", "STREAM.CREATE.PD_S1", "{" + stream + "}", true},
        {"sourcing another stream", "STREAM.CREATE.PD_S1", "{" + stream + R"(,"sources":[{"name":"PD_S2"}]})",
         false},
        {"mirroring another stream", "STREAM.CREATE.PD_S1", "{" + stream + R"(,"mirror":{"name":"PD_S2"}})",
         false},
        {"republishing into inboxes", "STREAM.CREATE.PD_S1",
         "{" + stream + R"(,"republish":{"src":">","dest":"_INBOX.x"}})", false},
        {"without acknowledgements", "STREAM.CREATE.PD_S1", "{" + stream + R"(,"no_ack":true})", false},
        {"dropping old records", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S1","subjects":["pd.S1.*"],"discard":"old","deny_delete":true,"deny_purge":true,"max_msgs":1,"max_bytes":1})",
         false},
        {"unbounded", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S1","subjects":["pd.S1.*"],"discard":"new","deny_delete":true,"deny_purge":true})",
         false},
        {"named otherwise in the body", "STREAM.CREATE.PD_S1",
         R"({"name":"PD_S2","subjects":["pd.S2.*"],"discard":"new","deny_delete":true,"deny_purge":true,"max_msgs":1,"max_bytes":1})",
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
        {"a pull consumer", "CONSUMER.CREATE.PD_S1", R"({"stream_name":"PD_S1","config":{}})", true},
        {"a durable consumer by its old name", "CONSUMER.DURABLE.CREATE.PD_S1.keep",
         R"({"stream_name":"PD_S1","config":{"durable_name":"keep"}})", false},
        {"deleting a consumer", "CONSUMER.DELETE.PD_S1.c1", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(judgeNatsApiRequest(user, c.request, c.body).allowed, c.allowed) << c.name;
}

// A server set up for few sessions at once, shared by the tests below.
struct NatsPlayerBounds : ::testing::Test {
    static inline std::optional<NatsTrust> trust;
    static inline std::unique_ptr<NatsServerProcess> server;
    static constexpr std::int64_t sessions = 4;
    static void SetUpTestSuite() {
        trust = NatsTrust::generate(NatsPlayerLimits{sessions, 4});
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
    static std::string sessionStream(const std::string& session, std::int64_t bytes = natsStreamMaxBytes,
                                     const std::string& subject = "") {
        return "{\"name\":\"PD_" + session + "\",\"subjects\":[\"" +
               (subject.empty() ? "pd." + session + ".*" : subject) +
               "\"],\"storage\":\"file\",\"discard\":\"new\",\"deny_delete\":true,\"deny_purge\":true,"
               "\"max_msgs\":1000,\"max_bytes\":" +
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
        {"a stream not named after a session", guarded("STREAM.CREATE.EVIL"), sessionStream("EVIL"), false},
        {"a session stream larger than a session's", guarded("STREAM.CREATE." + stream),
         sessionStream(session, 4 * natsStreamMaxBytes), false},
        {"the session's stream", guarded("STREAM.CREATE." + stream), sessionStream(session), true},
        {"a consumer, directly", "$JS.API.CONSUMER.CREATE." + stream, consumer(stream, own), false},
        {"a consumer into another device's inbox", guarded("CONSUMER.CREATE." + stream),
         consumer(stream, others), false},
        {"a consumer into its own inbox", guarded("CONSUMER.CREATE." + stream), consumer(stream, own), true},
        {"a pull consumer", guarded("CONSUMER.CREATE." + stream), consumer(stream, ""), true},
        {"deleting the stream", guarded("STREAM.DELETE." + stream), "", false},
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

// One key holder making streams until the account's limit: refused past it, with the running
// session's devices going on as before.
TEST_F(NatsPlayerBounds, AccountLimitsStopOneKeyHolderWithoutHarmToRunningSessions) {
    MainLoop loop;
    MainLoopScope scope{loop};
    const auto code = SessionCode::generate();
    natstest::Device host(natstest::quickSettings({server->url()}, *trust), code);
    natstest::Device guest(natstest::quickSettings({server->url()}, *trust), code);
    ASSERT_TRUE(loop.runUntil([&] { return host.members() == 2 && guest.members() == 2; }, 20));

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

} // namespace
} // namespace host
