#include "host/session/NatsApiGuard.hpp"

#include "host/log/Log.hpp"
#include "host/session/NatsAbandonedStreams.hpp"
#include "host/session/NatsAdmission.hpp"
#include "host/session/NatsLibrary.hpp"
#include "host/session/NatsNonceSigning.hpp"
#include "host/session/NatsRefusalLog.hpp"
#include "host/session/NatsTrust.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>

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
    // A device follows its stream with consumers the server pushes into its own inboxes, which
    // go a few seconds after their device (or, left unbound, by the guard's sweep). A consumer
    // that is pulled has no such end: none is made.
    if (isAbsent(config, "deliver_subject") || !config["deliver_subject"].is_string() ||
        !startsWith(config["deliver_subject"].get<std::string>(), natsInboxPrefix(user) + "."))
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
    if (parts.size() == 3 && parts[0] == "STREAM" && (parts[1] == "INFO" || parts[1] == "DELETE"))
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
    if (!sessionOfStream(stream))
        return refused("consumers follow session streams only");
    return judgeNatsStreamMember(user, stream, streamInfo, "only a session's members follow its stream");
}

NatsGuardVerdict judgeNatsStreamMember(const std::string& user, const std::string& stream,
                                       const std::string& streamInfo, const std::string& refusal) {
    const auto session = sessionOfStream(stream);
    if (!session)
        return refused("only session streams");
    const Json info = Json::parse(streamInfo, nullptr, false);
    if (info.is_discarded() || !info.is_object() || !info.contains("config") || !info["config"].is_object() ||
        !info["config"].contains("subjects") || !info["config"]["subjects"].is_array())
        return refused("the stream's information does not read");
    const std::string own = std::string(natsMessagePrefix) + "." + *session + "." + user;
    for (const auto& subject : info["config"]["subjects"])
        if (subject == own)
            return {true, {}};
    return refused(refusal);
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
    NatsGuardOptions options;
    NatsRefusalLog refusals{guardLog};
    NatsGuardQueue queue{options.bounds};
    std::vector<std::thread> workers;
    std::thread housekeeper;
    std::mutex stopMutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::atomic<std::uint64_t> shed{0}; // requests dropped over a bound, ever
};

namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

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
std::optional<std::string> admit(NatsApiGuard::Native& native, const std::string& user,
                                 const std::string& request, const std::string& body) {
    const std::string stream = request.substr(std::strlen(natsAdmitRequest));
    if (!sessionOfStream(stream) || stream.find_first_of(".*> ") != std::string::npos)
        return refuse(native, user, request, "only a session's stream takes members");
    const auto info = askServer(*native.nats, native.connection, "STREAM.INFO." + stream, "");
    if (!info)
        return std::nullopt;
    const auto verdict = judgeNatsAdmission(user, stream, *info, body);
    if (!verdict.allowed)
        return refuse(native, user, request, verdict.reason);
    if (verdict.update.empty())
        return info;
    return askServer(*native.nats, native.connection, "STREAM.UPDATE." + stream, verdict.update);
}

// Passes on a request the request's body allows only for a member of its stream: making a
// consumer (someone outside the session cannot take up the stream's consumers, which its
// devices need when they follow it again after a reconnect, or a consumer lost with a node),
// or deleting the stream when its session ends.
std::optional<std::string> forMembers(NatsApiGuard::Native& native, const std::string& user,
                                      const std::string& request, const std::string& body) {
    const std::string stream = tokens(request)[2];
    const auto info = askServer(*native.nats, native.connection, "STREAM.INFO." + stream, "");
    if (!info)
        return std::nullopt;
    // No such stream: the server's own answer says so.
    if (const Json read = Json::parse(*info, nullptr, false); read.is_object() && read.contains("error"))
        return info;
    const bool deleting = startsWith(request, "STREAM.DELETE.");
    const auto verdict = deleting ? judgeNatsStreamMember(user, stream, *info,
                                                          "only a session's members may delete its stream")
                                  : judgeNatsConsumerMember(user, stream, *info);
    if (!verdict.allowed)
        return refuse(native, user, request, verdict.reason);
    if (deleting)
        guardLog.info("deleting " + stream + ", whose session " + user.substr(0, 8) + " ended");
    return askServer(*native.nats, native.connection, request, body);
}

