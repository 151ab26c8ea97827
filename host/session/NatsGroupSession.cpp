#include "host/session/NatsGroupSession.hpp"

#include "host/async/MainLoop.hpp"
#include "host/async/RunOnWorker.hpp"
#include "host/crypto/Sha256.hpp"
#include "host/log/Log.hpp"
#include "host/reactive/CurrentValueSubject.hpp"
#include "host/session/NatsHeartbeat.hpp"
#include "host/session/NatsLibrary.hpp"
#include "host/session/NatsLink.hpp"
#include "host/session/NatsOutbox.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/SessionEnvelope.hpp"
#include "host/session/SessionSeal.hpp"

#include <openssl/crypto.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace host {
namespace {

const Logger sessionLog("com.playden.session", "nats");

// Events wait here between libnats threads and the main loop. Bounded: a thread that
// delivers into a full inbox waits, which makes the server hold back (flow control) instead
// of this process growing without end under a flood.
constexpr std::size_t inboxCapacity = 4096;

struct StreamEvent {
    std::string sender;
    std::uint64_t sequence = 0;       // the stream's
    std::uint64_t senderSequence = 0; // the sender's own running number
    NatsSessionRecord record;
};

struct PresenceEvent {
    std::string sender;
    NatsPresence presence;
};
struct ClosedEvent {
    std::string reason;
};
// A record of that sender is missing from the stream (taken out on the server).
struct GapEvent {
    std::string sender;
};
using Event = std::variant<StreamEvent, PresenceEvent, ClosedEvent, GapEvent>;

constexpr const char* alteredStreamReason = "the game server lost part of this session's messages";

// Opens the seal and checks the signature of a message a subject says `sender` sent; each
// refusal is logged once, and nothing comes back.
std::optional<SessionEnvelope> openEnvelope(const SessionSeal& seal, const std::string& subject, std::span<const std::uint8_t> data,
                                            const std::string& sender, const std::string& session, SessionEnvelope::Channel channel)
{
    const char* what = channel == SessionEnvelope::Channel::stream ? "a message" : "a presence notice";
    const auto plain = seal.open(data, subject);
    if (!plain) {
        sessionLog.error(std::string("dropped ") + what + " from " + sender.substr(0, 8) + " that does not open with the session key");
        return std::nullopt;
    }
    auto opened = SessionEnvelope::open(*plain, sender, session, channel);
    switch (opened.fault) {
    case SessionEnvelope::Fault::none: break;
    case SessionEnvelope::Fault::malformed: sessionLog.error(std::string("dropped a malformed ") + (what + 2) + " from " + sender.substr(0, 8)); break;
    case SessionEnvelope::Fault::olderFormat:
        sessionLog.error(std::string("dropped ") + what + " from " + sender.substr(0, 8) + ", which runs an older version of Playden");
        break;
    case SessionEnvelope::Fault::badSignature:
        sessionLog.error(std::string("refused ") + what + " said to be from " + sender.substr(0, 8) + ": it is not signed with that participant's key");
        break;
    }
    return std::move(opened.envelope);
}

// The key this device speaks under in a session: fresh each time, or, with a device secret,
// the same each time this device joins that session, so that it comes back as itself.
NatsKey sessionUserKey(const NatsSessionSettings& settings, const std::string& session)
{
    if (!settings.deviceSecret) return NatsKey::generate(NatsKey::Kind::user);
    Sha256 hasher;
    hasher.update("playden session user key\n");
    hasher.update(std::span<const std::uint8_t>(settings.deviceSecret->data(), settings.deviceSecret->size()));
    hasher.update(session);
    return NatsKey::fromSeedBytes(NatsKey::Kind::user, hasher.finish());
}

} // namespace

