#pragma once

#include "host/async/Task.hpp"
#include "host/reactive/Cancellable.hpp"
#include "host/reactive/Publisher.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/NetworkMessage.hpp"
#include "platform/network/PickupOwnershipArbitration.hpp"
#include "platform/network/PickupSynchronizer.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {

// What the synchroniser needs of the match's transport. The transport hands every pick-up
// message it receives, with its sender, to the synchroniser's handle.
class PickupSynchronizationTransport {
public:
    virtual ~PickupSynchronizationTransport() = default;
    // Read afresh on every use.
    virtual NetworkParticipant localParticipant() const = 0;
    // Everyone in the session now, this device included.
    virtual std::vector<NetworkParticipant> currentParticipants() const = 0;
    // This device's own copy, when it is a recipient, comes back through handle as well.
    virtual host::Task<void> send(PickupSynchronizationMessage message,
                                  std::vector<NetworkParticipant> recipients) = 0;
    // Lists of participants who left the session.
    virtual host::AnyPublisher<std::vector<NetworkParticipant>> participantsLeftPublisher() const = 0;
};

// One registered object: who moves it, the last transform this device knows for it, and the
// animator that plays received motion.
struct SynchronizedObject {
    std::shared_ptr<PickupSynchronizableObject> synchronizedObject;
    std::int64_t id = 0;
    SynchronizedObjectOwner owner = SynchronizedObjectOwner::none();
    glm::vec3 position{0.0f};
    glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::shared_ptr<Animator> animator;

    friend bool operator==(const SynchronizedObject& a, const SynchronizedObject& b) { return a.id == b.id; }
};

