#pragma once

#include "host/session/NatsKey.hpp"
#include "host/session/NatsLibrary.hpp"

#include <functional>

namespace host {

// Proving a user key to a NATS server through libnats. libnats (3.4) takes a signature whose
// first byte is zero for no signature and connects without one, which the server refuses as
// if the key were wrong: one connection in 256. Such a signature is never handed over: the
// signing callback fails, the connection is tried again, and the server's next nonce gives
// another signature.

// For a natsSignatureHandler: the user's signature of the nonce, in memory libnats frees.
natsStatus signNatsNonce(const NatsKey& user, const char* nonce, unsigned char** signature, int* length,
                         char** customError);

// Runs a connection attempt (natsConnection_Connect...) again while it failed only because
// of a signature libnats cannot send; any other outcome is returned at once. `nats` tells why
// an attempt failed.
natsStatus connectWithSendableSignature(const NatsFunctions& nats,
                                        const std::function<natsStatus()>& attempt);

} // namespace host
