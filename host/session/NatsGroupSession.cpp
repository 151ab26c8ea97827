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
#include "host/session/NatsSessionInbox.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/SessionEnvelope.hpp"
#include "host/session/SessionSeal.hpp"

#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <chrono>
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

constexpr const char* splitReason =
    "the game server lost part of this session's messages, so the match cannot go on";

// The key this device speaks under in a session: fresh each time, or, with a device secret,
// the same each time this device joins that session, so that it comes back as itself.
NatsKey sessionUserKey(const NatsSessionSettings& settings, const std::string& session) {
    if (!settings.deviceSecret)
        return NatsKey::generate(NatsKey::Kind::user);
    Sha256 hasher;
    hasher.update("playden session user key\n");
    hasher.update(
        std::span<const std::uint8_t>(settings.deviceSecret->data(), settings.deviceSecret->size()));
    hasher.update(session);
    return NatsKey::fromSeedBytes(NatsKey::Kind::user, hasher.finish());
}

// Where a device keeps the last number it used in a session (none without a folder): named by
// a hash of the session and the key, so the folder says nothing of either.
std::string numberFileOf(const NatsSessionSettings& settings, const std::string& session,
                         const std::string& userKey) {
    if (settings.stateFolder.empty())
        return {};
    Sha256 hasher;
    hasher.update("playden session numbering\n" + session + "\n" + userKey);
    const auto digest = hasher.finish();
    return settings.stateFolder + "/" + base32Encode(std::span(digest.data(), 20)) + ".number";
}

} // namespace

struct NatsGroupSession::Impl : std::enable_shared_from_this<NatsGroupSession::Impl> {
    Impl(const NatsSessionSettings& settings, const SessionCode& code, MainLoop& loop)
        : settings(settings), seal(code.key), sessionName(code.sessionName()),
          user(sessionUserKey(settings, sessionName)), selfKey(user.publicKey()),
          self(natsParticipant(selfKey)),
          inbox(std::make_shared<NatsSessionInbox>(loop, seal, sessionName, selfKey, sessionLog)) {}
    // The heartbeat's thread uses what is declared after it.
    ~Impl() { stopBeating(); }

    MainLoop& loop() const { return inbox->loop(); }

    // Main loop.
    void drain() {
        auto taken = inbox->take();
        for (auto& event : taken.events) {
            if (state.value() == GroupSessionState::invalidated)
                return;
            std::visit([this](auto& e) { handle(e); }, event);
        }
        for (const auto& [sender, heard] : taken.presence) {
            if (state.value() == GroupSessionState::invalidated)
                return;
            handle(sender, heard);
        }
    }

    void handle(NatsStreamEvent& event) {
        if (event.record.kind == NatsSessionRecord::Kind::joined) {
            if (event.sender != selfKey && !joinOrder.contains(event.sender))
                followApart(event.sender);
            joinOrder.emplace(event.sender, event.sequence);
            if (event.sender == selfKey && !event.earlierRun)
                ownArrivalSeen = true;
            return publishMembers();
        }
        if (event.record.kind == NatsSessionRecord::Kind::end) {
            if (event.sender == selfKey)
                return;
            sessionLog.info("session " + sessionName + " was ended by " + event.sender.substr(0, 8));
            return invalidate();
        }
        if (event.record.kind == NatsSessionRecord::Kind::split) {
            if (event.sender == selfKey && !event.earlierRun)
                return;
            return endWith(SessionLoss::recordDamaged, splitReason, false);
        }
        // Own messages come back only when an earlier run of this device sent them: this run
        // never saw them, so they count like anyone's.
        if (event.sender == selfKey && !event.earlierRun)
            return;
        const SessionParticipant source = natsParticipant(event.sender);
        // Everything before this run's own arrival in the stream was sent before it joined.
        const bool earlier = !ownArrivalSeen;
        // Someone who speaks now is here, even when its presence notices lag behind the
        // stream; one that said goodbye stays gone.
        if (!earlier && event.sender != selfKey && !departed.contains(event.sender)) {
            lastSeen[event.sender] = loop().now();
            publishMembers();
        }
        for (auto& message : event.record.messages) {
            const bool forMe = message.recipients.empty() ||
                               std::find(message.recipients.begin(), message.recipients.end(), self) !=
                                   message.recipients.end();
            if (forMe)
                deliver(SessionMessage{std::move(message.payload), source, earlier});
        }
    }

