/*
 * Runs a group session between devices in one process, with a queue in the hub standing for the
 * network. A device's send puts one entry per recipient in the queue, and `deliverNext` takes one
 * out, by timer or by hand, and loses it or yields it to the recipient's stream. Joining and
 * leaving make the hub publish a new member list to the joined devices. Device identifiers, random
 * ordering and losses all draw from one generator, so the order of calls affects what a seed
 * gives. Devices and hub refer to each other weakly, and the caller must keep both.
 */
#include "host/session/InProcessSessionHub.hpp"

#include "host/async/MainLoop.hpp"
#include "host/reactive/CurrentValueSubject.hpp"

#include <algorithm>
#include <optional>

namespace host {

class InProcessSessionHub::Device final : public GroupSession {
public:
    Device(std::weak_ptr<InProcessSessionHub> hub, SessionParticipant self)
        : hub_(std::move(hub)), self_(self) {
        // Made at construction so that `receive` and `invalidate` have a continuation to use even
        // if nobody has asked for the messages.
        auto [stream, continuation] = AsyncStream<SessionMessage>::makeStream();
        stream_.emplace(std::move(stream));
        continuation_ = continuation;
    }

    SessionParticipant localParticipant() const override { return self_; }
    std::vector<SessionParticipant> activeParticipants() const override { return members_.value(); }
    AnyPublisher<std::vector<SessionParticipant>> activeParticipantsPublisher() const override {
        return members_.eraseToAnyPublisher();
    }
    AnyPublisher<GroupSessionState> statePublisher() const override { return state_.eraseToAnyPublisher(); }

    // Only a waiting device can join, so one that left cannot come back. The state changes before
    // the list is published, because both the list and its delivery skip devices that are not
    // joined.
    void join() override {
        if (state_.value() != GroupSessionState::waiting)
            return;
        state_.send(GroupSessionState::joined);
        if (auto hub = hub_.lock())
            hub->publishMembers();
    }

    void leave() override {
        // Invalidated first, so the list published to the others no longer has this device in it.
        invalidate();
        if (auto hub = hub_.lock())
            hub->publishMembers();
    }

    // A device that already left (or was ended) ends nothing.
    void end() override {
        if (state_.value() == GroupSessionState::invalidated)
            return;
        auto hub = hub_.lock();
        if (!hub)
            return invalidate();
        // Kept in the hub so that devices made after the end start out invalidated.
        hub->ended_ = true;
        for (auto& weak : hub->devices_) {
            if (auto device = weak.lock())
                device->invalidate();
        }
    }

    // The checks come before the first entry is queued, so a failed send queues nothing. Whether a
    // recipient exists and has joined is looked at only on delivery, and a missing one is no error
    // here.
    Task<void> send(std::vector<std::uint8_t> payload, std::vector<SessionParticipant> recipients) override {
        auto hub = hub_.lock();
        if (!hub || !isJoined() || failing)
            throw SessionSendError("the session cannot send");
        for (const auto& to : recipients)
            hub->enqueue(Pending{self_, to, payload});
        co_return;
    }

    // The first call hands over the only live stream; later calls get one that is already
    // finished, so a second consumer ends at once and does not wait forever.
    AsyncStream<SessionMessage> messages() override {
        if (stream_) {
            AsyncStream<SessionMessage> stream = std::move(*stream_);
            // Moving from the value leaves the optional filled, so it is emptied explicitly.
            stream_.reset();
            return stream;
        }
        return AsyncStream<SessionMessage>([](AsyncStream<SessionMessage>::Continuation c) { c.finish(); });
    }

    bool isJoined() const { return state_.value() == GroupSessionState::joined; }
    void receive(SessionMessage message) { continuation_.yield(std::move(message)); }
    // An unchanged list is not sent again, so subscribers hear real changes only.
    void setMembers(const std::vector<SessionParticipant>& members) {
        if (isJoined() && members != members_.value())
            members_.send(members);
    }
    // Empties the member list before the state changes, so whoever reacts to `invalidated` already
    // sees no participants. The first call wins, and the stream is finished once.
    void invalidate() {
        if (state_.value() == GroupSessionState::invalidated)
            return;
        members_.send(std::vector<SessionParticipant>{});
        state_.send(GroupSessionState::invalidated);
        continuation_.finish();
    }

