#include "host/session/NatsApiGuard.hpp"

#include "host/log/Log.hpp"
#include "host/session/NatsAdmission.hpp"
#include "host/session/NatsLibrary.hpp"
#include "host/session/NatsNonceSigning.hpp"
#include "host/session/NatsRefusalLog.hpp"
#include "host/session/NatsTrust.hpp"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstring>

namespace host {
namespace {

using Json = nlohmann::json;

const Logger guardLog("com.playden.guard", "nats");

constexpr const char* jetStreamApi = "$JS.API.";
// As long as a device waits for an answer.
constexpr int requestMilliseconds = 5000;

bool startsWith(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0;
}

std::vector<std::string> tokens(const std::string& subject) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto dot = subject.find('.', start);
        out.push_back(subject.substr(start, dot - start));
        if (dot == std::string::npos)
            return out;
        start = dot + 1;
    }
}

// The session a stream name stands for, when it is a session stream's.
std::optional<std::string> sessionOfStream(const std::string& stream) {
    const std::string prefix = natsStreamPrefix;
    if (!startsWith(stream, prefix) || stream.size() == prefix.size())
        return std::nullopt;
    return stream.substr(prefix.size());
}

bool isFalse(const Json& config, const char* key) {
    return !config.contains(key) || config[key] == false;
}
bool isAbsent(const Json& config, const char* key) {
    return !config.contains(key) || config[key].is_null() ||
           (config[key].is_array() && config[key].empty()) ||
           (config[key].is_string() && config[key].get<std::string>().empty());
}
bool inRange(const Json& config, const char* key, std::int64_t most) {
    return config.contains(key) && config[key].is_number_integer() && config[key].get<std::int64_t>() > 0 &&
           config[key].get<std::int64_t>() <= most;
}

NatsGuardVerdict refused(std::string reason) {
    return {false, std::move(reason)};
}

// The stream's rules apart from what it captures: the session's records kept as the devices
// keep them, and a bound on its consumers (the players' account holds as many as all its streams
// together may, see NatsPlayerLimits).
bool keepsEveryRecord(const std::string& stream, const Json& config) {
    return config.value("name", "") == stream && isAbsent(config, "mirror") && isAbsent(config, "sources") &&
           isAbsent(config, "republish") && isFalse(config, "sealed") &&
           config.value("discard", "old") == "new" && config.value("deny_delete", false) &&
           config.value("deny_purge", false) && isFalse(config, "allow_rollup_hdrs") &&
           isFalse(config, "no_ack") && config.value("storage", "file") == "file" &&
           inRange(config, "max_msgs", natsStreamMaxRecords) &&
           inRange(config, "max_bytes", natsStreamMaxBytes) &&
           inRange(config, "max_consumers", natsStreamMaxConsumers);
}

// Made by its first member: it captures that member's own subject alone, and its description
// names the session's admission key, with which the others are added (see NatsAdmission).
NatsGuardVerdict judgeStreamCreate(const std::string& user, const std::string& stream, const Json& config) {
    const auto session = sessionOfStream(stream);
    if (!session)
        return refused("only a session's stream may be made");
    const std::string own = std::string(natsMessagePrefix) + "." + *session + "." + user;
    const bool ownSubject = config.contains("subjects") && config["subjects"].is_array() &&
                            config["subjects"].size() == 1 && config["subjects"][0] == own;
    if (!ownSubject)
        return refused("a session's stream is made with its maker's own subject alone");
    if (!config.contains("description") || !config["description"].is_string() ||
        !natsAdmissionKeyOf(config["description"].get<std::string>()))
        return refused("a session's stream names the key that admits its members");
    if (!keepsEveryRecord(stream, config))
        return refused("a session's stream keeps every record");
    return {true, {}};
}

NatsGuardVerdict judgeConsumerCreate(const std::string& user, const std::vector<std::string>& parts,
                                     const Json& body) {
    // CONSUMER.CREATE.<stream>[.<name>[.<filter>...]]
    const auto session = sessionOfStream(parts[2]);
    if (!session)
        return refused("consumers follow session streams only");
    if (body.value("stream_name", "") != parts[2] || !body.contains("config") || !body["config"].is_object())
        return refused("a consumer's request names its stream");
    const Json& config = body["config"];
    if (!isAbsent(config, "durable_name"))
        return refused("a player's consumers go with their subscription");
    if (!isAbsent(config, "deliver_subject") &&
        !(config["deliver_subject"].is_string() &&
          startsWith(config["deliver_subject"].get<std::string>(), natsInboxPrefix(user) + ".")))
        return refused("a consumer delivers only into its own device's inboxes");
    if (!isAbsent(config, "deliver_group"))
        return refused("a consumer delivers only into its own device's inboxes");
    const std::string sessionSubjects = std::string(natsMessagePrefix) + "." + *session + ".";
    if (!isAbsent(config, "filter_subject") &&
        !(config["filter_subject"].is_string() &&
          startsWith(config["filter_subject"].get<std::string>(), sessionSubjects)))
        return refused("a consumer follows its session's subjects");
    return {true, {}};
}

} // namespace

