#include "host/session/NatsLink.hpp"

#include "host/session/NatsApiGuard.hpp"
#include "host/session/NatsLibrary.hpp"
#include "host/session/NatsNonceSigning.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/NatsTrust.hpp"

#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace host {
namespace {

constexpr int64_t nanosecondsPerSecond = 1'000'000'000;
constexpr int jsStreamNotFound = 10059;
constexpr int jsStreamNameInUse = 10058;
constexpr int jsStorageResourcesExceeded = 10047;

std::string statusText(const NatsFunctions& nats, natsStatus status,
                       jsErrCode code = static_cast<jsErrCode>(0)) {
    std::string text = nats.natsStatus_GetText(status);
    if (code != 0)
        text += " (JetStream error " + std::to_string(static_cast<int>(code)) + ")";
    return text;
}

// Through a guard, a JetStream request nobody answers means no guard runs beside the server
// (the client library tells it as JetStream not enabled, error 10076).
std::string requestError(const NatsFunctions& nats, natsStatus status, jsErrCode code, bool guarded) {
    if (guarded && (status == NATS_NO_RESPONDERS || code == 10076))
        return natsNoGuardReason;
    return statusText(nats, status, code);
}

} // namespace

// What libnats threads call back into. It outlives the link: libnats may still run a
// callback after a subscription was destroyed, so each registration holds it by a pointer of
// its own that libnats frees when it is done with it.
struct NatsLink::Hooks {
    const NatsFunctions* nats = nullptr;
    Handlers handlers;
    std::string stream; // the session stream's name, set before it is followed
    std::string token;
    std::optional<NatsKey> user;
};

struct NatsLink::Native {
    const NatsFunctions* nats = nullptr;
    natsConnection* connection = nullptr;
    jsCtx* js = nullptr;
    ::jsOptions options{};
    // Kept from the worker that connects and from the main loop that follows players apart.
    mutable std::mutex subscriptionsMutex;
    std::vector<natsSubscription*> subscriptions;
    natsSubscription* stream = nullptr;
    natsSubscription* presence = nullptr;
    std::string inboxPrefix;
    std::string apiPrefix; // where JetStream requests go (empty: the server's own API)
};