    // Until the first list of participants is out, messages wait: the game refuses a message
    // from someone it does not list, and a device that speaks the moment it sees this one
    // arrive (a host starting the match) would otherwise be taken for a stranger.
    void deliver(SessionMessage message) {
        if (listed)
            continuation.yield(std::move(message));
        else
            held.push_back(std::move(message));
    }

    // A participant's record missing from the stream: this device can no longer follow the
    // session as the others did, so it ends here, plainly, rather than going on out of step,
    // and tells the others. (Only for a participant that arrived or spoke before: anyone
    // else's numbers prove nothing.)
    void handle(const NatsGapEvent& event) {
        if (!joinOrder.contains(event.sender) && !event.hadRecords)
            return;
        endWith(SessionLoss::recordDamaged, splitReason, true);
    }

    void handle(const NatsClosedEvent& event) { endWith(event.loss, event.reason, false); }

    // The connection: while it is down nobody is judged gone for silence (nobody could be
    // heard), and everyone gets a fresh silence timeout once it is back.
    void handle(const NatsLinkEvent& event) {
        switch (event.kind) {
        case NatsLinkEvent::Kind::disconnected:
            linkUp = false;
            sessionLog.info("session " + sessionName +
                            ": the connection to the NATS server dropped; reconnecting");
            break;
        case NatsLinkEvent::Kind::reconnected:
            linkUp = true;
            sessionLog.info("session " + sessionName + ": connected to the NATS server again");
            for (auto& [key, seen] : lastSeen)
                seen = loop().now();
            break;
        case NatsLinkEvent::Kind::stalled:
            storeStalled = true;
            break;
        case NatsLinkEvent::Kind::flowing:
            storeStalled = false;
            break;
        }
        const bool up = linkUp && !storeStalled;
        if (connected.value() != up)
            connected.send(up);
    }

    void handle(const std::string& sender, const NatsPresenceHeard& heard) {
        if (sender == selfKey)
            return;
        if (heard.last == NatsPresence::goodbye) {
            lastSeen.erase(sender);
            departed.insert(sender);
        } else {
            departed.erase(sender);
            const bool known = lastSeen.count(sender) > 0;
            lastSeen[sender] = loop().now();
            // A newcomer learns at once who is here.
            if (!known && heard.hello && joined())
                announce(NatsPresence::heartbeat);
        }
        publishMembers();
    }

    // A participant's notices on a subscription of their own: junk on the session's other
    // presence subjects, however much, never stands between this device and a real heartbeat.
    void followApart(const std::string& sender) {
        if (!link->subscribeParticipantPresence(natsPresenceSubject(sessionName, sender)).empty())
            return;
        inbox->followApart(sender);
    }

    // Ends the session on this device with a reason for the player; with `tellOthers`, the
    // others learn from the stream that the match cannot go on either.
    void endWith(SessionLoss why, const std::string& reason, bool tellOthers) {
        if (state.value() == GroupSessionState::invalidated)
            return;
        loss = why;
        endReason = reason;
        sessionLog.error("session " + sessionName + " ended: " + endReason);
        if (tellOthers && outbox)
            outbox->pushRecord(NatsSessionRecord::Kind::split);
        invalidate();
    }

    bool joined() const { return state.value() == GroupSessionState::joined; }

