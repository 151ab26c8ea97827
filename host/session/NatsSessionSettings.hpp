#pragma once

#include "host/session/NatsTrust.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Where group sessions meet and with what credentials.
struct NatsSessionSettings {
    // "nats://host:port" of one server, or of several nodes of a cluster (the client moves to
    // another when one fails).
    std::vector<std::string> servers;
    // Whether to try the servers in a random order (spreads players over a cluster); tests
    // turn it off to put each device on a node of their choice.
    bool randomizeServers = true;
    // The players' key of a server that checks senders (see NatsTrust). Without one the
    // client connects with no credentials, as to a plain `nats-server -js`: sessions still
    // seal their messages, but the server no longer guarantees who sent one.
    std::optional<NatsPlayerKey> playerKey;
    // Copies of the session stream: 0 picks three on a cluster and one on a single server.
    int streamReplicas = 0;
    // Presence: a heartbeat this often; a participant silent for `presenceTimeout` has left.
    double heartbeatInterval = 1.0;
    double presenceTimeout = 5.0;
    // How long the session stream may hold records this device has not received, none of them
    // arriving, before the session ends (its consumer could not be made again). Long enough for
    // a cluster to elect a new stream leader and the client to follow on again.
    double arrivalTimeout = 20.0;
    // A secret of this installation: with it, a device joining the same session again speaks
    // under the same key, so the others know it is back (its seat, its earlier messages).
    // Without it every join is a newcomer.
    std::optional<std::array<std::uint8_t, 32>> deviceSecret;
    // A folder of this installation where a device keeps, per session, the last number it used
    // (empty: nowhere). A device back in a session then knows when the server lost records of
    // its own, and never numbers below what the others may have taken from it.
    std::string stateFolder;
    // The NATS client library to load when a session first connects (a file name such as
    // "libnats.so.3.4"); empty: the one the program was built with.
    std::string clientLibrary;

    // From the settings' texts, overridden by PLAYDEN_NATS_URL (comma-separated URLs) and
    // PLAYDEN_NATS_KEY when set. Empty URL texts mean nats://127.0.0.1:4222. A key that does
    // not read is reported in `error`.
    struct Loaded;
    static Loaded load(const std::string& urlSetting, const std::string& keySetting);
};

struct NatsSessionSettings::Loaded {
    NatsSessionSettings settings;
    std::string error;
};

} // namespace host