namespace {

using HookRef = std::shared_ptr<NatsLink::Hooks>;

natsStatus giveToken(char** jwt, char** customError, void* closure) {
    (void)customError;
    *jwt = strdup((*static_cast<HookRef*>(closure))->token.c_str());
    return *jwt ? NATS_OK : NATS_NO_MEMORY;
}

natsStatus signNonce(char** customError, unsigned char** signature, int* length, const char* nonce,
                     void* closure) {
    return signNatsNonce(*(*static_cast<HookRef*>(closure))->user, nonce, signature, length, customError);
}

void onClosed(natsConnection*, void* closure) {
    auto* ref = static_cast<HookRef*>(closure);
    if ((*ref)->handlers.closed)
        (*ref)->handlers.closed();
    delete ref;
}

void onDisconnected(natsConnection*, void* closure) {
    auto& hooks = *static_cast<HookRef*>(closure);
    if (hooks->handlers.connection)
        hooks->handlers.connection(false);
}

void onReconnected(natsConnection*, void* closure) {
    auto& hooks = *static_cast<HookRef*>(closure);
    if (hooks->handlers.connection)
        hooks->handlers.connection(true);
}

void onStreamMessage(natsConnection*, natsSubscription*, natsMsg* message, void* closure) {
    const auto& hooks = *static_cast<HookRef*>(closure);
    const NatsFunctions& nats = *hooks->nats;
    jsMsgMetaData* meta = nullptr;
    if (nats.natsMsg_GetMetaData(&meta, message) != NATS_OK) {
        // Not a stream delivery at all.
        if (hooks->handlers.foreign)
            hooks->handlers.foreign("", nats.natsMsg_GetSubject(message));
    } else if (meta->Stream == nullptr || meta->Stream != hooks->stream) {
        if (hooks->handlers.foreign)
            hooks->handlers.foreign(meta->Stream ? meta->Stream : "", nats.natsMsg_GetSubject(message));
        nats.jsMsgMetaData_Destroy(meta);
    } else {
        const auto* data = reinterpret_cast<const std::uint8_t*>(nats.natsMsg_GetData(message));
        hooks->handlers.stream(nats.natsMsg_GetSubject(message),
                               std::span(data, static_cast<std::size_t>(nats.natsMsg_GetDataLength(message))),
                               meta->Sequence.Stream);
        nats.jsMsgMetaData_Destroy(meta);
    }
    nats.natsMsg_Destroy(message);
}

void onPresence(natsConnection*, natsSubscription*, natsMsg* message, void* closure) {
    const auto& hooks = *static_cast<HookRef*>(closure);
    const NatsFunctions& nats = *hooks->nats;
    const auto* data = reinterpret_cast<const std::uint8_t*>(nats.natsMsg_GetData(message));
    hooks->handlers.presence(nats.natsMsg_GetSubject(message),
                             std::span(data, static_cast<std::size_t>(nats.natsMsg_GetDataLength(message))));
    nats.natsMsg_Destroy(message);
}

void onParticipantPresence(natsConnection*, natsSubscription*, natsMsg* message, void* closure) {
    const auto& hooks = *static_cast<HookRef*>(closure);
    const NatsFunctions& nats = *hooks->nats;
    const auto* data = reinterpret_cast<const std::uint8_t*>(nats.natsMsg_GetData(message));
    if (hooks->handlers.participantPresence)
        hooks->handlers.participantPresence(
            nats.natsMsg_GetSubject(message),
            std::span(data, static_cast<std::size_t>(nats.natsMsg_GetDataLength(message))));
    nats.natsMsg_Destroy(message);
}

void releaseRef(void* closure) {
    delete static_cast<HookRef*>(closure);
}

// Keeps a subscription until the link closes; libnats gives back its hold on the hooks when the
// subscription ends.
void keepSubscription(NatsLink::Native& native, natsSubscription* subscription, HookRef* ref) {
    native.nats->natsSubscription_SetOnCompleteCB(subscription, releaseRef, ref);
    const std::lock_guard lock(native.subscriptionsMutex);
    native.subscriptions.push_back(subscription);
}

// Follows `subject` outside the stream, each message to `handler`, and keeps the subscription.
// Null, with `error` set to `refusal` and the server's reason, when it is refused.
natsSubscription* followPlain(NatsLink::Native& native, const HookRef& hooks, const std::string& subject,
                              natsMsgHandler handler, const std::string& refusal, std::string& error) {
    auto* ref = new HookRef(hooks);
    natsSubscription* subscription = nullptr;
    const natsStatus status = native.nats->natsConnection_Subscribe(&subscription, native.connection,
                                                                    subject.c_str(), handler, ref);
    if (status != NATS_OK) {
        delete ref;
        error = refusal + statusText(*native.nats, status);
        return nullptr;
    }
    keepSubscription(native, subscription, ref);
    return subscription;
}

} // namespace