    // From the main loop and from the heartbeat's thread: one notice at a time, so that they
    // leave in the order of their numbers.
    void announce(NatsPresence presence) {
        std::lock_guard lock(announcing);
        const auto subject = natsPresenceSubject(sessionName, selfKey);
        // Notices are numbered by the wall clock in microseconds, always rising: a later run of
        // this device, under the same key, still numbers past what it said before.
        const auto now = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                        std::chrono::system_clock::now().time_since_epoch())
                                                        .count());
        presenceNumber = std::max(presenceNumber + 1, now);
        const SessionEnvelope envelope{SessionEnvelope::Channel::presence, presenceNumber,
                                       encodeNatsPresence(presence)};
        link->publishPlain(subject, seal.seal(envelope.sign(user, sessionName), subject));
    }

    // Participants in the order they arrived in the stream, the same on every device. The
    // first list waits until this device's own arrival came back through the stream (so every
    // earlier one was read) and the others had a moment to answer its hello: a device that
    // sees a list grow one by one would otherwise order it differently from the rest.
    void publishMembers() {
        if (!joined() || !ownArrivalSeen || loop().now() < gatherUntil)
            return;
        std::vector<std::pair<std::uint64_t, std::string>> present;
        for (const auto& [key, sequence] : joinOrder) {
            if (key == selfKey || lastSeen.count(key) > 0)
                present.emplace_back(sequence, key);
        }
        std::sort(present.begin(), present.end());
        std::vector<SessionParticipant> now;
        for (const auto& entry : present)
            now.push_back(natsParticipant(entry.second));
        if (now != members.value())
            members.send(now);
        if (std::exchange(listed, true))
            return;
        for (auto& message : std::exchange(held, {}))
            continuation.yield(std::move(message));
    }

    // This device's heartbeats go out from a thread of their own while it is in the session.
    void startBeating() {
        beating = std::make_unique<NatsHeartbeat>(settings.heartbeatInterval,
                                                  [this] { announce(NatsPresence::heartbeat); });
    }
    // Before a goodbye, which must be the last notice: a heartbeat after it would bring this
    // device back on the others' lists.
    void stopBeating() {
        if (beating)
            beating->stop();
    }

    // Judges, on the main loop, who fell silent.
    void beat() {
        // What came in while the loop was held up (a long load) counts before silence is
        // judged: otherwise a device that went on beating would seem to leave and come back.
        drain();
        inbox->refusals().flush();
        if (!joined())
            return;
        // Notices the client library had to drop under a flood may have been real ones:
        // nobody is judged gone on silence that may not have been theirs.
        const auto dropped = link->presenceDropped();
        const bool flooded = dropped != presenceDropped;
        if (flooded)
            sessionLog.error("session " + sessionName + ": " + std::to_string(dropped - presenceDropped) +
                             " presence notices came faster than they could be read");
        presenceDropped = dropped;
        if (linkUp && !flooded) {
            const double cutoff = loop().now() - settings.presenceTimeout;
            std::erase_if(lastSeen, [&](const auto& entry) { return entry.second < cutoff; });
        }
        publishMembers();
        heartbeat = loop().postAfter(settings.heartbeatInterval, [weak = weak_from_this()] {
            if (auto impl = weak.lock())
                impl->beat();
        });
    }

    void invalidate() {
        if (state.value() == GroupSessionState::invalidated)
            return;
        stopBeating();
        heartbeat.cancel();
        members.send(std::vector<SessionParticipant>{});
        state.send(GroupSessionState::invalidated);
        continuation.finish();
    }

    // Once the stream was read up to where it stood at connecting: this device numbers on
    // after the highest number of its own that the stream holds, or, when it kept a higher one
    // itself, knows records of its own are gone from the stream and says so to everyone.
    void resumeNumbering(std::uint64_t ownInStream) {
        // Called from the client's thread: the session may be closing at the same time.
        std::lock_guard lock(resuming);
        if (!outbox)
            return;
        const std::uint64_t kept = readNatsNumberFile(numberFile);
        if (kept > ownInStream) {
            sessionLog.error("session " + sessionName + ": this device stored " + std::to_string(kept) +
                             " records, the stream holds " + std::to_string(ownInStream));
            // Numbered after what the others may have taken from it, so they take the news.
            outbox->start(kept + 1);
            inbox->push(NatsClosedEvent{SessionLoss::recordDamaged, splitReason});
            outbox->pushRecord(NatsSessionRecord::Kind::split);
            return;
        }
        if (ownInStream > 0)
            sessionLog.info("back in session " + sessionName + " after " + std::to_string(ownInStream) +
                            " earlier records");
        outbox->start(ownInStream + 1);
    }

    NatsSessionSettings settings;
    SessionSeal seal;
    std::string sessionName;
    NatsKey user;
    std::string selfKey;
    SessionParticipant self;
    std::string numberFile;
    std::shared_ptr<NatsSessionInbox> inbox;
    std::unique_ptr<NatsLink> link;
    std::unique_ptr<NatsOutbox> outbox; // before the link goes
    std::mutex resuming; // the outbox's resumption (client thread) against its end (the session's)
    std::mutex announcing;
    std::unique_ptr<NatsHeartbeat> beating; // the same; also stopped first when this goes

    // Main loop.
    CurrentValueSubject<std::vector<SessionParticipant>> members{{}};
    CurrentValueSubject<GroupSessionState> state{GroupSessionState::waiting};
    CurrentValueSubject<bool> connected{true};
    std::optional<AsyncStream<SessionMessage>> stream;
    AsyncStream<SessionMessage>::Continuation continuation;
    std::map<std::string, double> lastSeen;         // others, by user key: when last heard
    std::map<std::string, std::uint64_t> joinOrder; // everyone's arrival in the stream
    std::set<std::string> departed;                 // said goodbye and not heard since
    bool ownArrivalSeen = false;
    bool listed = false;              // the first list of participants is out
    std::vector<SessionMessage> held; // messages that came before it
    bool linkUp = true;
    bool storeStalled = false;
    std::int64_t presenceDropped = 0;
    std::uint64_t presenceNumber = 0;
    double gatherUntil = 0;
    TimerHandle heartbeat; // the next judging of who fell silent
    // Why the session ended under this device, when it was not left or ended by someone.
    SessionLoss loss = SessionLoss::none;
    std::string endReason;
};