struct NatsGroupSession::Impl : std::enable_shared_from_this<NatsGroupSession::Impl> {
    // Thread-safe part, reached from libnats threads.
    struct Inbox {
        MainLoop* loop = nullptr;
        std::weak_ptr<Impl> target;
        std::mutex mutex;
        std::condition_variable roomy;
        std::deque<Event> events;
        bool posted = false;
        bool closing = false;
        std::uint64_t lastSequence = 0; // the stream's delivery thread only
        std::map<std::string, std::uint64_t> senderSequences; // the same: the last number taken from each sender
        std::mutex presenceMutex;
        std::map<std::string, std::uint64_t> presenceNumbers; // the last number heard from each sender

        void push(Event event)
        {
            std::unique_lock lock(mutex);
            roomy.wait(lock, [&] { return events.size() < inboxCapacity || closing; });
            if (closing) return;
            events.push_back(std::move(event));
            if (posted) return;
            posted = true;
            loop->post([weak = target] {
                if (auto impl = weak.lock()) impl->drain();
            });
        }
        std::deque<Event> take()
        {
            std::lock_guard lock(mutex);
            std::deque<Event> taken;
            taken.swap(events);
            posted = false;
            roomy.notify_all();
            return taken;
        }
        void close()
        {
            std::lock_guard lock(mutex);
            closing = true;
            roomy.notify_all();
        }
    };

    Impl(const NatsSessionSettings& settings, const SessionCode& code, MainLoop& loop)
        : settings(settings), seal(code.key), sessionName(code.sessionName()), user(sessionUserKey(settings, sessionName)),
          selfKey(user.publicKey()), self(natsParticipant(selfKey))
    {
        inbox->loop = &loop;
    }
    // The heartbeat's thread uses what is declared after it.
    ~Impl() { stopBeating(); }

    // The handlers libnats calls: they check what arrived and queue it for the main loop.
    NatsLink::Handlers handlers()
    {
        NatsLink::Handlers h;
        h.stream = [inbox = inbox, seal = seal, name = sessionName](const std::string& subject, std::span<const std::uint8_t> data, std::uint64_t sequence) {
            if (sequence <= inbox->lastSequence) return; // delivered again after a move: handled already
            inbox->lastSequence = sequence;
            const auto sender = natsSubjectSender(subject, natsMessagePrefix, name);
            if (!sender) return sessionLog.error("dropped a stream message on unexpected subject " + subject);
            const auto envelope = openEnvelope(seal, subject, data, *sender, name, SessionEnvelope::Channel::stream);
            if (!envelope) return;
            auto& last = inbox->senderSequences[*sender];
            switch (judgeStreamSequence(last, envelope->sequence)) {
            case SequenceVerdict::replayed:
                return sessionLog.error("refused a replayed message from " + sender->substr(0, 8) + ": number " + std::to_string(envelope->sequence) +
                                        " came already");
            case SequenceVerdict::gap:
                sessionLog.error("refused a message from " + sender->substr(0, 8) + ": number " + std::to_string(envelope->sequence) +
                                 " follows " + std::to_string(last) + ", and the stream holds nothing between");
                return inbox->push(GapEvent{*sender});
            case SequenceVerdict::next: break;
            }
            auto record = decodeNatsRecord(envelope->body);
            if (!record) return sessionLog.error("dropped a malformed message from " + sender->substr(0, 8));
            last = envelope->sequence;
            inbox->push(StreamEvent{*sender, sequence, envelope->sequence, std::move(*record)});
        };
        h.presence = [inbox = inbox, seal = seal, name = sessionName](const std::string& subject, std::span<const std::uint8_t> data) {
            const auto sender = natsSubjectSender(subject, natsPresencePrefix, name);
            if (!sender) return;
            const auto envelope = openEnvelope(seal, subject, data, *sender, name, SessionEnvelope::Channel::presence);
            if (!envelope) return;
            const auto presence = decodeNatsPresence(envelope->body);
            if (!presence) return sessionLog.error("dropped a malformed presence notice from " + sender->substr(0, 8));
            {
                std::lock_guard lock(inbox->presenceMutex);
                auto& last = inbox->presenceNumbers[*sender];
                if (envelope->sequence <= last)
                    return sessionLog.error("refused a replayed presence notice from " + sender->substr(0, 8) + ": number " +
                                            std::to_string(envelope->sequence) + " is not past " + std::to_string(last));
                last = envelope->sequence;
            }
            inbox->push(PresenceEvent{*sender, *presence});
        };
        h.closed = [inbox = inbox] { inbox->push(ClosedEvent{"the connection to the NATS server was lost"}); };
        return h;
    }

