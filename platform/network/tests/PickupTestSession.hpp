#pragma once

// Several simulated devices, each with its own pick-up synchroniser, wired through an
// in-process transport on the manual clock. Sends leave as tasks, as on a real transport;
// settle() delivers everything that is in flight, in the order it was sent.

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/log/tests/LogLines.hpp"
#include "host/reactive/PassthroughSubject.hpp"
#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/network/NetworkedPickupSynchronizer.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::pickuptest {

using Message = PickupSynchronizationMessage;
using Ids = std::vector<std::int64_t>;

// Device indices of a session: A arbitrates.
constexpr std::size_t A = 0;
constexpr std::size_t B = 1;
constexpr std::size_t C = 2;

// Participants are those of ids 1, 2, 3...: the emoji log lines show for one.
inline std::string emoji(std::int64_t participantId) {
    return emojiForId(participantId);
}

inline SynchronizedObjectOwner ownedBy(std::int64_t participantId) {
    return SynchronizedObjectOwner::participant(participantFromId(participantId));
}

// A bare transform, counting what the synchroniser writes.
struct TestObject final : PickupSynchronizableObject {
    glm::vec3 p{0.0f};
    glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 s{1.0f};
    int writes = 0;

    glm::vec3 position() const override { return p; }
    void setPosition(const glm::vec3& v) override {
        p = v;
        ++writes;
    }
    glm::quat orientation() const override { return q; }
    void setOrientation(const glm::quat& v) override {
        q = v;
        ++writes;
    }
    glm::vec3 scale() const override { return s; }
    void setScale(const glm::vec3& v) override {
        s = v;
        ++writes;
    }
};

// Every callback as one line, in order: "started [7]", "updated []", ...
struct RecordingListener final : PickupSynchronizerListener {
    std::vector<std::string> calls;
    Ids lastUpdated;

    void startedSynchronization(const Ids& ids) override {
        calls.push_back("started " + describeObjectIds(ids));
    }
    void stoppedSynchronization(const Ids& ids) override {
        calls.push_back("stopped " + describeObjectIds(ids));
    }
    void cancelledSynchronization(const Ids& ids) override {
        calls.push_back("cancelled " + describeObjectIds(ids));
    }
    void updatedSynchronization(const Ids& ids) override { lastUpdated = ids; }
};

class SimulatedSession;

struct Sent {
    NetworkParticipant from;
    Message message;
    std::vector<NetworkParticipant> recipients;
};

class SimulatedTransport final : public PickupSynchronizationTransport {
public:
    SimulatedTransport(SimulatedSession& session, NetworkParticipant local)
        : session_(session), local_(std::move(local)) {}
    NetworkParticipant localParticipant() const override { return local_; }
    std::vector<NetworkParticipant> currentParticipants() const override;
    host::Task<void> send(Message message, std::vector<NetworkParticipant> recipients) override;
    host::AnyPublisher<std::vector<NetworkParticipant>> participantsLeftPublisher() const override {
        return left.eraseToAnyPublisher();
    }

    host::PassthroughSubject<std::vector<NetworkParticipant>> left;

private:
    SimulatedSession& session_;
    NetworkParticipant local_;
};

struct Device {
    NetworkParticipant participant;
    std::shared_ptr<SimulatedTransport> transport;
    std::shared_ptr<NetworkedPickupSynchronizer> synchronizer;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    std::map<std::int64_t, std::shared_ptr<TestObject>> objects;

    // Registers a fresh object under the id, at the given position.
    TestObject& enable(std::int64_t id, glm::vec3 at = glm::vec3(0.0f)) {
        auto object = std::make_shared<TestObject>();
        object->p = at;
        objects[id] = object;
        synchronizer->enableSynchronization(id, object);
        return *object;
    }
    TestObject& object(std::int64_t id) { return *objects.at(id); }
    SynchronizedObjectOwner ownerOf(std::int64_t id) const { return synchronizer->record(id)->owner; }
};

class SimulatedSession {
public:
    // Participant ids 1, 2, 3...; the first device is the arbitrator.
    explicit SimulatedSession(int deviceCount) {
        for (int i = 1; i <= deviceCount; ++i)
            participants_.push_back(participantFromId(i));
        for (const auto& participant : participants_) {
            auto device = std::make_unique<Device>();
            device->participant = participant;
            device->transport = std::make_shared<SimulatedTransport>(*this, participant);
            device->synchronizer =
                NetworkedPickupSynchronizer::make(device->transport, participants_.front());
            device->synchronizer->setListener(device->listener);
            devices_.push_back(std::move(device));
        }
    }

    Device& device(std::size_t index) { return *devices_.at(index); }
    Device& arbitrator() { return device(0); }
    std::vector<NetworkParticipant> participants() const { return participants_; }

    // Registers the object on every device at the same place.
    void enableEverywhere(std::int64_t id, glm::vec3 at = glm::vec3(0.0f)) {
        for (auto& device : devices_)
            device->enable(id, at);
    }

    // Runs every send in flight and whatever they cause.
    void settle() { loop.runUntilIdle(); }
    void tickAll(double dt) {
        for (auto& device : devices_) {
            if (device->synchronizer)
                device->synchronizer->tick(dt);
        }
    }

    // A message that arrives on the device as if sent by `sender`.
    void inject(std::size_t to, const Message& message, const NetworkParticipant& sender) {
        device(to).synchronizer->handle(message, sender);
    }

    // The participant leaves: the others' transports report it.
    void leave(std::size_t index) {
        const NetworkParticipant gone = device(index).participant;
        std::erase_if(participants_, [&gone](const NetworkParticipant& p) { return p.id == gone.id; });
        for (auto& device : devices_) {
            if (device->participant.id != gone.id)
                device->transport->left.send(std::vector<NetworkParticipant>{gone});
        }
    }

    void record(Sent sent) { this->sent.push_back(std::move(sent)); }
    void deliver(const Message& message, const NetworkParticipant& from,
                 const std::vector<NetworkParticipant>& to) {
        for (const auto& recipient : to) {
            for (auto& device : devices_) {
                // A device whose synchroniser is gone receives nothing.
                if (device->participant.id == recipient.id && device->synchronizer)
                    device->synchronizer->handle(message, from);
            }
        }
    }

    // Messages of one case sent by one device so far.
    template <class Case> std::vector<Sent> sentOf(std::size_t from) const {
        std::vector<Sent> found;
        for (const auto& s : sent) {
            if (s.from.id == devices_.at(from)->participant.id &&
                std::holds_alternative<Case>(s.message.value)) {
                found.push_back(s);
            }
        }
        return found;
    }

    host::ScopedLogCapture log;
    host::TestMainLoop loop;
    std::vector<Sent> sent;

private:
    std::vector<NetworkParticipant> participants_;
    std::vector<std::unique_ptr<Device>> devices_;
};

inline std::vector<NetworkParticipant> SimulatedTransport::currentParticipants() const {
    return session_.participants();
}

inline host::Task<void> SimulatedTransport::send(Message message,
                                                 std::vector<NetworkParticipant> recipients) {
    Sent sent{local_, message, recipients};
    session_.record(std::move(sent));
    session_.deliver(message, local_, recipients);
    co_return;
}

} // namespace platform::pickuptest