NatsGroupSession::NatsGroupSession(const SessionCode& code) : code_(code) {}

NatsGroupSession::Opened NatsGroupSession::connect(const NatsSessionSettings& settings,
                                                   const SessionCode& code, MainLoop& loop) {
    std::shared_ptr<NatsGroupSession> session(new NatsGroupSession(code));
    session->impl_ = std::make_shared<Impl>(settings, code, loop);
    auto& impl = *session->impl_;
    impl.inbox->setDrain([weak = std::weak_ptr<Impl>(session->impl_)] {
        if (auto alive = weak.lock())
            alive->drain();
    });
    impl.numberFile = numberFileOf(settings, impl.sessionName, impl.selfKey);
    auto [stream, continuation] = AsyncStream<SessionMessage>::makeStream();
    impl.stream.emplace(std::move(stream));
    impl.continuation = continuation;

    auto connected = NatsLink::connect(settings, impl.user, impl.inbox->handlers());
    if (!connected.link && connected.serverFull)
        return {nullptr, code, "The game server is full. Try again later.", Refusal::serverFull};
    if (!connected.link)
        return {nullptr, code, "Cannot reach the game server: " + connected.error + "."};
    impl.link = std::move(connected.link);
    const auto ownSubject = natsMessageSubject(impl.sessionName, impl.selfKey);
    auto refuse = [&](const std::string& error) -> Opened {
        sessionLog.error("cannot open session " + impl.sessionName + ": " + error);
        // The guard's absence is what whoever runs the server has to mend: said first.
        if (error.find(natsNoGuardReason) != std::string::npos) {
            std::string said = natsNoGuardReason;
            said[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(said[0])));
            return {nullptr, code, said + ", so it cannot hold the session.", Refusal::noGuard};
        }
        return {nullptr, code, "The game server cannot hold the session: " + error + "."};
    };
    if (auto error = impl.link->ensureStream(impl.sessionName, settings.streamReplicas,
                                             NatsAdmission::forSessionKey(code.key));
        !error.empty())
        return refuse(error);
    const auto before = impl.link->streamState(5000);
    if (!before || !before->exists)
        return refuse("the session stream does not answer");
    if (before->full(NatsOutbox::largestSealedRecord))
        return refuse(std::string(NatsOutbox::streamFullReason));
    if (!before->complete())
        return refuse(std::string(NatsOutbox::streamAlteredReason));
    NatsOutbox::Sender sender{impl.user,
                              impl.sessionName,
                              before->created,
                              std::max(2 * settings.heartbeatInterval, 0.5),
                              impl.numberFile,
                              [inbox = impl.inbox] { return inbox->lastTaken(); },
                              settings.arrivalTimeout};
    NatsOutbox::Events events;
    events.stoppedArriving = [inbox = impl.inbox](std::string why) {
        inbox->stoppedArriving(why);
    };
    events.failed = [inbox = impl.inbox](SessionLoss loss, std::string reason) {
        inbox->push(NatsClosedEvent{loss, std::move(reason)});
    };
    events.stalled = [inbox = impl.inbox](bool stalled) {
        inbox->push(NatsLinkEvent{stalled ? NatsLinkEvent::Kind::stalled : NatsLinkEvent::Kind::flowing});
    };
    impl.outbox = std::make_unique<NatsOutbox>(*impl.link, impl.seal, sender, ownSubject, std::move(events));
    // Nothing of this device leaves before the stream was read up to where it stands now: a
    // device back in a session learns there (from records an outsider cannot forge) where its
    // numbering stopped.
    impl.inbox->expectUpTo(before->lastSequence,
                           [weak = std::weak_ptr<Impl>(session->impl_)](std::uint64_t ownInStream) {
                               if (auto alive = weak.lock())
                                   alive->resumeNumbering(ownInStream);
                           });
    for (const auto& step :
         {std::function<std::string()>(
              [&] { return impl.link->subscribePresence(natsPresenceSubject(impl.sessionName, "*")); }),
          std::function<std::string()>(
              [&] { return impl.link->subscribeStream(natsMessageSubject(impl.sessionName, "*")); })}) {
        if (auto error = step(); !error.empty())
            return refuse(error);
    }
    if (!settings.playerKey) {
        static std::once_flag warned;
        std::call_once(warned, [] {
            sessionLog.info("no NATS player key: the server lets anyone use it, so run it only on a trusted "
                            "network (playden-nats-setup "
                            "writes one that lets only players in); messages stay sealed and signed");
        });
    }
    sessionLog.info("opened session " + impl.sessionName + " as " + impl.selfKey.substr(0, 8));
    return {session, code, ""};
}