    // Main loop.
    void drain()
    {
        for (auto& event : inbox->take()) {
            if (state.value() == GroupSessionState::invalidated) return;
            if (auto* message = std::get_if<StreamEvent>(&event)) handle(*message);
            else if (auto* presence = std::get_if<PresenceEvent>(&event)) handle(*presence);
            else if (auto* gap = std::get_if<GapEvent>(&event)) handle(*gap);
            else {
                endReason = std::get<ClosedEvent>(event).reason;
                sessionLog.error("session " + sessionName + " ended: " + endReason);
                invalidate();
            }
        }
    }

    void handle(StreamEvent& event)
    {
        if (event.record.kind == NatsSessionRecord::Kind::joined) {
            joinOrder.emplace(event.sender, event.sequence);
            if (event.sender == selfKey && event.senderSequence >= resumedFrom) ownArrivalSeen = true;
            return publishMembers();
        }
        if (event.record.kind == NatsSessionRecord::Kind::end) {
            if (event.sender == selfKey) return;
            sessionLog.info("session " + sessionName + " was ended by " + event.sender.substr(0, 8));
            return invalidate();
        }
        // Own messages come back only when an earlier run of this device sent them: this run
        // never saw them, so they count like anyone's.
        if (event.sender == selfKey && event.senderSequence >= resumedFrom) return;
        const SessionParticipant source = natsParticipant(event.sender);
        // Everything before this run's own arrival in the stream was sent before it joined.
        const bool earlier = !ownArrivalSeen;
        // Someone who speaks now is here, even when its presence notices lag behind the
        // stream; one that said goodbye stays gone.
        if (!earlier && event.sender != selfKey && !departed.contains(event.sender)) {
            lastSeen[event.sender] = inbox->loop->now();
            publishMembers();
        }
        for (auto& message : event.record.messages) {
            const bool forMe = message.recipients.empty() || std::find(message.recipients.begin(), message.recipients.end(), self) != message.recipients.end();
            if (forMe) deliver(SessionMessage{std::move(message.payload), source, earlier});
        }
    }

    // Until the first list of participants is out, messages wait: the game refuses a message
    // from someone it does not list, and a device that speaks the moment it sees this one
    // arrive (a host starting the match) would otherwise be taken for a stranger.
    void deliver(SessionMessage message)
    {
        if (listed) continuation.yield(std::move(message));
        else held.push_back(std::move(message));
    }

    // A participant's record missing from the stream: this device can no longer follow the
    // session as the others did, so it ends here, plainly, rather than going on out of step.
    // (Only for a participant that arrived: anyone else's numbers prove nothing.)
    void handle(const GapEvent& event)
    {
        if (!joinOrder.contains(event.sender)) return;
        endReason = alteredStreamReason;
        sessionLog.error("session " + sessionName + " ended: " + endReason);
        invalidate();
    }

    void handle(const PresenceEvent& event)
    {
        if (event.sender == selfKey) return;
        if (event.presence == NatsPresence::goodbye) {
            lastSeen.erase(event.sender);
            departed.insert(event.sender);
        } else {
            departed.erase(event.sender);
            const bool known = lastSeen.count(event.sender) > 0;
            lastSeen[event.sender] = inbox->loop->now();
            // A newcomer learns at once who is here.
            if (!known && event.presence == NatsPresence::hello && joined()) announce(NatsPresence::heartbeat);
        }
        publishMembers();
    }

    bool joined() const { return state.value() == GroupSessionState::joined; }