NatsLink::Connected NatsLink::connect(const NatsSessionSettings& settings, const NatsKey& user,
                                      Handlers handlers) {
    std::string missing;
    const NatsFunctions* loaded = loadNats(settings.clientLibrary, &missing);
    if (!loaded)
        return {nullptr, "the NATS client library is missing (" + missing + ")"};
    const NatsFunctions& nats = *loaded;
    std::unique_ptr<NatsLink> link(new NatsLink());
    link->hooks_ = std::make_shared<Hooks>();
    link->hooks_->nats = loaded;
    link->hooks_->handlers = std::move(handlers);
    link->hooks_->user = user;
    if (settings.playerKey)
        link->hooks_->token = settings.playerKey->userToken(user);
    link->native_ = std::make_unique<Native>();
    link->native_->nats = loaded;
    link->native_->inboxPrefix = natsInboxPrefix(user.publicKey());

    // Each attempt has options of its own. Only a connection that was made calls the closed
    // handler, which frees its reference; a failed attempt's reference is freed here.
    HookRef* credentialsRef = nullptr;
    const natsStatus status = connectWithSendableSignature(nats, [&] {
        natsOptions* options = nullptr;
        if (nats.natsOptions_Create(&options) != NATS_OK)
            return NATS_NO_MEMORY;
        std::vector<const char*> servers;
        for (const auto& url : settings.servers)
            servers.push_back(url.c_str());
        nats.natsOptions_SetServers(options, servers.data(), static_cast<int>(servers.size()));
        nats.natsOptions_SetNoRandomize(options, !settings.randomizeServers);
        nats.natsOptions_SetName(options, "playden");
        nats.natsOptions_SetTimeout(options, 3000);
        // Keep trying other nodes for about a minute before the session is given up.
        nats.natsOptions_SetMaxReconnect(options, 240);
        nats.natsOptions_SetReconnectWait(options, 250);
        nats.natsOptions_SetPingInterval(options, 2000);
        nats.natsOptions_SetMaxPingsOut(options, 3);
        delete credentialsRef;
        credentialsRef = new HookRef(link->hooks_);
        if (settings.playerKey)
            nats.natsOptions_SetUserCredentialsCallbacks(options, giveToken, credentialsRef, signNonce,
                                                         credentialsRef);
        nats.natsOptions_SetClosedCB(options, onClosed, credentialsRef);
        // The closed handler frees the reference, and runs last.
        nats.natsOptions_SetDisconnectedCB(options, onDisconnected, credentialsRef);
        nats.natsOptions_SetReconnectedCB(options, onReconnected, credentialsRef);
        nats.natsOptions_SetCustomInboxPrefix(options, link->native_->inboxPrefix.c_str());
        const natsStatus attempt = nats.natsConnection_Connect(&link->native_->connection, options);
        nats.natsOptions_Destroy(options);
        return attempt;
    });
    if (status != NATS_OK) {
        delete credentialsRef; // never connected: libnats will not call back
        link->native_->connection = nullptr;
        std::string reason = statusText(nats, status);
        if (status == NATS_NO_SERVER)
            reason = "no NATS server answered at " + settings.servers.front();
        if (status == NATS_CONNECTION_AUTH_FAILED || status == NATS_NOT_PERMITTED)
            reason = "the NATS server refused the player key";
        // The server's own words: every connection the account (or the server) may hold is taken.
        const char* said = nats.nats_GetLastError(nullptr);
        const std::string_view told = said ? said : "";
        if (told.find("maximum account active connections exceeded") != std::string_view::npos ||
            told.find("maximum connections exceeded") != std::string_view::npos)
            return {nullptr, "the game server holds as many connections as it may", true};
        return {nullptr, reason};
    }
    nats.jsOptions_Init(&link->native_->options);
    link->native_->options.Wait = 5000;
    // A server that checks players takes their JetStream requests through its guard.
    if (settings.playerKey) {
        link->native_->apiPrefix = natsGuardPrefix(user.publicKey());
        link->native_->options.Prefix = link->native_->apiPrefix.c_str();
    }
    if (nats.natsConnection_JetStream(&link->native_->js, link->native_->connection,
                                      &link->native_->options) != NATS_OK)
        return {nullptr, "the NATS client has no JetStream context"};
    return {std::move(link), ""};
}

namespace {

// Has the server stop sending to the link's subscriptions and reads what it sent before it did,
// for at most `milliseconds`. The client library loses the buffer of a large message it was
// still reading when its connection closes (libnats 3.4), so a link is closed between messages.
// The stream's subscription ends after its next delivery rather than at once: ending it at once
// would ask the server to delete its consumer, which players may not do (the server removes an
// ephemeral consumer by itself once nobody listens to it).
void stopDeliveries(const NatsLink::Native& native, int milliseconds) {
    const NatsFunctions& nats = *native.nats;
    if (nats.natsConnection_Status(native.connection) != NATS_CONN_STATUS_CONNECTED)
        return;
    {
        const std::lock_guard lock(native.subscriptionsMutex);
        for (auto* subscription : native.subscriptions) {
            if (subscription == native.stream)
                nats.natsSubscription_AutoUnsubscribe(subscription, 1);
            else
                nats.natsSubscription_Unsubscribe(subscription);
        }
    }
    // The server answers the flush after everything it sent before.
    nats.natsConnection_FlushTimeout(native.connection, milliseconds);
}

} // namespace

NatsLink::~NatsLink() {
    if (!native_)
        return;
    const NatsFunctions& nats = *native_->nats;
    if (native_->connection) {
        stopDeliveries(*native_, 2000);
        nats.natsConnection_Close(native_->connection);
    }
    const std::lock_guard lock(native_->subscriptionsMutex);
    for (auto* subscription : native_->subscriptions)
        nats.natsSubscription_Destroy(subscription);
    nats.jsCtx_Destroy(native_->js);
    if (native_->connection)
        nats.natsConnection_Destroy(native_->connection);
}