std::string natsGuardPrefix(const std::string& userPublicKey) {
    return std::string(natsGuardRoot) + "." + userPublicKey;
}

NatsGuardVerdict judgeNatsApiRequest(const std::string& user, const std::string& request,
                                     const std::string& body) {
    const auto parts = tokens(request);
    if (request == "INFO")
        return {true, {}};
    if (parts.size() == 3 && parts[0] == "STREAM" && parts[1] == "INFO")
        return sessionOfStream(parts[2]) ? NatsGuardVerdict{true, {}} : refused("only session streams");
    const Json json = Json::parse(body.empty() ? "{}" : body, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return refused("the request does not read");
    if (parts.size() == 3 && parts[0] == "STREAM" && parts[1] == "CREATE")
        return judgeStreamCreate(user, parts[2], json);
    if (parts.size() >= 3 && parts[0] == "CONSUMER" && parts[1] == "CREATE")
        return judgeConsumerCreate(user, parts, json);
    return refused("players may not make that request");
}

NatsGuardVerdict judgeNatsConsumerMember(const std::string& user, const std::string& stream,
                                         const std::string& streamInfo) {
    const auto session = sessionOfStream(stream);
    if (!session)
        return refused("consumers follow session streams only");
    const Json info = Json::parse(streamInfo, nullptr, false);
    if (info.is_discarded() || !info.is_object() || !info.contains("config") || !info["config"].is_object() ||
        !info["config"].contains("subjects") || !info["config"]["subjects"].is_array())
        return refused("the stream's information does not read");
    const std::string own = std::string(natsMessagePrefix) + "." + *session + "." + user;
    for (const auto& subject : info["config"]["subjects"])
        if (subject == own)
            return {true, {}};
    return refused("only a session's members follow its stream");
}

NatsAdmissionVerdict judgeNatsAdmission(const std::string& user, const std::string& stream,
                                        const std::string& streamInfo, const std::string& body) {
    NatsAdmissionVerdict verdict;
    const auto session = sessionOfStream(stream);
    if (!session) {
        verdict.reason = "only a session's stream takes members";
        return verdict;
    }
    const Json info = Json::parse(streamInfo, nullptr, false);
    if (info.is_discarded() || !info.is_object() || !info.contains("config") || !info["config"].is_object()) {
        verdict.reason = "the stream's information does not read";
        return verdict;
    }
    Json config = info["config"];
    const auto key = natsAdmissionKeyOf(config.value("description", ""));
    if (!key || !config.contains("subjects") || !config["subjects"].is_array()) {
        verdict.reason = "the stream admits nobody";
        return verdict;
    }
    if (!natsAdmissionChecks(*key, stream, user, body)) {
        verdict.reason = "the admission is not signed with the session's key";
        return verdict;
    }
    verdict.allowed = true;
    const std::string own = std::string(natsMessagePrefix) + "." + *session + "." + user;
    Json& subjects = config["subjects"];
    for (const auto& subject : subjects)
        if (subject == own)
            return verdict; // a member already
    if (subjects.size() >= natsStreamMaxMembers) {
        verdict.allowed = false;
        verdict.reason = "the session has as many members as it may";
        return verdict;
    }
    subjects.push_back(own);
    verdict.update = config.dump();
    return verdict;
}

std::optional<NatsGuardCredentials> NatsGuardCredentials::parse(const std::string& text) {
    const auto newline = text.find('\n');
    if (newline == std::string::npos)
        return std::nullopt;
    NatsGuardCredentials credentials{text.substr(0, newline), text.substr(newline + 1)};
    while (!credentials.seed.empty() && std::isspace(static_cast<unsigned char>(credentials.seed.back())))
        credentials.seed.pop_back();
    const auto key = NatsKey::fromSeed(credentials.seed);
    if (credentials.token.empty() || !key || key->kind() != NatsKey::Kind::user)
        return std::nullopt;
    return credentials;
}

struct NatsApiGuard::Native {
    const NatsFunctions* nats = nullptr;
    natsConnection* connection = nullptr;
    natsSubscription* requests = nullptr;
    NatsGuardCredentials credentials;
    NatsKey key;
    NatsRefusalLog refusals{guardLog};
};

namespace {

natsStatus giveToken(char** jwt, char** customError, void* closure) {
    (void)customError;
    *jwt = strdup(static_cast<NatsApiGuard::Native*>(closure)->credentials.token.c_str());
    return *jwt ? NATS_OK : NATS_NO_MEMORY;
}

natsStatus signNonce(char** customError, unsigned char** signature, int* length, const char* nonce,
                     void* closure) {
    return signNatsNonce(static_cast<NatsApiGuard::Native*>(closure)->key, nonce, signature, length,
                         customError);
}

std::string refusalAnswer(const std::string& reason) {
    return Json{{"error", {{"code", 403}, {"err_code", 10000}, {"description", reason}}}}.dump();
}

// The JetStream API's answer to a request asked as the guard; nothing when none came in time.
// Asked as the guard and the answer handed on: a request passed on with the device's own reply
// subject goes unanswered on a cluster.
std::optional<std::string> askServer(const NatsFunctions& nats, natsConnection* connection,
                                     const std::string& request, const std::string& body) {
    natsMsg* answer = nullptr;
    if (nats.natsConnection_Request(&answer, connection, (jetStreamApi + request).c_str(), body.data(),
                                    static_cast<int>(body.size()), requestMilliseconds) != NATS_OK)
        return std::nullopt;
    const char* data = nats.natsMsg_GetData(answer);
    std::string text =
        data ? std::string(data, static_cast<std::size_t>(nats.natsMsg_GetDataLength(answer))) : "";
    nats.natsMsg_Destroy(answer);
    return text;
}

std::optional<std::string> refuse(NatsApiGuard::Native& native, const std::string& user,
                                  const std::string& request, const std::string& reason) {
    native.refusals.refuse(user, "request",
                           "refused " + request + " of " + user.substr(0, 8) + ": " + reason);
    return refusalAnswer(reason);
}

// Adds the asker's subject to the stream's when the asker signed with the session's admission
// key. Two guards adding members at once may each write the subjects they read, so one member
// can drop out again; its device then asks again (see NatsLink::publishStored).
std::optional<std::string> admit(NatsApiGuard::Native& native, natsConnection* connection,
                                 const std::string& user, const std::string& request,
                                 const std::string& body) {
    const std::string stream = request.substr(std::strlen(natsAdmitRequest));
    if (!sessionOfStream(stream) || stream.find_first_of(".*> ") != std::string::npos)
        return refuse(native, user, request, "only a session's stream takes members");
    const auto info = askServer(*native.nats, connection, "STREAM.INFO." + stream, "");
    if (!info)
        return std::nullopt;
    const auto verdict = judgeNatsAdmission(user, stream, *info, body);
    if (!verdict.allowed)
        return refuse(native, user, request, verdict.reason);
    if (verdict.update.empty())
        return info;
    return askServer(*native.nats, connection, "STREAM.UPDATE." + stream, verdict.update);
}

// Makes a consumer the request's body allows only for a member of its stream: someone outside
// the session cannot take up the stream's consumers, which its devices need when they follow it
// again (after a reconnect, or a consumer lost with a node).
std::optional<std::string> createConsumer(NatsApiGuard::Native& native, natsConnection* connection,
                                          const std::string& user, const std::string& request,
                                          const std::string& body) {
    const std::string stream = tokens(request)[2];
    const auto info = askServer(*native.nats, connection, "STREAM.INFO." + stream, "");
    if (!info)
        return std::nullopt;
    // No such stream: the server's own answer says so.
    if (const Json read = Json::parse(*info, nullptr, false); read.is_object() && read.contains("error"))
        return info;
    if (const auto verdict = judgeNatsConsumerMember(user, stream, *info); !verdict.allowed)
        return refuse(native, user, request, verdict.reason);
    return askServer(*native.nats, connection, request, body);
}

// "pdj.USER.<request>", answered on the asker's own inbox.
void onRequest(natsConnection* connection, natsSubscription*, natsMsg* message, void* closure) {
    auto& native = *static_cast<NatsApiGuard::Native*>(closure);
    const NatsFunctions& nats = *native.nats;
    const std::string subject = nats.natsMsg_GetSubject(message);
    const char* replyText = nats.natsMsg_GetReply(message);
    const std::string reply = replyText ? replyText : "";
    const std::string body(nats.natsMsg_GetData(message),
                           static_cast<std::size_t>(nats.natsMsg_GetDataLength(message)));
    nats.natsMsg_Destroy(message);
    const std::string root = std::string(natsGuardRoot) + ".";
    const auto dot = subject.find('.', root.size());
    if (dot == std::string::npos)
        return;
    const std::string user = subject.substr(root.size(), dot - root.size());
    const std::string request = subject.substr(dot + 1);
    // Answers go to the asker alone: the guard is nobody's way into another device's inbox.
    if (!startsWith(reply, natsInboxPrefix(user) + "."))
        return native.refusals.refuse(user, "reply",
                                      "refused a request of " + user.substr(0, 8) + " for " + request +
                                          ": its answer would go elsewhere");
    std::optional<std::string> answer;
    if (startsWith(request, natsAdmitRequest)) {
        answer = admit(native, connection, user, request, body);
    } else if (const auto verdict = judgeNatsApiRequest(user, request, body); !verdict.allowed) {
        answer = refuse(native, user, request, verdict.reason);
    } else if (startsWith(request, "CONSUMER.CREATE.")) {
        answer = createConsumer(native, connection, user, request, body);
    } else {
        answer = askServer(nats, connection, request, body);
    }
    if (answer)
        nats.natsConnection_Publish(connection, reply.c_str(), answer->data(),
                                    static_cast<int>(answer->size()));
}

} // namespace

std::unique_ptr<NatsApiGuard> NatsApiGuard::start(const std::vector<std::string>& servers,
                                                  const NatsGuardCredentials& credentials,
                                                  std::string& error) {
    const auto key = NatsKey::fromSeed(credentials.seed);
    if (!key) {
        error = "the guard's key does not read";
        return nullptr;
    }
    std::string missing;
    const NatsFunctions* loaded = loadNats("", &missing);
    if (!loaded) {
        error = "the NATS client library is missing (" + missing + ")";
        return nullptr;
    }
    const NatsFunctions& nats = *loaded;
    std::unique_ptr<NatsApiGuard> guard(new NatsApiGuard());
    guard->native_ = std::unique_ptr<Native>(new Native{loaded, nullptr, nullptr, credentials, *key});
    Native& native = *guard->native_;
    const natsStatus status = connectWithSendableSignature(nats, [&] {
        natsOptions* options = nullptr;
        if (nats.natsOptions_Create(&options) != NATS_OK)
            return NATS_NO_MEMORY;
        std::vector<const char*> urls;
        for (const auto& url : servers)
            urls.push_back(url.c_str());
        nats.natsOptions_SetServers(options, urls.data(), static_cast<int>(urls.size()));
        nats.natsOptions_SetName(options, "playden-guard");
        // A guard outlives any node's restart: it keeps trying.
        nats.natsOptions_SetMaxReconnect(options, -1);
        nats.natsOptions_SetReconnectWait(options, 250);
        nats.natsOptions_SetUserCredentialsCallbacks(options, giveToken, &native, signNonce, &native);
        const natsStatus attempt = nats.natsConnection_Connect(&native.connection, options);
        nats.natsOptions_Destroy(options);
        return attempt;
    });
    if (status != NATS_OK) {
        native.connection = nullptr;
        error = std::string("cannot connect: ") + nats.natsStatus_GetText(status);
        return nullptr;
    }
    const std::string subject = std::string(natsGuardRoot) + ".*.>";
    if (nats.natsConnection_QueueSubscribe(&native.requests, native.connection, subject.c_str(),
                                           "playden-guard", onRequest, &native) != NATS_OK) {
        error = "cannot take the players' requests";
        return nullptr;
    }
    nats.natsConnection_FlushTimeout(native.connection, 5000);
    return guard;
}

NatsApiGuard::~NatsApiGuard() {
    if (!native_)
        return;
    const NatsFunctions& nats = *native_->nats;
    if (native_->requests)
        nats.natsSubscription_Unsubscribe(native_->requests);
    if (native_->connection)
        nats.natsConnection_Close(native_->connection);
    if (native_->requests)
        nats.natsSubscription_Destroy(native_->requests);
    if (native_->connection)
        nats.natsConnection_Destroy(native_->connection);
}

} // namespace host
