/*
 * Signs the server's nonce for libnats and repeats a connection attempt whose signature could not
 * be sent; the two functions share only an error text, which the signing sets and the retry loop
 * looks for in libnats' last error.
 */
#include "host/session/NatsNonceSigning.hpp"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace host {
namespace {

constexpr const char* unsendableSignature =
    "the nonce's signature begins with a zero byte, which the NATS client cannot send";
// The chance that this many nonces in a row all sign to such a signature is 256^-8.
constexpr int attempts = 8;

} // namespace

natsStatus signNatsNonce(const NatsKey& user, const char* nonce, unsigned char** signature, int* length,
                         char** customError) {
    // Tested before strlen, which must not get null. This text is not the one the retry loop looks
    // for, so such a failure is not repeated.
    if (!nonce) {
        *customError = strdup("the NATS server sent no nonce to sign");
        return NATS_ERR;
    }
    const auto bytes = user.sign(std::span(reinterpret_cast<const std::uint8_t*>(nonce), std::strlen(nonce)));
    // Emptiness comes first, as front() on an empty vector is undefined.
    if (bytes.empty() || bytes.front() == 0) {
        *customError = strdup(unsendableSignature);
        return NATS_ERR;
    }
    *signature = static_cast<unsigned char*>(std::malloc(bytes.size()));
    if (!*signature)
        return NATS_NO_MEMORY;
    std::memcpy(*signature, bytes.data(), bytes.size());
    *length = static_cast<int>(bytes.size());
    return NATS_OK;
}

natsStatus connectWithSendableSignature(const NatsFunctions& nats,
                                        const std::function<natsStatus()>& attempt) {
    natsStatus status = NATS_OK;
    for (int i = 0; i < attempts; ++i) {
        status = attempt();
        if (status == NATS_OK)
            return status;
        // libnats keeps its last error per thread, so `attempt` has to connect on the calling
        // thread.
        const char* error = nats.nats_GetLastError(nullptr);
        if (!error || std::string_view(error).find(unsendableSignature) == std::string_view::npos)
            return status;
    }
    return status;
}

} // namespace host