// Lets every device of a match follow the 3D objects one player moves. The owner of objects
// reports their transforms to the arbitrator at most three times a second; the arbitrator
// relays every report to all; every other device animates the objects towards each report.
// Ownership is decided by the arbitrator (see PickupOwnershipArbitration). Main loop only.
class NetworkedPickupSynchronizer final : public PickupSynchronizer,
                                          private PickupOwnershipRegistry,
                                          public std::enable_shared_from_this<NetworkedPickupSynchronizer> {
public:
    // Time between two transform reports, in seconds.
    static constexpr double sendInterval = 1.0 / 3.0;
    // Received motion durations are clamped to this range, so that a peer can neither freeze
    // an object in a years-long animation nor feed the animator a negative time.
    static constexpr double minimumUpdateDuration = 0.0;
    static constexpr double maximumUpdateDuration = 1.0;

    static std::shared_ptr<NetworkedPickupSynchronizer>
    make(std::shared_ptr<PickupSynchronizationTransport> network, NetworkParticipant arbitrator);

    NetworkedPickupSynchronizer(const NetworkedPickupSynchronizer&) = delete;
    NetworkedPickupSynchronizer& operator=(const NetworkedPickupSynchronizer&) = delete;

    void setListener(const std::shared_ptr<PickupSynchronizerListener>& listener) override {
        listener_ = listener;
    }
    void removeListener() override { listener_.reset(); }
    using PickupSynchronizer::enableSynchronization;
    void enableSynchronization(std::int64_t id, std::shared_ptr<PickupSynchronizableObject> object) override;
    void disableSynchronization(std::int64_t id) override;
    void requestStartOwnership(const std::vector<std::int64_t>& objects) override;
    void requestStopOwnership(const std::vector<std::int64_t>& objects) override;
    void dropObjects(const std::vector<NetworkParticipant>& participants) override;
    void handle(const PickupSynchronizationMessage& message, const NetworkParticipant& sender) override;
    std::vector<SynchronizedObjectDescription> serialize() const override;
    void deserialize(const std::vector<SynchronizedObjectDescription>& descriptions) override;
    void tick(double deltaTime) override;
    // Due while any object is held, here (its pose is sent) or elsewhere (it follows the
    // holder's); a released object rests where it was put.
    host::FrameDue secondsUntilDue() const override;

    bool isArbitrator() const { return PickupOwnershipRegistry::isArbitrator(); }
    const NetworkParticipant& arbitrator() const override { return arbitrator_; }
    // The record of an object, or null when it is not registered.
    const SynchronizedObject* record(std::int64_t id) const;
    double time() const { return time_; }
    double timeSinceLastSend() const { return timeSinceLastSend_; }

private:
    NetworkedPickupSynchronizer(std::shared_ptr<PickupSynchronizationTransport> network,
                                NetworkParticipant arbitrator);

    // PickupOwnershipRegistry
    NetworkParticipant localParticipant() const override { return network_->localParticipant(); }
    const SynchronizedObjectOwner* ownerOf(std::int64_t id) const override;
    void setOwner(std::int64_t id, const NetworkParticipant& owner) override;
    void release(std::int64_t id) override;
    std::shared_ptr<PickupSynchronizerListener> currentListener() const override { return listener_.lock(); }
    void sendToArbitrator(PickupSynchronizationMessage message) override;
    void sendToRemoteParticipants(PickupSynchronizationMessage message) override;

    void sendToAll(PickupSynchronizationMessage message);
    // Leaves the send as a task of its own, after the current operation.
    void send(PickupSynchronizationMessage message, std::vector<NetworkParticipant> recipients);
    void relay(const std::vector<PickupSynchronizationMessage::UpdateData>& updates,
               const NetworkParticipant& sender);
    void receiveUpdates(const std::vector<PickupSynchronizationMessage::UpdateData>& updates,
                        const NetworkParticipant& sender);
    bool isLocal(const NetworkParticipant& participant) const {
        return participant.id == localParticipant().id;
    }
    bool isRemotelyOwned(const SynchronizedObject& record) const;
    bool isLocallyOwned(const SynchronizedObject& record) const;
    void releaseRecord(SynchronizedObject& record);

    std::shared_ptr<PickupSynchronizationTransport> network_;
    NetworkParticipant arbitrator_;
    std::weak_ptr<PickupSynchronizerListener> listener_;
    // Ordered by identifier, so that every walk of the registry goes the same way.
    std::map<std::int64_t, SynchronizedObject> synchronizedObjects_;
    double timeSinceLastSend_ = 0.0;
    double time_ = 0.0;
    std::vector<host::AnyCancellable> cancellables_;
    PickupOwnershipArbitration arbitration_{*this};
};

// The synchroniser's transport over a match's network: pick-up messages travel in the
// network's envelope.
template <typename Game> class NetworkPickupTransport final : public PickupSynchronizationTransport {
public:
    explicit NetworkPickupTransport(std::shared_ptr<Network<Game>> network) : network_(std::move(network)) {}

    NetworkParticipant localParticipant() const override { return network_->localParticipant(); }
    std::vector<NetworkParticipant> currentParticipants() const override {
        return network_->currentParticipants();
    }
    host::Task<void> send(PickupSynchronizationMessage message,
                          std::vector<NetworkParticipant> recipients) override {
        auto envelope = NetworkMessage<Game>::pickupSynchronization(std::move(message));
        co_await network_->send(std::move(envelope), std::move(recipients));
    }
    host::AnyPublisher<std::vector<NetworkParticipant>> participantsLeftPublisher() const override {
        return network_->participants()->participantsLeftPublisher();
    }

private:
    std::shared_ptr<Network<Game>> network_;
};

// The synchroniser of one match, over the match's network.
template <typename Game>
std::shared_ptr<NetworkedPickupSynchronizer>
makeNetworkedPickupSynchronizer(std::shared_ptr<Network<Game>> network, NetworkParticipant arbitrator) {
    auto transport = std::make_shared<NetworkPickupTransport<Game>>(std::move(network));
    return NetworkedPickupSynchronizer::make(std::move(transport), std::move(arbitrator));
}

} // namespace platform
