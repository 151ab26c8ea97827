#pragma once

// A raw libnats connection under a user key of a trust chain, as another program would make
// one: for tests and benchmarks that speak to a configured server without a group session.

#include "host/session/NatsKey.hpp"
#include "host/session/NatsLibrary.hpp"
#include "host/session/NatsNonceSigning.hpp"
#include "host/session/NatsTrust.hpp"

#include <nats/nats.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace host::natstest {

struct Connection {
    natsConnection* nc = nullptr;
    ~Connection() { natsConnection_Destroy(nc); }
};

struct Credentials {
    std::string token;
    NatsKey user;
};

// A player's: a fresh key with a token signed by the player key.
inline Credentials playerCredentials(const NatsTrust& trust) {
    Credentials who{"", NatsKey::generate(NatsKey::Kind::user)};
    who.token = trust.playerKey().userToken(who.user);
    return who;
}

inline natsStatus giveToken(char** userJwt, char** customError, void* closure) {
    (void)customError;
    *userJwt = strdup(static_cast<Credentials*>(closure)->token.c_str());
    return NATS_OK;
}

inline natsStatus signNonce(char** customError, unsigned char** signature, int* length, const char* nonce,
                            void* closure) {
    return signNatsNonce(static_cast<Credentials*>(closure)->user, nonce, signature, length, customError);
}

// `credentials` must outlive the connection (it signs whenever it reconnects).
inline natsStatus connectAs(Connection& connection, const std::string& url, Credentials& credentials) {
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
        natsOptions_Destroy(options);
        throw std::runtime_error(missing);
    }
    const auto status =
        connectWithSendableSignature(*nats, [&] { return natsConnection_Connect(&connection.nc, options); });
    natsOptions_Destroy(options);
    return status;
}

// The answer to a request ("" when none came in `milliseconds`).
inline std::string requestOn(natsConnection* nc, const std::string& subject, const std::string& body,
                             int milliseconds = 1000) {
    natsMsg* reply = nullptr;
    std::string answer;
    if (natsConnection_RequestString(&reply, nc, subject.c_str(), body.c_str(), milliseconds) == NATS_OK)
        answer.assign(natsMsg_GetData(reply), static_cast<std::size_t>(natsMsg_GetDataLength(reply)));
    natsMsg_Destroy(reply);
    return answer;
}

} // namespace host::natstest