// One request, on a worker: judged, passed on or refused, and answered on the asker's inbox.
void answer(NatsApiGuard::Native& native, const NatsGuardQueue::Request& asked) {
    const auto& [user, request, reply, body] = asked;
    std::optional<std::string> text;
    if (startsWith(request, natsAdmitRequest)) {
        text = admit(native, user, request, body);
    } else if (const auto verdict = judgeNatsApiRequest(user, request, body); !verdict.allowed) {
        text = refuse(native, user, request, verdict.reason);
    } else if (startsWith(request, "CONSUMER.CREATE.") || startsWith(request, "STREAM.DELETE.")) {
        text = forMembers(native, user, request, body);
    } else {
        text = askServer(*native.nats, native.connection, request, body);
    }
    if (text)
        native.nats->natsConnection_Publish(native.connection, reply.c_str(), text->data(),
                                            static_cast<int>(text->size()));
}

const char* shedReason(NatsGuardQueue::Offer offer) {
    switch (offer) {
    case NatsGuardQueue::Offer::senderWaiting:
        return "too many of its requests wait";
    case NatsGuardQueue::Offer::senderRate:
        return "it asks more often than a device does";
    case NatsGuardQueue::Offer::full:
        return "the guard has as many requests waiting as it holds";
    default:
        return "the guard is stopping";
    }
}

// Whether an answer to `reply` goes to `user` alone, under its own inboxes.
bool answersGoTo(std::string_view reply, std::string_view user) {
    const std::string_view root = natsInboxRoot;
    return reply.size() >= root.size() + user.size() + 2 && reply.starts_with(root) &&
           reply[root.size()] == '.' && reply.substr(root.size() + 1, user.size()) == user &&
           reply[root.size() + 1 + user.size()] == '.';
}

// "pdj.USER.<request>": sorted into the queue at once, on the subscription's thread. Nothing
// here waits, and a request over its sender's bounds is dropped having cost no copy, so that
// the sorting keeps ahead of a flood and a flood costs no one else more than its turn.
void onRequest(natsConnection*, natsSubscription*, natsMsg* message, void* closure) {
    auto& native = *static_cast<NatsApiGuard::Native*>(closure);
    const NatsFunctions& nats = *native.nats;
    const std::string_view subject = nats.natsMsg_GetSubject(message);
    const char* replyText = nats.natsMsg_GetReply(message);
    const std::string_view reply = replyText ? replyText : "";
    const std::string_view body(nats.natsMsg_GetData(message),
                                static_cast<std::size_t>(nats.natsMsg_GetDataLength(message)));
    const std::size_t start = std::string_view(natsGuardRoot).size() + 1;
    const auto dot = subject.find('.', start);
    if (subject.size() < start || dot == std::string_view::npos)
        return nats.natsMsg_Destroy(message);
    const std::string_view user = subject.substr(start, dot - start);
    const std::string_view what = subject.substr(dot + 1);
    // Answers go to the asker alone: the guard is nobody's way into another device's inbox.
    if (!answersGoTo(reply, user)) {
        native.refusals.refuseWith(user, "reply", [&] {
            return "refused a request of " + std::string(user.substr(0, 8)) + " for " + std::string(what) +
                   ": its answer would go elsewhere";
        });
        return nats.natsMsg_Destroy(message);
    }
    const auto offer = native.queue.offer(user, what, reply, body, steadySeconds());
    if (offer != NatsGuardQueue::Offer::queued) {
        ++native.shed;
        native.refusals.refuseWith(user, "shed", [&] {
            return "shedding load: dropped " + std::string(what) + " of " + std::string(user.substr(0, 8)) +
                   ": " + shedReason(offer);
        });
    }
    nats.natsMsg_Destroy(message);
}

