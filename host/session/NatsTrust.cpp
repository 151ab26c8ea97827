#include "host/session/NatsTrust.hpp"

#include "host/crypto/Sha256.hpp"

#include <nlohmann/json.hpp>

#include <chrono>

namespace host {
namespace {

using Json = nlohmann::json;

Json unlimitedAccountLimits(bool jetStream) {
    Json limits = {{"subs", -1},    {"data", -1},        {"payload", -1}, {"imports", -1},
                   {"exports", -1}, {"wildcards", true}, {"conn", -1},    {"leaf", -1}};
    if (jetStream) {
        limits["mem_storage"] = -1;
        limits["disk_storage"] = -1;
        limits["streams"] = -1;
        limits["consumer"] = -1;
    }
    return limits;
}

// What every player may do, and no more. Publishing: its own message and presence subjects
// (the template puts the user's public key in), its JetStream requests through the guard under
// its own key (see NatsApiGuard), "$JS.API.INFO", and flow control. No JetStream request of its
// own beyond that: the server cannot look into a request's body, which says what a stream
// captures and where a consumer delivers. Subscribing: presence of any session (sealed and
// signed) and its own inboxes, under a prefix that names its key.
Json playerTemplate() {
    const Json publish = Json::array({
        std::string(natsMessagePrefix) + ".*.{{subject()}}",
        std::string(natsPresencePrefix) + ".*.{{subject()}}",
        std::string(natsGuardRoot) + ".{{subject()}}.>",
        "$JS.API.INFO",
        "$JS.FC.*.>",
    });
    const Json subscribe = Json::array(
        {std::string(natsPresencePrefix) + ".*.*", std::string(natsInboxRoot) + ".{{subject()}}.>"});
    return {{"pub", {{"allow", publish}}},
            {"sub", {{"allow", subscribe}}},
            {"subs", -1},
            {"data", -1},
            {"payload", -1}};
}

// What the players' account may keep: streams and consumers for a number of sessions at once,
// each stream bounded in bytes (the guard makes every stream with a session's bound at most,
// and the account requires a bound), which bounds the bytes in all. The account itself holds no
// bound on a stream's bytes: this server measures such a bound against all the account's
// streams together, so one stream filled to it would refuse every other session's records. The
// guard makes every stream with a bound on its consumers, and the account's bound is their sum:
// whoever fills streams of their own with consumers or bytes leaves every other stream its room.
// The account reserves no disk of its own: a node offers JetStream three quarters of its free disk
// unless told otherwise, and an account whose reservation does not fit gets no JetStream at
// all, so a server on a smaller disk would hold no session. A node short of room refuses new
// streams instead (the devices offer smaller ones first) while running ones keep theirs.
Json playersLimits(const NatsPlayerLimits& limits) {
    Json json = unlimitedAccountLimits(false);
    json["mem_storage"] = 0;
    json["disk_storage"] = -1;
    // Keys are minted freely with the player key: connections are bounded, so that whoever
    // mints them cannot flood the guard from without end of keys (each key's requests are bounded
    // by the guard itself).
    json["conn"] = limits.sessions * natsDevicesPerSession + natsGuardConnections;
    json["streams"] = limits.sessions;
    json["consumer"] = limits.sessions * natsStreamMaxConsumers;
    json["max_bytes_required"] = true;
    return json;
}

std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

std::string natsStreamName(const std::string& session) {
    return natsStreamPrefix + session;
}
std::string natsInboxPrefix(const std::string& userPublicKey) {
    return std::string(natsInboxRoot) + "." + userPublicKey;
}

std::string signNatsJwt(const std::string& claimsJson, const NatsKey& issuer) {
    Json claims = Json::parse(claimsJson);
    claims["iat"] = nowSeconds();
    claims["iss"] = issuer.publicKey();
    claims["jti"] = "";
    const auto digest = Sha256::hash(claims.dump());
    claims["jti"] = base32Encode(digest);
    const std::string header = R"({"typ":"JWT","alg":"ed25519-nkey"})";
    const std::string body = claims.dump();
    const std::string signingInput =
        base64UrlEncode(std::span(reinterpret_cast<const std::uint8_t*>(header.data()), header.size())) +
        "." + base64UrlEncode(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
    const auto signature = issuer.sign(
        std::span(reinterpret_cast<const std::uint8_t*>(signingInput.data()), signingInput.size()));
    return signingInput + "." + base64UrlEncode(signature);
}

std::optional<NatsPlayerKey> NatsPlayerKey::parse(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    NatsPlayerKey key{text.substr(0, colon), text.substr(colon + 1)};
    const auto signer = NatsKey::fromSeed(key.signingSeed);
    if (!signer || signer->kind() != NatsKey::Kind::account)
        return std::nullopt;
    if (key.accountPublicKey.size() != 56 || key.accountPublicKey[0] != 'A' ||
        !base32Decode(key.accountPublicKey))
        return std::nullopt;
    return key;
}

std::string NatsPlayerKey::userToken(const NatsKey& user) const {
    const auto signer = NatsKey::fromSeed(signingSeed);
    if (!signer)
        throw std::invalid_argument("the player key does not hold a signing key");
    const Json claims = {
        {"sub", user.publicKey()},
        {"name", "player"},
        {"nats", {{"issuer_account", accountPublicKey}, {"type", "user"}, {"version", 2}}},
    };
    return signNatsJwt(claims.dump(), *signer);
}

NatsTrust NatsTrust::generate(const NatsPlayerLimits& limits) {
    NatsTrust trust;
    const auto operatorKey = NatsKey::generate(NatsKey::Kind::operatorKey);
    const auto system = NatsKey::generate(NatsKey::Kind::account);
    const auto players = NatsKey::generate(NatsKey::Kind::account);
    const auto signer = NatsKey::generate(NatsKey::Kind::account);
    trust.systemAccount_ = system.publicKey();
    trust.playersAccount_ = players.publicKey();

    const Json operatorClaims = {
        {"sub", operatorKey.publicKey()},
        {"name", "playden"},
        {"nats", {{"type", "operator"}, {"version", 2}, {"system_account", trust.systemAccount_}}},
    };
    trust.operatorToken_ = signNatsJwt(operatorClaims.dump(), operatorKey);

    const Json systemClaims = {
        {"sub", trust.systemAccount_},
        {"name", "SYS"},
        {"nats", {{"type", "account"}, {"version", 2}, {"limits", unlimitedAccountLimits(false)}}},
    };
    trust.systemToken_ = signNatsJwt(systemClaims.dump(), operatorKey);

    const Json scope = {{"kind", "user_scope"},
                        {"key", signer.publicKey()},
                        {"role", "player"},
                        {"template", playerTemplate()}};
    const Json playersClaims = {
        {"sub", trust.playersAccount_},
        {"name", "players"},
        {"nats",
         {{"type", "account"},
          {"version", 2},
          {"limits", playersLimits(limits)},
          {"signing_keys", Json::array({scope})}}},
    };
    trust.playersToken_ = signNatsJwt(playersClaims.dump(), operatorKey);
    trust.playerKey_ = NatsPlayerKey{trust.playersAccount_, signer.seed()};

    // The guard: a user of the players' account issued by the account itself, with no
    // permission limits.
    const auto guard = NatsKey::generate(NatsKey::Kind::user);
    const Json guardClaims = {
        {"sub", guard.publicKey()},
        {"name", "guard"},
        {"nats", {{"type", "user"}, {"version", 2}, {"subs", -1}, {"data", -1}, {"payload", -1}}},
    };
    trust.guard_ = NatsGuardCredentials{signNatsJwt(guardClaims.dump(), players), guard.seed()};
    return trust;
}

std::string natsNodeConfigText(const NatsNodeConfig& node) {
    std::string config;
    config += "server_name: " + Json(node.name).dump() + "\n";
    config += "listen: " + Json(node.host + ":" + std::to_string(node.port)).dump() + "\n";
    config += "jetstream {\n  store_dir: " + Json(node.storeDirectory).dump() + "\n";
    if (node.maxFileStore > 0)
        config += "  max_file_store: " + std::to_string(node.maxFileStore) + "\n";
    config += "}\n";
    if (node.clusterPort != 0) {
        config += "cluster {\n  name: " + Json(node.clusterName).dump() + "\n";
        config += "  listen: " + Json(node.host + ":" + std::to_string(node.clusterPort)).dump() +
                  "\n  routes: [\n";
        for (const auto& route : node.routes)
            config += "    " + Json(route).dump() + "\n";
        config += "  ]\n}\n";
    }
    if (node.monitorPort != 0)
        config += "http: " + Json(node.host + ":" + std::to_string(node.monitorPort)).dump() + "\n";
    return config;
}

std::string NatsTrust::serverConfig(const NatsNodeConfig& node) const {
    std::string config = natsNodeConfigText(node);
    config += "operator: " + operatorToken_ + "\n";
    config += "system_account: " + systemAccount_ + "\n";
    config += "resolver: MEMORY\n";
    config += "resolver_preload: {\n";
    config += "  " + systemAccount_ + ": " + systemToken_ + "\n";
    config += "  " + playersAccount_ + ": " + playersToken_ + "\n";
    config += "}\n";
    return config;
}

} // namespace host
