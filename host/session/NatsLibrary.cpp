/*
 * Hands loadFunctionsOnce what is particular to libnats: how its functions are bound, what a
 * failure logs and which library an empty file name stands for.
 */
#include "host/session/NatsLibrary.hpp"

#include "host/library/FunctionsLoadedOnce.hpp"
#include "host/log/Log.hpp"

namespace host {

const NatsFunctions* loadNats(const std::string& fileName, std::string* error) {
    const auto bindAll = [](const SharedLibrary& library, NatsFunctions& functions, std::string* why) {
        // The leading `true` gives the first row's expansion an expression to continue.
        return true PLAYDEN_NATS_FUNCTIONS(PLAYDEN_BIND_FROM_LIBRARY);
    };
    const auto logFailure = [](const std::string& why) {
        static const Logger log("com.playden.session", "nats");
        log.error("group sessions cannot be played: " + why);
    };
    return loadFunctionsOnce<NatsFunctions>(fileName.empty() ? PLAYDEN_NATS_LIBRARY : fileName, bindAll,
                                            logFailure, error);
}

} // namespace host
