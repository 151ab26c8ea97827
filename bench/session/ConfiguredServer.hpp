#pragma once

// A single server set up as playden-nats-setup sets one up (its guard beside it), for the
// session benchmarks, and the settings of a device that plays on it.

#include "host/session/NatsServerProcess.hpp"
#include "host/session/NatsSessionSettings.hpp"
#include "host/session/NatsTrust.hpp"

#include <memory>

namespace bench {

struct ConfiguredServer {
    host::NatsTrust trust = host::NatsTrust::generate();
    std::unique_ptr<host::NatsServerProcess> server = host::NatsServerProcess::startSingle(trust);

    host::NatsSessionSettings deviceSettings() const {
        host::NatsSessionSettings settings;
        settings.servers = {server->url()};
        settings.playerKey = trust.playerKey();
        settings.randomizeServers = false;
        return settings;
    }
};

} // namespace bench