namespace {

// Whether the stream keeps every record as the devices keep them.
bool keepsEveryRecord(const jsStreamConfig& config) {
    return !config.Mirror && config.SourcesLen == 0 && !config.RePublish && !config.Sealed &&
           config.Discard == js_DiscardNew && config.DenyDelete && config.DenyPurge && config.MaxMsgs > 0 &&
           config.MaxMsgs <= natsStreamMaxRecords && config.MaxBytes > 0 &&
           config.MaxBytes <= natsStreamMaxBytes;
}

// Whether the stream captures what `ensureStream` makes it capture: through a guard, members'
// own subjects named by the session's admission key (`member`: this device's among them); on
// an open server, every subject of the session.
bool capturesAsMade(const jsStreamConfig& config, const std::string& session, const std::string& own,
                    const std::string* description, bool& member) {
    const std::string sessionSubjects = std::string(natsMessagePrefix) + "." + session + ".";
    member = false;
    if (!description)
        return config.SubjectsLen == 1 && std::string(config.Subjects[0]) == sessionSubjects + "*";
    if (!config.Description || *description != config.Description)
        return false;
    for (int i = 0; i < config.SubjectsLen; ++i) {
        const std::string subject = config.Subjects[i];
        if (subject.compare(0, sessionSubjects.size(), sessionSubjects) != 0 ||
            subject.find_first_of(".*>", sessionSubjects.size()) != std::string::npos)
            return false;
        member = member || subject == own;
    }
    return true;
}

} // namespace

