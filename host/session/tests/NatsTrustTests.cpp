#include "host/session/NatsKey.hpp"
#include "host/session/NatsNonceSigning.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/NatsTrust.hpp"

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

} // namespace
} // namespace host