    // From the main loop and from the heartbeat's thread: one notice at a time, so that they
    // leave in the order of their numbers.
    void announce(NatsPresence presence)
    {
        std::lock_guard lock(announcing);
        const auto subject = natsPresenceSubject(sessionName, selfKey);
        // Notices are numbered by the wall clock in microseconds, always rising: a later run of
        // this device, under the same key, still numbers past what it said before.
        const auto now = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
        presenceNumber = std::max(presenceNumber + 1, now);
        const SessionEnvelope envelope{SessionEnvelope::Channel::presence, presenceNumber, encodeNatsPresence(presence)};
        link->publishPlain(subject, seal.seal(envelope.sign(user, sessionName), subject));
    }

    // Participants in the order they arrived in the stream, the same on every device. The
    // first list waits until this device's own arrival came back through the stream (so every
    // earlier one was read) and the others had a moment to answer its hello: a device that
    // sees a list grow one by one would otherwise order it differently from the rest.
    void publishMembers()
    {
        if (!joined() || !ownArrivalSeen || inbox->loop->now() < gatherUntil) return;
        std::vector<std::pair<std::uint64_t, std::string>> present;
        for (const auto& [key, sequence] : joinOrder) {
            if (key == selfKey || lastSeen.count(key) > 0) present.emplace_back(sequence, key);
        }
        std::sort(present.begin(), present.end());
        std::vector<SessionParticipant> now;
        for (const auto& entry : present) now.push_back(natsParticipant(entry.second));
        if (now != members.value()) members.send(now);
        if (std::exchange(listed, true)) return;
        for (auto& message : std::exchange(held, {})) continuation.yield(std::move(message));
    }

    // This device's heartbeats go out from a thread of their own while it is in the session.
    void startBeating()
    {
        beating = std::make_unique<NatsHeartbeat>(settings.heartbeatInterval, [this] { announce(NatsPresence::heartbeat); });
    }
    // Before a goodbye, which must be the last notice: a heartbeat after it would bring this
    // device back on the others' lists.
    void stopBeating()
    {
        if (beating) beating->stop();
    }

    // Judges, on the main loop, who fell silent.
    void beat()
    {
        // What came in while the loop was held up (a long load) counts before silence is
        // judged: otherwise a device that went on beating would seem to leave and come back.
        drain();
        if (!joined()) return;
        const double cutoff = inbox->loop->now() - settings.presenceTimeout;
        std::erase_if(lastSeen, [&](const auto& entry) { return entry.second < cutoff; });
        publishMembers();
        heartbeat = inbox->loop->postAfter(settings.heartbeatInterval, [weak = weak_from_this()] {
            if (auto impl = weak.lock()) impl->beat();
        });
    }

    void invalidate()
    {
        if (state.value() == GroupSessionState::invalidated) return;
        stopBeating();
        heartbeat.cancel();
        members.send(std::vector<SessionParticipant>{});
        state.send(GroupSessionState::invalidated);
        continuation.finish();
    }

    NatsSessionSettings settings;
    SessionSeal seal;
    std::string sessionName;
    NatsKey user;
    std::string selfKey;
    SessionParticipant self;
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::unique_ptr<NatsLink> link;
    std::unique_ptr<NatsOutbox> outbox; // before the link goes
    std::mutex announcing;
    std::unique_ptr<NatsHeartbeat> beating; // the same; also stopped first when this goes

    // Main loop.
    CurrentValueSubject<std::vector<SessionParticipant>> members{{}};
    CurrentValueSubject<GroupSessionState> state{GroupSessionState::waiting};
    std::optional<AsyncStream<SessionMessage>> stream;
    AsyncStream<SessionMessage>::Continuation continuation;
    std::map<std::string, double> lastSeen;      // others, by user key: when last heard
    std::map<std::string, std::uint64_t> joinOrder; // everyone's arrival in the stream
    std::set<std::string> departed;                 // said goodbye and not heard since
    bool ownArrivalSeen = false;
    bool listed = false;                   // the first list of participants is out
    std::vector<SessionMessage> held;      // messages that came before it
    std::uint64_t presenceNumber = 0;
    std::uint64_t resumedFrom = 1; // the first number this run sends under
    double gatherUntil = 0;
    TimerHandle heartbeat; // the next judging of who fell silent
    std::string endReason; // why the session ended under this device, when it was not left or ended by someone

};