void work(NatsApiGuard::Native& native) {
    while (auto request = native.queue.take()) {
        answer(native, *request);
        native.queue.done(request->user);
    }
}

// Every session stream on the server, as the guard's look at abandoned ones needs it; nothing
// when the server did not answer.
std::optional<std::vector<NatsAbandonedStreams::Seen>> listStreams(NatsApiGuard::Native& native) {
    std::vector<NatsAbandonedStreams::Seen> seen;
    for (std::size_t offset = 0;;) {
        const auto text =
            askServer(*native.nats, native.connection, "STREAM.LIST", Json{{"offset", offset}}.dump());
        if (!text)
            return std::nullopt;
        const Json page = Json::parse(*text, nullptr, false);
        if (!page.is_object() || !page.contains("streams") || !page["streams"].is_array())
            return std::nullopt;
        for (const auto& stream : page["streams"]) {
            const std::string name = stream.value("/config/name"_json_pointer, std::string());
            if (!sessionOfStream(name))
                continue;
            const std::string created = stream.value("created", std::string());
            seen.push_back({name, static_cast<std::int64_t>(std::hash<std::string>{}(created)),
                            stream.value("/state/consumer_count"_json_pointer, std::uint64_t{0}),
                            stream.value("/state/last_seq"_json_pointer, std::uint64_t{0})});
        }
        offset += page["streams"].size();
        if (page["streams"].empty() || offset >= page.value("total", std::size_t{0}))
            return seen;
    }
}

// Deletes the stream's consumers that have delivered to nobody (or are pulled) for the bound (`unboundSince`:
// when each consumer was first seen so, by stream and name; what is not seen so any more is
// forgotten).
void deleteStaleConsumers(NatsApiGuard::Native& native, const std::string& stream,
                          std::map<std::string, double>& unboundSince, std::set<std::string>& seen,
                          double now) {
    const auto text = askServer(*native.nats, native.connection, "CONSUMER.LIST." + stream, "{\"offset\":0}");
    const Json page = Json::parse(text.value_or(""), nullptr, false);
    if (!page.is_object() || !page.contains("consumers") || !page["consumers"].is_array())
        return;
    for (const auto& consumer : page["consumers"]) {
        const std::string name = consumer.value("name", std::string());
        // A consumer that is pulled (made before the guard refused such ones) is bound to nobody.
        if (name.empty() || consumer.value("push_bound", false))
            continue;
        const std::string key = stream + "." + name;
        seen.insert(key);
        const double since = unboundSince.try_emplace(key, now).first->second;
        if (now - since < native.options.staleConsumerSeconds)
            continue;
        guardLog.info("deleting consumer " + name + " of " + stream + ": it delivered to nobody for " +
                      std::to_string(static_cast<int>(native.options.staleConsumerSeconds)) + " s");
        askServer(*native.nats, native.connection, "CONSUMER.DELETE." + stream + "." + name, "");
    }
}

// Beside the workers: the refusal counts told once a second, streams nobody follows deleted, and
// consumers that deliver to nobody.
void keepHouse(NatsApiGuard::Native& native) {
    NatsAbandonedStreams abandoned(native.options.abandonedStreamSeconds);
    std::map<std::string, double> unboundSince;
    const double lookEvery = std::clamp(
        std::min(native.options.abandonedStreamSeconds, native.options.staleConsumerSeconds) / 6, 0.2, 10.0);
    double nextLook = 0;
    std::unique_lock lock(native.stopMutex);
    while (!native.stopped.wait_for(lock, std::chrono::milliseconds(200), [&] { return native.stopping; })) {
        lock.unlock();
        native.refusals.flush();
        if (const double now = steadySeconds(); now >= nextLook) {
            nextLook = now + lookEvery;
            if (const auto streams = listStreams(native)) {
                for (const auto& name : abandoned.look(*streams, now)) {
                    guardLog.info("deleting " + name + ": no device has followed it for " +
                                  std::to_string(static_cast<int>(native.options.abandonedStreamSeconds)) +
                                  " s");
                    askServer(*native.nats, native.connection, "STREAM.DELETE." + name, "");
                }
                std::set<std::string> seen;
                for (const auto& stream : *streams)
                    if (stream.consumers > 0)
                        deleteStaleConsumers(native, stream.name, unboundSince, seen, now);
                std::erase_if(unboundSince, [&](const auto& entry) { return !seen.contains(entry.first); });
            }
        }
        lock.lock();
    }
}

} // namespace

