/*
 * Checks what the NATS link delivers for one session and hands it to the main loop as events. The
 * handlers verify subject, seal, signature and numbers; what passes goes into events_, or for
 * presence into one slot per sender, and a drain is posted to the loop, which collects both
 * through take(). Stream records are strictly ordered, and a missing one is reported as a gap,
 * whereas presence keeps just the newest notice. mutex_ guards the queue, the slots and the posted
 * flag; presenceNumbersMutex_ guards the presence numbers apart from them.
 */
#include "host/session/NatsSessionInbox.hpp"

#include "host/async/MainLoop.hpp"
#include "host/session/SessionEnvelope.hpp"

namespace host {
namespace {

std::string shortKey(const std::string& key) {
    return key.substr(0, 8);
}

// Opens the seal and checks the signature of a message a subject says `sender` sent; a refusal
// is counted, and nothing comes back.
std::optional<SessionEnvelope> openEnvelope(const SessionSeal& seal, NatsRefusalLog& refusals,
                                            const std::string& subject, std::span<const std::uint8_t> data,
                                            const std::string& sender, const std::string& session,
                                            SessionEnvelope::Channel channel) {
    // The channel also chooses the kind of refusal, so stream and presence refusals are tallied
    // and limited in the log separately.
    const bool stream = channel == SessionEnvelope::Channel::stream;
    const std::string what = stream ? "a message" : "a presence notice";
    const std::string whatAlone = stream ? "message" : "presence notice";
    const auto plain = seal.open(data, subject);
    if (!plain) {
        refusals.refuse(sender, stream ? "stream seal" : "presence seal",
                        "dropped " + what + " from " + shortKey(sender) +
                            " that does not open with the session key");
        return std::nullopt;
    }
    auto opened = SessionEnvelope::open(*plain, sender, session, channel);
    switch (opened.fault) {
    case SessionEnvelope::Fault::none:
        break;
    case SessionEnvelope::Fault::malformed:
        refusals.refuse(sender, stream ? "stream malformed" : "presence malformed",
                        "dropped a malformed " + whatAlone + " from " + shortKey(sender));
        break;
    case SessionEnvelope::Fault::olderFormat:
        refusals.refuse(sender, stream ? "stream older" : "presence older",
                        "dropped " + what + " from " + shortKey(sender) +
                            ", which runs an older version of Playden");
        break;
    case SessionEnvelope::Fault::badSignature:
        refusals.refuse(sender, stream ? "stream signature" : "presence signature",
                        "refused " + what + " said to be from " + shortKey(sender) +
                            ": it is not signed with that participant's key");
        break;
    }
    return std::move(opened.envelope);
}

} // namespace

NatsSessionInbox::NatsSessionInbox(MainLoop& loop, SessionSeal seal, std::string session, std::string selfKey,
                                   const Logger& log)
    : loop_(&loop), seal_(seal), session_(std::move(session)), selfKey_(std::move(selfKey)), refusals_(log) {}

void NatsSessionInbox::setDrain(std::function<void()> drain) {
    // drain_ is written without mutex_, though postDrain() reads it under that lock, so it has to
    // be set before messages can arrive.
    drain_ = std::move(drain);
}

void NatsSessionInbox::expectUpTo(std::uint64_t lastSequence,
                                  std::function<void(std::uint64_t ownLast)> caughtUp) {
    // An empty stream has nothing to wait for, so the callback runs at once, inside this call.
    // Otherwise it is kept for onStream(): with 40, records 1 to 40 count as history and the
    // callback runs after record 40. Like the drain, this must be set before deliveries begin.
    if (lastSequence == 0)
        return caughtUp(0);
    expectedUpTo_ = lastSequence;
    caughtUp_ = std::move(caughtUp);
}

NatsLink::Handlers NatsSessionInbox::handlers() {
    // Each handler holds a shared pointer to the inbox, which therefore lives as long as the
    // handlers do. The inbox must already be owned by a shared_ptr, or shared_from_this() throws.
    NatsLink::Handlers h;
    h.stream = [self = shared_from_this()](const std::string& subject, std::span<const std::uint8_t> data,
                                           std::uint64_t sequence) {
        self->onStream(subject, data, sequence);
    };
    h.foreign = [self = shared_from_this()](const std::string& stream, const std::string& subject) {
        self->onForeign(stream, subject);
    };
    h.presence = [self = shared_from_this()](const std::string& subject, std::span<const std::uint8_t> data) {
        self->onPresence(subject, data, false);
    };
    h.participantPresence = [self = shared_from_this()](const std::string& subject,
                                                        std::span<const std::uint8_t> data) {
        self->onPresence(subject, data, true);
    };
    h.closed = [self = shared_from_this()] {
        // Goes through the same queue as the records, so the loop sees the loss after what was
        // queued before it.
        self->push(NatsClosedEvent{SessionLoss::connection, "the connection to the NATS server was lost"});
    };
    h.connection = [self = shared_from_this()](bool connected) {
        self->push(
            NatsLinkEvent{connected ? NatsLinkEvent::Kind::reconnected : NatsLinkEvent::Kind::disconnected});
    };
    return h;
}

void NatsSessionInbox::onStream(const std::string& subject, std::span<const std::uint8_t> data,
                                std::uint64_t sequence) {
    // Refused before its number counts: a subject the session stream never captures cannot be
    // one of its records (someone's forgery delivered into this device's inbox).
    const std::string sessionSubjects = std::string(natsMessagePrefix) + "." + session_ + ".";
    // Exactly one token may follow the session: a subject ending in "K" passes, one ending in
    // "K.x" is dropped.
    if (subject.compare(0, sessionSubjects.size(), sessionSubjects) != 0 ||
        subject.find('.', sessionSubjects.size()) != std::string::npos)
        return refusals_.refuse(subject, "subject",
                                "dropped a stream message on unexpected subject " + subject);
    // With 7 handled last, 7 or less is skipped, 8 is taken, and 9 loses track. In that last case
    // lastSequence_ stays at 7, so the records after 9 are not taken either.
    if (sequence <= lastSequence_)
        return; // delivered again after a move: handled already
    // The session stream never loses a record (nobody may delete one), so its numbers follow
    // each other: a record passed over cannot be accounted for.
    if (sequence != lastSequence_ + 1)
        return lostTrack("record " + std::to_string(sequence) + " of the session stream came after " +
                         std::to_string(lastSequence_));
    lastSequence_ = sequence;
    lastTaken_ = sequence;
    // The stream held it, so it counts as seen even when it is refused: a record on a session
    // subject that names no sender (which an open server lets anyone store) must not make the
    // next record look like one passed over.
    if (const auto sender = natsSubjectSender(subject, natsMessagePrefix, session_))
        judgeStream(*sender, subject, data, sequence);
    else
        refusals_.refuse(subject, "subject", "dropped a stream message on unexpected subject " + subject);
    // The callback runs after the record has been judged, so the event of the last expected record
    // is already queued. The exchange clears it, which keeps it to a single run. It gets the last
    // number accepted from this device's own key, or 0 if there was none.
    if (caughtUp_ && sequence >= expectedUpTo_)
        std::exchange(caughtUp_, nullptr)(senderSequences_[selfKey_]);
}

void NatsSessionInbox::onForeign(const std::string& stream, const std::string& subject) {
    refusals_.refuse(stream, "foreign",
                     "dropped a delivery on " + subject + " from " +
                         (stream.empty() ? std::string("outside any stream") : "stream " + stream) +
                         ", not this session's stream");
    // The client library follows the stream by the numbers of what it is handed, so it may
    // have been moved off this session's records.
    lostTrack("someone else's consumer delivered into this device's inbox");
}

void NatsSessionInbox::lostTrack(const std::string& why) {
    // The first caller wins the exchange; later ones leave, so the session reports this once. The
    // event names no sender, unlike the gap of a single participant.
    if (lostTrack_.exchange(true))
        return;
    refusals_.refuse(session_, "lost track", "lost track of session " + session_ + ": " + why);
    push(NatsGapEvent{{}, true});
}

void NatsSessionInbox::judgeStream(const std::string& sender, const std::string& subject,
                                   std::span<const std::uint8_t> data, std::uint64_t sequence) {
    const auto envelope =
        openEnvelope(seal_, refusals_, subject, data, sender, session_, SessionEnvelope::Channel::stream);
    if (!envelope)
        return;
    // A sender not heard before starts at 0. This is a reference, and it moves on only at the end,
    // after the record has been decoded: if 5 is malformed after 4, the entry stays at 4 and 6 is
    // judged against 4.
    auto& last = senderSequences_[sender];
    switch (judgeStreamSequence(last, envelope->sequence)) {
    case SequenceVerdict::replayed:
        return refusals_.refuse(sender, "replay",
                                "refused a replayed message from " + shortKey(sender) + ": number " +
                                    std::to_string(envelope->sequence) + " came already");
    case SequenceVerdict::gap:
        refusals_.refuse(sender, "gap",
                         "refused a message from " + shortKey(sender) + ": number " +
                             std::to_string(envelope->sequence) + " follows " + std::to_string(last) +
                             ", and the stream holds nothing between");
        // The flag tells whether anything from this sender was accepted before the gap.
        return push(NatsGapEvent{sender, last > 0});
    case SequenceVerdict::next:
        break;
    }
    auto record = decodeNatsRecord(envelope->body);
    if (!record)
        return refusals_.refuse(sender, "stream malformed",
                                "dropped a malformed message from " + shortKey(sender));
    last = envelope->sequence;
    // The comparison marks records that were in the stream before the catch-up point, so the loop
    // can tell history from new messages.
    push(
        NatsStreamEvent{sender, sequence, envelope->sequence, sequence <= expectedUpTo_, std::move(*record)});
}

void NatsSessionInbox::followApart(const std::string& sender) {
    // From here on the shared subscription's notices from this sender are dropped in onPresence(),
    // and those of the dedicated one are taken.
    std::lock_guard lock(presenceNumbersMutex_);
    followedApart_.insert(sender);
}

void NatsSessionInbox::onPresence(const std::string& subject, std::span<const std::uint8_t> data,
                                  bool dedicated) {
    const auto sender = natsSubjectSender(subject, natsPresencePrefix, session_);
    if (!sender)
        return;
    // Done before the seal is opened, so a notice that arrives twice costs the decryption and the
    // signature check once.
    if (!dedicated) {
        std::lock_guard lock(presenceNumbersMutex_);
        if (followedApart_.contains(*sender))
            return; // its own subscription hears it
    }
    const auto envelope =
        openEnvelope(seal_, refusals_, subject, data, *sender, session_, SessionEnvelope::Channel::presence);
    if (!envelope)
        return;
    const auto presence = decodeNatsPresence(envelope->body);
    if (!presence)
        return refusals_.refuse(*sender, "presence malformed",
                                "dropped a malformed presence notice from " + shortKey(*sender));
    {
        std::lock_guard lock(presenceNumbersMutex_);
        // Numbers must rise but may skip. With 12 seen last, 12 again is dropped in silence, 9 is
        // refused as a replay, and 15 is taken. A new sender's entry starts at 0, so a notice
        // numbered 0 would pass for a duplicate: numbering has to begin at 1.
        auto& last = presenceNumbers_[*sender];
        // The same notice through both subscriptions while one was being set up: once is enough.
        if (envelope->sequence == last)
            return;
        if (envelope->sequence <= last)
            return refusals_.refuse(*sender, "presence replay",
                                    "refused a replayed presence notice from " + shortKey(*sender) +
                                        ": number " + std::to_string(envelope->sequence) + " is not past " +
                                        std::to_string(last));
        last = envelope->sequence;
    }
    // The other mutex has been released by now, so the two are not held together here.
    std::unique_lock lock(mutex_);
    if (closing_)
        return;
    auto found = presence_.find(*sender);
    if (found == presence_.end()) {
        // Bounds the memory between two drains: past the limit new senders are dropped, while
        // those already in the map are still updated.
        if (presence_.size() >= maxPresenceSenders)
            return;
        found = presence_.emplace(*sender, NatsPresenceHeard{}).first;
    }
    // A newer notice replaces the older one, so presence does not wait for room as push() does.
    // The hello flag sticks: a hello followed by another notice before take() leaves the later one
    // in last and hello still true.
    found->second.last = *presence;
    found->second.hello = found->second.hello || *presence == NatsPresence::hello;
    postDrain(lock);
}

void NatsSessionInbox::push(NatsSessionEvent event) {
    std::unique_lock lock(mutex_);
    // A full queue blocks the caller until take() makes room or close() gives up. The thread that
    // runs the drain must therefore not push into a full queue, as it would wait for itself.
    roomy_.wait(lock, [&] { return events_.size() < capacity || closing_; });
    if (closing_)
        return;
    events_.push_back(std::move(event));
    postDrain(lock);
}

void NatsSessionInbox::postDrain(std::unique_lock<std::mutex>&) {
    // One post covers everything queued until the next take(): a hundred pushes in a row post one
    // drain. The lock parameter is unused and shows that the caller must hold mutex_, which guards
    // posted_.
    if (std::exchange(posted_, true))
        return;
    loop_->post([drain = drain_] {
        if (drain)
            drain();
    });
}

NatsSessionInbox::Taken NatsSessionInbox::take() {
    std::lock_guard lock(mutex_);
    Taken taken;
    taken.events.swap(events_);
    taken.presence.swap(presence_);
    // Cleared under the same lock as the swaps. An event pushed afterwards finds posted_ false and
    // posts a new drain, so none is left lying in the queue.
    posted_ = false;
    roomy_.notify_all();
    return taken;
}

void NatsSessionInbox::close() {
    std::lock_guard lock(mutex_);
    // Wakes every blocked push(), which then drops its event. Later events and presence are
    // dropped too, but what was queued before can still be taken.
    closing_ = true;
    roomy_.notify_all();
}

} // namespace host