Task<NatsGroupSession::Opened> NatsGroupSession::open(NatsSessionSettings settings, SessionCode code) {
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
    auto job = [settings = std::move(settings), code, loop] {
        return connect(settings, code, *loop);
    };
    co_return co_await runOnWorker(std::move(job));
}

NatsGroupSession::~NatsGroupSession() {
    if (!impl_)
        return;
    // Dropped without a word (the application closing): the others still hear this device go.
    impl_->stopBeating();
    if (impl_->joined() && impl_->link) {
        impl_->announce(NatsPresence::goodbye);
        impl_->link->flush(500);
    }
    impl_->inbox->close();
    {
        std::lock_guard lock(impl_->resuming);
        impl_->outbox.reset();
    }
    impl_->heartbeat.cancel();
    impl_->link.reset();
}

std::string NatsGroupSession::userKey() const {
    return impl_->selfKey;
}
std::string NatsGroupSession::failure() const {
    return impl_->endReason;
}
SessionLoss NatsGroupSession::loss() const {
    return impl_->loss;
}
SessionParticipant NatsGroupSession::localParticipant() const {
    return impl_->self;
}
std::vector<SessionParticipant> NatsGroupSession::activeParticipants() const {
    return impl_->members.value();
}
AnyPublisher<std::vector<SessionParticipant>> NatsGroupSession::activeParticipantsPublisher() const {
    return impl_->members.eraseToAnyPublisher();
}
AnyPublisher<GroupSessionState> NatsGroupSession::statePublisher() const {
    return impl_->state.eraseToAnyPublisher();
}
AnyPublisher<bool> NatsGroupSession::connectedPublisher() const {
    return impl_->connected.eraseToAnyPublisher();
}