NatsGroupSession::NatsGroupSession(const SessionCode& code) : code_(code) {}

NatsGroupSession::Opened NatsGroupSession::connect(const NatsSessionSettings& settings, const SessionCode& code, MainLoop& loop)
{
    std::shared_ptr<NatsGroupSession> session(new NatsGroupSession(code));
    session->impl_ = std::make_shared<Impl>(settings, code, loop);
    auto& impl = *session->impl_;
    impl.inbox->target = session->impl_;
    auto [stream, continuation] = AsyncStream<SessionMessage>::makeStream();
    impl.stream.emplace(std::move(stream));
    impl.continuation = continuation;

    auto connected = NatsLink::connect(settings, impl.user, impl.handlers());
    if (!connected.link) return {nullptr, code, "Cannot reach the game server: " + connected.error + "."};
    impl.link = std::move(connected.link);
    const auto ownSubject = natsMessageSubject(impl.sessionName, impl.selfKey);
    // A device back in a session it left goes on numbering after what it stored before (read
    // before the stream is followed, which hands its records to the main loop).
    auto resume = [&] {
        if (const auto last = impl.link->lastStored(ownSubject)) {
            const auto plain = impl.seal.open(*last, ownSubject);
            const auto earlier = plain ? SessionEnvelope::open(*plain, impl.selfKey, impl.sessionName, SessionEnvelope::Channel::stream).envelope
                                       : std::nullopt;
            if (earlier) {
                impl.resumedFrom = earlier->sequence + 1;
                sessionLog.info("back in session " + impl.sessionName + " after " + std::to_string(earlier->sequence) + " earlier records");
            }
        }
        return std::string();
    };
    for (const auto& step : {std::function<std::string()>([&] { return impl.link->ensureStream(settings.streamReplicas); }),
                             std::function<std::string()>(resume),
                             std::function<std::string()>([&] { return impl.link->subscribePresence(natsPresenceSubject(impl.sessionName, "*")); }),
                             std::function<std::string()>([&] { return impl.link->subscribeStream(natsMessageSubject(impl.sessionName, "*")); })}) {
        if (auto error = step(); !error.empty()) {
            sessionLog.error("cannot open session " + impl.sessionName + ": " + error);
            return {nullptr, code, "The game server cannot hold the session: " + error + "."};
        }
    }
    if (!settings.playerKey) {
        static std::once_flag warned;
        std::call_once(warned, [] {
            sessionLog.info("no NATS player key: the server lets anyone use it, so run it only on a trusted network (playden-nats-setup "
                            "writes one that lets only players in); messages stay sealed and signed");
        });
    }
    impl.outbox = std::make_unique<NatsOutbox>(*impl.link, impl.seal, NatsOutbox::Sender{impl.user, impl.sessionName, impl.resumedFrom, std::max(2 * settings.heartbeatInterval, 0.5)}, ownSubject,
                                               [inbox = impl.inbox](std::string reason) { inbox->push(ClosedEvent{std::move(reason)}); });
    sessionLog.info("opened session " + impl.sessionName + " as " + impl.selfKey.substr(0, 8));
    return {session, code, ""};
}

Task<NatsGroupSession::Opened> NatsGroupSession::open(NatsSessionSettings settings, SessionCode code)
{
    MainLoop* loop = &MainLoop::current();
    // libnats comes with the first session (see NatsLibrary.hpp), loaded on a worker.
    auto load = [name = settings.clientLibrary]() -> std::pair<const NatsFunctions*, std::string> {
        std::string error;
        const NatsFunctions* nats = loadNats(name, &error);
        return {nats, error};
    };
    const auto [nats, missing] = co_await runOnWorker(std::move(load));
    if (!nats)
        co_return Opened{
            nullptr, code,
            "Playing together needs the NATS client library, which cannot be loaded: " + missing + "."};
    // OpenSSL and libnats set themselves up in the thread that uses them first; let that be
    // this one rather than a worker, where their per-thread state would be left over.
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
    nats->nats_Open(-1);
    auto job = [settings = std::move(settings), code, loop] { return connect(settings, code, *loop); };
    co_return co_await runOnWorker(std::move(job));
}