std::string NatsLink::ensureStream(const std::string& session, int replicas, const NatsAdmission& admission) {
    const NatsFunctions& nats = *native_->nats;
    stream_ = natsStreamName(session);
    hooks_->stream = stream_;
    const bool guarded = !native_->apiPrefix.empty();
    if (guarded)
        admission_ = admission;
    const std::string description = admission.streamDescription();
    const std::string own = natsMessageSubject(session, hooks_->user->publicKey());
    // Through a guard the stream takes only its members' records: its maker's at first.
    const std::string subject = guarded ? own : std::string(natsMessagePrefix) + "." + session + ".*";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string lastError;
    while (std::chrono::steady_clock::now() < deadline) {
        jsStreamInfo* info = nullptr;
        jsErrCode code = static_cast<jsErrCode>(0);
        natsStatus status =
            nats.js_GetStreamInfo(&info, native_->js, stream_.c_str(), &native_->options, &code);
        if (status == NATS_OK) {
            // Made by someone else with other rules (old records dropped, records deletable,
            // other subjects or another admission key), it would not keep the session's story:
            // refuse it.
            bool member = false;
            const bool ours =
                keepsEveryRecord(*info->Config) &&
                capturesAsMade(*info->Config, session, own, guarded ? &description : nullptr, member);
            // In a cluster a stream just made has no leader for a moment, and nobody can follow
            // it until it has one.
            const bool led = !info->Cluster || (info->Cluster->Leader && *info->Cluster->Leader);
            nats.jsStreamInfo_Destroy(info);
            if (!ours)
                return "the server's stream " + stream_ + " is not set up as Playden sets it up";
            if (!led) {
                lastError = "the stream has no leader yet";
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            if (!guarded || member)
                return "";
            if (auto error = admit(); !error.empty()) {
                lastError = error;
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            continue; // read back whether this device is a member now
        }
        if (status == NATS_NOT_FOUND || code == jsStreamNotFound) {
            const char* subjects[] = {subject.c_str()};
            jsStreamConfig config;
            nats.jsStreamConfig_Init(&config);
            config.Name = stream_.c_str();
            if (guarded)
                config.Description = description.c_str();
            config.Subjects = subjects;
            config.SubjectsLen = 1;
            config.Storage = js_FileStorage;
            // Full means full: a new record is refused, an old one is never dropped for it.
            config.Discard = js_DiscardNew;
            config.DenyDelete = true;
            config.DenyPurge = true;
            config.MaxMsgs = natsStreamMaxRecords;
            config.MaxConsumers = natsStreamMaxConsumers;
            config.MaxAge = 24 * 3600 * nanosecondsPerSecond; // a session lasts hours, not days
            config.MaxMsgSize = 2 << 20;
            config.Duplicates = 120 * nanosecondsPerSecond;
            // The server reserves the stream's whole size on disk when it is made, so a node
            // short of space refuses the full size; it is offered smaller sizes before giving up.
            const int64_t sizes[] = {natsStreamMaxBytes, natsStreamMaxBytes / 4, natsStreamMaxBytes / 16};
            bool settled = false;
            for (int copies : replicas > 0 ? std::vector<int>{replicas} : std::vector<int>{3, 1}) {
                config.Replicas = copies;
                for (int64_t size : sizes) {
                    config.MaxBytes = size;
                    code = static_cast<jsErrCode>(0);
                    status = nats.js_AddStream(&info, native_->js, &config, &native_->options, &code);
                    if (status == NATS_OK) {
                        nats.jsStreamInfo_Destroy(info);
                        settled = true;
                        break;
                    }
                    lastError = requestError(nats, status, code, guarded);
                    if (code != jsStorageResourcesExceeded)
                        break;
                }
                if (settled || code == jsStreamNameInUse)
                    break;
            }
            continue; // read back what was made (by us or by someone else)
        }
        lastError = requestError(nats, status, code, guarded);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return "the session stream is not available: " + lastError;
}

std::string NatsLink::subscribeStream(const std::string& filter) {
    const NatsFunctions& nats = *native_->nats;
    jsSubOptions options;
    nats.jsSubOptions_Init(&options);
    options.Stream = stream_.c_str();
    options.Ordered = true;
    options.Config.DeliverPolicy = js_DeliverAll;
    // A consumer lost with a node shows as missing heartbeats; the client then makes a new
    // one after the last sequence it handled. Short heartbeats keep that pause short.
    options.Config.Heartbeat = nanosecondsPerSecond;
    auto* ref = new HookRef(hooks_);
    natsSubscription* subscription = nullptr;
    jsErrCode code = static_cast<jsErrCode>(0);
    natsStatus status = NATS_TIMEOUT;
    // A cluster still placing the stream's replicas can let a request time out; that is
    // worth a second try, a refusal is not.
    for (int attempt = 0; attempt < 3 && status == NATS_TIMEOUT; ++attempt) {
        code = static_cast<jsErrCode>(0);
        status = nats.js_Subscribe(&subscription, native_->js, filter.c_str(), onStreamMessage, ref,
                                   &native_->options, &options, &code);
    }
    if (status != NATS_OK) {
        delete ref;
        return "cannot follow the session stream: " +
               requestError(nats, status, code, !native_->apiPrefix.empty());
    }
    keepSubscription(*native_, subscription, ref);
    native_->stream = subscription;
    return "";
}

std::string NatsLink::subscribePresence(const std::string& filter) {
    std::string error;
    natsSubscription* subscription =
        followPlain(*native_, hooks_, filter, onPresence, "cannot follow the session's presence: ", error);
    if (subscription == nullptr)
        return error;
    // Notices are tiny and read at once; a flood of them must not push a real one out of the
    // client's queue (its default holds 65,536).
    native_->nats->natsSubscription_SetPendingLimits(subscription, 1'000'000, 256 << 20);
    native_->presence = subscription;
    return "";
}

std::string NatsLink::subscribeParticipantPresence(const std::string& subject) {
    std::string error;
    followPlain(*native_, hooks_, subject, onParticipantPresence,
                "cannot follow a participant's presence: ", error);
    return error;
}

bool NatsLink::publishStored(const std::string& subject, std::span<const std::uint8_t> data,
                             const std::string& id, std::string& error, int waitMilliseconds,
                             std::uint64_t* storedAs) {
    const NatsFunctions& nats = *native_->nats;
    jsPubOptions options;
    nats.jsPubOptions_Init(&options);
    options.MsgId = id.c_str();
    options.MaxWait = waitMilliseconds;
    options.ExpectStream = stream_.c_str();
    jsPubAck* ack = nullptr;
    jsErrCode code = static_cast<jsErrCode>(0);
    const auto began = std::chrono::steady_clock::now();
    const natsStatus status = nats.js_Publish(&ack, native_->js, subject.c_str(), data.data(),
                                              static_cast<int>(data.size()), &options, &code);
    if (ack && storedAs)
        *storedAs = ack->Sequence;
    nats.jsPubAck_Destroy(ack);
    if (status != NATS_OK)
        error = statusText(nats, status, code);
    // No stream took the subject: this device is no longer among the stream's members (or, on a
    // cluster, the stream has no leader for now). The guard is asked within what is left of the
    // wait: the caller tells its player of a stall on time, and asks again on its next try.
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    const int left = waitMilliseconds - static_cast<int>(waited.count());
    if (status == NATS_NO_RESPONDERS && admission_ && left > 0)
        if (auto refused = admit(left); !refused.empty())
            error += "; " + refused;
    return status == NATS_OK;
}

std::string NatsLink::admit(int waitMilliseconds) {
    const NatsFunctions& nats = *native_->nats;
    const std::string user = hooks_->user->publicKey();
    const std::string subject = native_->apiPrefix + "." + natsAdmitRequest + stream_;
    const std::string body = admission_->requestBody(stream_, user);
    natsMsg* answer = nullptr;
    const natsStatus status =
        nats.natsConnection_Request(&answer, native_->connection, subject.c_str(), body.data(),
                                    static_cast<int>(body.size()), waitMilliseconds);
    if (status != NATS_OK)
        return "the guard did not add this device to the session: " + statusText(nats, status);
    const char* data = nats.natsMsg_GetData(answer);
    const std::string text = data ? data : "";
    nats.natsMsg_Destroy(answer);
    if (text.find("\"error\"") != std::string::npos)
        return "the guard refused to add this device to the session: " + text;
    return "";
}

std::optional<std::vector<std::uint8_t>> NatsLink::lastStored(const std::string& subject) {
    const NatsFunctions& nats = *native_->nats;
    natsMsg* message = nullptr;
    jsErrCode code = static_cast<jsErrCode>(0);
    if (nats.js_GetLastMsg(&message, native_->js, stream_.c_str(), subject.c_str(), &native_->options,
                           &code) != NATS_OK)
        return std::nullopt;
    const auto* data = reinterpret_cast<const std::uint8_t*>(nats.natsMsg_GetData(message));
    std::vector<std::uint8_t> bytes(data, data + nats.natsMsg_GetDataLength(message));
    nats.natsMsg_Destroy(message);
    return bytes;
}

std::optional<NatsLink::StreamState> NatsLink::streamState(int waitMilliseconds) {
    const NatsFunctions& nats = *native_->nats;
    jsStreamInfo* info = nullptr;
    jsErrCode code = static_cast<jsErrCode>(0);
    ::jsOptions options = native_->options;
    options.Wait = waitMilliseconds;
    const natsStatus status = nats.js_GetStreamInfo(&info, native_->js, stream_.c_str(), &options, &code);
    if (status == NATS_OK) {
        StreamState state{
            true, info->State.FirstSeq, info->State.LastSeq, info->State.NumDeleted, info->Created, {}};
        if (info->Cluster && info->Cluster->Leader)
            state.leader = info->Cluster->Leader;
        state.records = info->State.Msgs;
        state.bytes = info->State.Bytes;
        if (info->Config) {
            state.maxRecords = info->Config->MaxMsgs;
            state.maxBytes = info->Config->MaxBytes;
        }
        nats.jsStreamInfo_Destroy(info);
        return state;
    }
    if (status == NATS_NOT_FOUND || code == jsStreamNotFound)
        return StreamState{};
    return std::nullopt;
}

bool NatsLink::deleteStream() {
    jsErrCode code = static_cast<jsErrCode>(0);
    ::jsOptions options = native_->options;
    options.Wait = 1000;
    return native_->nats->js_DeleteStream(native_->js, stream_.c_str(), &options, &code) == NATS_OK;
}

std::int64_t NatsLink::presenceDropped() {
    std::int64_t dropped = 0;
    if (native_->presence)
        native_->nats->natsSubscription_GetDropped(native_->presence, &dropped);
    return dropped;
}

void NatsLink::publishPlain(const std::string& subject, std::span<const std::uint8_t> data) {
    const NatsFunctions& nats = *native_->nats;
    nats.natsConnection_Publish(native_->connection, subject.c_str(), data.data(),
                                static_cast<int>(data.size()));
}

void NatsLink::flush(int milliseconds) {
    native_->nats->natsConnection_FlushTimeout(native_->connection, milliseconds);
}

} // namespace host