void NatsGroupSession::join() {
    if (impl_->state.value() != GroupSessionState::waiting)
        return;
    impl_->state.send(GroupSessionState::joined);
    impl_->announce(NatsPresence::hello);
    impl_->outbox->pushRecord(NatsSessionRecord::Kind::joined);
    const double gather = std::min(impl_->settings.heartbeatInterval, 0.5);
    impl_->gatherUntil = impl_->loop().now() + gather;
    impl_->loop().postAfter(gather, [weak = std::weak_ptr<Impl>(impl_)] {
        if (auto impl = weak.lock())
            impl->publishMembers();
    });
    impl_->startBeating();
    impl_->beat();
}

void NatsGroupSession::leave() {
    if (impl_->state.value() == GroupSessionState::invalidated)
        return;
    impl_->stopBeating();
    if (impl_->joined()) {
        impl_->announce(NatsPresence::goodbye);
        impl_->link->flush(500);
    }
    impl_->invalidate();
}

void NatsGroupSession::end() {
    if (impl_->state.value() == GroupSessionState::invalidated)
        return;
    // An ended session takes its records with it (on a configured server the guard lets its
    // members delete its stream): what anyone stored in them, junk included, does not outlive
    // it, and the server's room for streams is given back. With others still here, the stream
    // stays a moment longer, so that they read the end before it goes.
    impl_->outbox->pushEndAndDeleteStream(impl_->members.value().size() <= 1 ? 0 : 1);
    impl_->stopBeating();
    if (impl_->joined())
        impl_->announce(NatsPresence::goodbye);
    impl_->invalidate();
}

Task<void> NatsGroupSession::send(std::vector<std::uint8_t> payload,
                                  std::vector<SessionParticipant> recipients) {
    if (!impl_->joined())
        throw SessionSendError("the session is closed");
    if (payload.size() > maxNatsSessionMessage)
        throw SessionSendError("the message is too large");
    if (recipients.size() > 64)
        throw SessionSendError("too many recipients");
    if (!impl_->outbox->push(NatsSessionRecord::Message{std::move(recipients), std::move(payload)}))
        throw SessionSendError("too many messages wait to be sent");
    co_return;
}

AsyncStream<SessionMessage> NatsGroupSession::messages() {
    auto& slot = impl_->stream;
    if (slot) {
        AsyncStream<SessionMessage> stream = std::move(*slot);
        slot.reset();
        return stream;
    }
    return AsyncStream<SessionMessage>([](AsyncStream<SessionMessage>::Continuation c) { c.finish(); });
}

Task<NatsGroupSession::Opened> hostNatsSession(NatsSessionSettings settings) {
    co_return co_await NatsGroupSession::open(std::move(settings), SessionCode::generate());
}

Task<NatsGroupSession::Opened> joinNatsSession(NatsSessionSettings settings, std::string codeText) {
    const auto parsed = SessionCode::parse(codeText);
    if (!parsed.code) {
        NatsGroupSession::Opened failed;
        failed.error = parsed.error;
        co_return failed;
    }
    co_return co_await NatsGroupSession::open(std::move(settings), *parsed.code);
}

} // namespace host