NatsGroupSession::~NatsGroupSession()
{
    if (!impl_) return;
    // Dropped without a word (the application closing): the others still hear this device go.
    impl_->stopBeating();
    if (impl_->joined() && impl_->link) {
        impl_->announce(NatsPresence::goodbye);
        impl_->link->flush(500);
    }
    impl_->inbox->close();
    impl_->outbox.reset();
    impl_->heartbeat.cancel();
    impl_->link.reset();
}

std::string NatsGroupSession::userKey() const { return impl_->selfKey; }
std::string NatsGroupSession::failure() const { return impl_->endReason; }
SessionParticipant NatsGroupSession::localParticipant() const { return impl_->self; }
std::vector<SessionParticipant> NatsGroupSession::activeParticipants() const { return impl_->members.value(); }
AnyPublisher<std::vector<SessionParticipant>> NatsGroupSession::activeParticipantsPublisher() const
{
    return impl_->members.eraseToAnyPublisher();
}
AnyPublisher<GroupSessionState> NatsGroupSession::statePublisher() const { return impl_->state.eraseToAnyPublisher(); }

void NatsGroupSession::join()
{
    if (impl_->state.value() != GroupSessionState::waiting) return;
    impl_->state.send(GroupSessionState::joined);
    impl_->announce(NatsPresence::hello);
    impl_->outbox->pushRecord(NatsSessionRecord::Kind::joined);
    const double gather = std::min(impl_->settings.heartbeatInterval, 0.5);
    impl_->gatherUntil = impl_->inbox->loop->now() + gather;
    impl_->inbox->loop->postAfter(gather, [weak = std::weak_ptr<Impl>(impl_)] {
        if (auto impl = weak.lock()) impl->publishMembers();
    });
    impl_->startBeating();
    impl_->beat();
}

void NatsGroupSession::leave()
{
    if (impl_->state.value() == GroupSessionState::invalidated) return;
    impl_->stopBeating();
    if (impl_->joined()) {
        impl_->announce(NatsPresence::goodbye);
        impl_->link->flush(500);
    }
    impl_->invalidate();
}

void NatsGroupSession::end()
{
    if (impl_->state.value() == GroupSessionState::invalidated) return;
    impl_->outbox->pushRecord(NatsSessionRecord::Kind::end);
    impl_->stopBeating();
    if (impl_->joined()) impl_->announce(NatsPresence::goodbye);
    impl_->invalidate();
}

Task<void> NatsGroupSession::send(std::vector<std::uint8_t> payload, std::vector<SessionParticipant> recipients)
{
    if (!impl_->joined()) throw SessionSendError("the session is closed");
    if (payload.size() > maxNatsSessionMessage) throw SessionSendError("the message is too large");
    if (recipients.size() > 64) throw SessionSendError("too many recipients");
    if (!impl_->outbox->push(NatsSessionRecord::Message{std::move(recipients), std::move(payload)}))
        throw SessionSendError("too many messages wait to be sent");
    co_return;
}

AsyncStream<SessionMessage> NatsGroupSession::messages()
{
    auto& slot = impl_->stream;
    if (slot) {
        AsyncStream<SessionMessage> stream = std::move(*slot);
        slot.reset();
        return stream;
    }
    return AsyncStream<SessionMessage>([](AsyncStream<SessionMessage>::Continuation c) { c.finish(); });
}

Task<NatsGroupSession::Opened> hostNatsSession(NatsSessionSettings settings)
{
    co_return co_await NatsGroupSession::open(std::move(settings), SessionCode::generate());
}

Task<NatsGroupSession::Opened> joinNatsSession(NatsSessionSettings settings, std::string codeText)
{
    const auto parsed = SessionCode::parse(codeText);
    if (!parsed.code) {
        NatsGroupSession::Opened failed;
        failed.error = parsed.error;
        co_return failed;
    }
    co_return co_await NatsGroupSession::open(std::move(settings), *parsed.code);
}

} // namespace host
