#pragma once

// What the server's stream of a session holds, as a holder of the session's code that follows
// nothing sees it: what a test looks at to know whether a session gave its stream back.
#include "host/session/NatsAdmission.hpp"
#include "host/session/NatsKey.hpp"
#include "host/session/NatsLink.hpp"
#include "host/session/NatsSessionSettings.hpp"
#include "host/session/SessionCode.hpp"

#include <cstdint>
#include <stdexcept>

namespace host::natstest {

// The records in the session's stream; nothing when it is gone (a stream made in its place
// holds nothing, and is deleted again).
inline std::uint64_t recordsInSessionStream(const NatsSessionSettings& settings, const SessionCode& code) {
    auto observer = NatsLink::connect(settings, NatsKey::generate(NatsKey::Kind::user), {}).link;
    if (!observer ||
        !observer->ensureStream(code.sessionName(), 0, NatsAdmission::forSessionKey(code.key)).empty())
        throw std::runtime_error("no observer of the session stream");
    const auto state = observer->streamState(5000);
    const std::uint64_t records = state ? state->records : 0;
    if (records == 0)
        observer->deleteStream(); // the observer's own, made in the place of the session's
    return records;
}

} // namespace host::natstest