    bool failing = false;

private:
    std::weak_ptr<InProcessSessionHub> hub_;
    SessionParticipant self_;
    CurrentValueSubject<std::vector<SessionParticipant>> members_{{}};
    CurrentValueSubject<GroupSessionState> state_{GroupSessionState::waiting};
    std::optional<AsyncStream<SessionMessage>> stream_;
    AsyncStream<SessionMessage>::Continuation continuation_;
};

std::shared_ptr<InProcessSessionHub> InProcessSessionHub::create(std::uint64_t seed) {
    return std::shared_ptr<InProcessSessionHub>(new InProcessSessionHub(seed));
}

std::shared_ptr<GroupSession> InProcessSessionHub::makeDevice() {
    // Identifiers from the hub's own generator, so that a seed gives the same devices.
    std::array<std::uint8_t, 16> bytes{};
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random_());
    // Sets the version 4 and variant bits of a random UUID and keeps the other bits: 0xAB in byte
    // 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    auto device = std::make_shared<Device>(weak_from_this(), SessionParticipant{UUID(bytes)});
    if (ended_)
        device->invalidate();
    devices_.push_back(device);
    return device;
}

// Applies to messages queued from now on; those queued while delivery was manual get no timer of
// their own.
void InProcessSessionHub::setAutomaticDelivery(bool automatic, double delaySeconds) {
    automatic_ = automatic;
    delay_ = delaySeconds;
}

void InProcessSessionHub::setSendFailure(const SessionParticipant& device, bool failing) {
    if (auto d = find(device))
        d->failing = failing;
}

// The members come in the order the devices were made, not the order they joined.
std::vector<SessionParticipant> InProcessSessionHub::joinedMembers() const {
    std::vector<SessionParticipant> members;
    for (const auto& weak : devices_) {
        if (auto device = weak.lock(); device && device->isJoined())
            members.push_back(device->localParticipant());
    }
    return members;
}

void InProcessSessionHub::publishMembers() {
    const auto members = joinedMembers();
    for (const auto& weak : devices_) {
        if (auto device = weak.lock())
            device->setMembers(members);
    }
}

std::shared_ptr<InProcessSessionHub::Device>
InProcessSessionHub::find(const SessionParticipant& participant) const {
    for (const auto& weak : devices_) {
        if (auto device = weak.lock(); device && device->localParticipant() == participant)
            return device;
    }
    return nullptr;
}

void InProcessSessionHub::enqueue(Pending message) {
    pending_.push_back(std::move(message));
    if (!automatic_)
        return;
    std::weak_ptr<InProcessSessionHub> weak = weak_from_this();
    // Each message adds one timer, but the timer delivers whichever message `nextIndex` picks. If
    // a manual delivery has already emptied the queue, the timer finds nothing and does no harm.
    MainLoop::current().postAfter(delay_, [weak] {
        if (auto hub = weak.lock())
            hub->deliverNext();
    });
}

void InProcessSessionHub::injectRaw(const SessionParticipant& from, const SessionParticipant& to,
                                    std::vector<std::uint8_t> payload) {
    enqueue(Pending{from, to, std::move(payload)});
}

// Needs a queue that is not empty, since the remainder by its size would otherwise divide by zero;
// `deliverNext` checks this first.
std::size_t InProcessSessionHub::nextIndex() {
    if (ordering_ == Ordering::inOrder)
        return 0;
    if (ordering_ == Ordering::random)
        return static_cast<std::size_t>(random_() % pending_.size());
    // The first waiting message of every sender and recipient pair may go.
    std::vector<std::size_t> heads;
    // With A to B, A to B and A to C waiting, the heads are 0 and 2: the second message to B must
    // wait for the first, while the one to C may overtake both. Index 0 is always a head, so the
    // list is not empty.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        bool first = true;
        for (std::size_t j = 0; j < i && first; ++j) {
            first = !(pending_[j].from == pending_[i].from && pending_[j].to == pending_[i].to);
        }
        if (first)
            heads.push_back(i);
    }
    return heads[static_cast<std::size_t>(random_() % heads.size())];
}

// Returns whether a message was taken from the queue, not whether it arrived; a lost one also
// gives true, so `deliverAll` goes on past it.
bool InProcessSessionHub::deliverNext() {
    if (pending_.empty())
        return false;
    const std::size_t index = nextIndex();
    Pending message = std::move(pending_[index]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
    // With no loss set, no number is drawn, so the generator's sequence stays the same for
    // ordering and identifiers.
    if (lossProbability_ > 0.0 &&
        std::uniform_real_distribution<double>(0.0, 1.0)(random_) < lossProbability_) {
        ++lost_;
        return true;
    }
    auto to = find(message.to);
    // A message for a device that is gone or not joined is dropped and counted neither as lost nor
    // as delivered.
    if (to && to->isJoined()) {
        to->receive(SessionMessage{std::move(message.payload), message.from, false});
        ++delivered_;
    }
    return true;
}

void InProcessSessionHub::deliverAll() {
    while (deliverNext()) {
    }
}

} // namespace host
