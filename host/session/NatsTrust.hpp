#pragma once

#include "host/session/NatsKey.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What a player's device needs to connect to a Playden NATS server: the players' account and
// its scoped signing key. With it a device signs itself a user token for a fresh key of its
// own; the server applies the scope's permission template, which lets a user publish only on
// subjects that end in its own public key. The signing key opens the server to whoever holds
// it, but cannot make a user speak as another: the server checks that a connection holds the
// private half of the key its token names.
struct NatsPlayerKey {
    std::string accountPublicKey;
    std::string signingSeed;

    // "ACCOUNT:SEED", the form of the setting and of PLAYDEN_NATS_KEY.
    std::string text() const { return accountPublicKey + ":" + signingSeed; }
    static std::optional<NatsPlayerKey> parse(const std::string& text);

    // A user token (a signed JWT) for the given user key, signed with the scoped key.
    std::string userToken(const NatsKey& user) const;
};

// The subjects sessions use: "pd.SESSION.USER" for messages kept in the session's stream,
// "pdp.SESSION.USER" for presence. The last token is the sender's public user key. Each
// session has a stream of its own, "PD_SESSION", so that no session's traffic (nor anyone
// else's) can push another session's records out.
inline constexpr const char* natsStreamPrefix = "PD_";
inline constexpr const char* natsMessagePrefix = "pd";
inline constexpr const char* natsPresencePrefix = "pdp";
// A device's inboxes (replies, deliveries of its consumers) sit under "_INBOX.USER.", which only
// that user may read on a server set up by NatsTrust.
inline constexpr const char* natsInboxRoot = "_INBOX";
std::string natsStreamName(const std::string& session);
// A session stream's bounds: records and bytes (a node short of disk gets a quarter or a
// sixteenth of it).
inline constexpr std::int64_t natsStreamMaxRecords = 100'000;
inline constexpr std::int64_t natsStreamMaxBytes = std::int64_t{64} << 20;
// A session stream's consumers at most: its devices' own, with room for ones a reconnect leaves
// behind until the server drops them.
inline constexpr std::int64_t natsStreamMaxConsumers = 16;
std::string natsInboxPrefix(const std::string& userPublicKey);

// One node of a server (or cluster) configuration on this machine.
struct NatsNodeConfig {
    std::string name; // unique within the cluster
    std::string host = "127.0.0.1";
    std::uint16_t port = 4222;
    std::string storeDirectory;      // JetStream files
    std::int64_t maxFileStore = 0;   // bytes JetStream may keep on disk; 0: the server decides
    std::uint16_t clusterPort = 0;   // 0: not clustered
    std::vector<std::string> routes; // "nats-route://host:port" of the other nodes
    std::string clusterName = "playden";
    std::uint16_t monitorPort = 0; // the HTTP monitoring endpoint; 0: none
};

// The node part of a configuration file (listen address, JetStream, cluster), without any
// trust: alone it makes an open server, like `nats-server -js`.
std::string natsNodeConfigText(const NatsNodeConfig& node);

// What the players' account may keep on the server, whoever holds the player key: enough for
// this many sessions at once (a stream each, of a session's size at most, with at most
// natsStreamMaxConsumers consumers each, and natsDevicesPerSession connections each). The account holds as
// many consumers as all its streams together may, so no stream's devices ever find the account's consumers
// used up by others. Past it new sessions are refused; running ones keep what they have.
struct NatsPlayerLimits {
    std::int64_t sessions = 256;
};
// Connections the players' account holds: this many devices for each session, and the guards'.
inline constexpr std::int64_t natsDevicesPerSession = 8;
inline constexpr std::int64_t natsGuardConnections = 16;

// The guard's own user in the players' account (see NatsApiGuard): its token (signed by the
// account itself, with no permission limits) and its key. It runs beside the server and holds
// no player key.
struct NatsGuardCredentials {
    std::string token;
    std::string seed;

    // Two lines: the token, then the seed.
    std::string text() const { return token + "\n" + seed + "\n"; }
    static std::optional<NatsGuardCredentials> parse(const std::string& text);
};
// Where a player's device sends its JetStream requests: "pdj.USER.<request>".
inline constexpr const char* natsGuardRoot = "pdj";

// The trust chain of a Playden NATS deployment: an operator, its system account and the
// players' account with one scoped signing key. Everything is generated; keep the result
// (the configuration text holds only public material, the player key is for the players).
class NatsTrust {
public:
    static NatsTrust generate(const NatsPlayerLimits& limits = {});

    NatsPlayerKey playerKey() const { return playerKey_; }
    // What the guard beside the server connects with (see NatsApiGuard).
    const NatsGuardCredentials& guardCredentials() const { return guard_; }
    // The full configuration file of one node: listen address, JetStream, cluster, and the
    // operator with both accounts preloaded (no account server needed).
    std::string serverConfig(const NatsNodeConfig& node) const;

private:
    NatsTrust() = default;
    std::string operatorToken_;
    std::string systemAccount_;
    std::string systemToken_;
    std::string playersAccount_;
    std::string playersToken_;
    NatsPlayerKey playerKey_;
    NatsGuardCredentials guard_;
};

// A signed JWT over the claims (a JSON object text), issued by the key; fills in "jti",
// "iat" and "iss".
std::string signNatsJwt(const std::string& claimsJson, const NatsKey& issuer);

} // namespace host