std::unique_ptr<NatsApiGuard> NatsApiGuard::start(const std::vector<std::string>& servers,
                                                  const NatsGuardCredentials& credentials, std::string& error,
                                                  const NatsGuardOptions& options) {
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
    guard->native_ = std::make_unique<Native>(loaded, nullptr, nullptr, credentials, *key, options);
    Native& native = *guard->native_;
    const natsStatus status = connectWithSendableSignature(nats, [&] {
        natsOptions* natsOptions = nullptr;
        if (nats.natsOptions_Create(&natsOptions) != NATS_OK)
            return NATS_NO_MEMORY;
        std::vector<const char*> urls;
        for (const auto& url : servers)
            urls.push_back(url.c_str());
        nats.natsOptions_SetServers(natsOptions, urls.data(), static_cast<int>(urls.size()));
        nats.natsOptions_SetName(natsOptions, "playden-guard");
        // A guard outlives any node's restart: it keeps trying.
        nats.natsOptions_SetMaxReconnect(natsOptions, -1);
        nats.natsOptions_SetReconnectWait(natsOptions, 250);
        nats.natsOptions_SetUserCredentialsCallbacks(natsOptions, giveToken, &native, signNonce, &native);
        const natsStatus attempt = nats.natsConnection_Connect(&native.connection, natsOptions);
        nats.natsOptions_Destroy(natsOptions);
        return attempt;
    });
    if (status != NATS_OK) {
        native.connection = nullptr;
        error = std::string("cannot connect: ") + nats.natsStatus_GetText(status);
        return nullptr;
    }
    for (int i = 0; i < std::max(1, options.workers); ++i)
        native.workers.emplace_back([&native] { work(native); });
    native.housekeeper = std::thread([&native] { keepHouse(native); });
    const std::string subject = std::string(natsGuardRoot) + ".*.>";
    if (nats.natsConnection_QueueSubscribe(&native.requests, native.connection, subject.c_str(),
                                           "playden-guard", onRequest, &native) != NATS_OK) {
        error = "cannot take the players' requests";
        return nullptr;
    }
    // Sorting a request takes microseconds, so the client's backlog stays short; what would
    // still overflow it is dropped and counted by the queue's bounds, not by the client.
    nats.natsSubscription_SetPendingLimits(native.requests, 1'000'000, 256 << 20);
    nats.natsConnection_FlushTimeout(native.connection, 5000);
    return guard;
}

NatsApiGuard::~NatsApiGuard() {
    if (!native_)
        return;
    const NatsFunctions& nats = *native_->nats;
    // Closed between two requests: libnats loses the buffer of a large message it is halfway
    // through reading when its connection closes. The server answers the flush after what it
    // sent before the request to unsubscribe.
    if (native_->requests) {
        nats.natsSubscription_Unsubscribe(native_->requests);
        if (nats.natsConnection_Status(native_->connection) == NATS_CONN_STATUS_CONNECTED)
            nats.natsConnection_FlushTimeout(native_->connection, 2000);
    }
    {
        std::lock_guard lock(native_->stopMutex);
        native_->stopping = true;
    }
    native_->stopped.notify_all();
    native_->queue.stop();
    for (auto& worker : native_->workers)
        worker.join();
    if (native_->housekeeper.joinable())
        native_->housekeeper.join();
    if (native_->connection)
        nats.natsConnection_Close(native_->connection);
    if (native_->requests)
        nats.natsSubscription_Destroy(native_->requests);
    if (native_->connection)
        nats.natsConnection_Destroy(native_->connection);
}

} // namespace host
