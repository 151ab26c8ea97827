#pragma once

#include "platform/contract/NetworkParticipant.hpp"
#include "platform/contract/PickupSynchronizationMessage.hpp"
#include "platform/network/PickupSynchronizer.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// What ownership arbitration needs of the synchroniser: its registry's owners, the release
// step, the listener and the send path.
class PickupOwnershipRegistry {
public:
    virtual ~PickupOwnershipRegistry() = default;

    virtual NetworkParticipant localParticipant() const = 0;
    virtual const NetworkParticipant& arbitrator() const = 0;
    bool isArbitrator() const { return localParticipant().id == arbitrator().id; }

    // The owner of a registered object; null when the object is not registered.
    virtual const SynchronizedObjectOwner* ownerOf(std::int64_t id) const = 0;
    virtual void setOwner(std::int64_t id, const NetworkParticipant& owner) = 0;
    // Frees the object; one another device moved snaps back to its last known transform.
    virtual void release(std::int64_t id) = 0;

    virtual std::shared_ptr<PickupSynchronizerListener> currentListener() const = 0;
    virtual void sendToArbitrator(PickupSynchronizationMessage message) = 0;
    // Every participant but this device.
    virtual void sendToRemoteParticipants(PickupSynchronizationMessage message) = 0;
};

// Who may move which object. The arbitrator alone decides, in the order requests reach it;
// every other device follows its announcements. A request is granted or refused as a whole.
class PickupOwnershipArbitration {
public:
    explicit PickupOwnershipArbitration(PickupOwnershipRegistry& registry) : registry_(registry) {}

    // Asks the arbitrator for the objects on behalf of this device; nothing changes locally.
    void requestStartOwnership(const std::vector<std::int64_t>& objects);
    void requestStopOwnership(const std::vector<std::int64_t>& objects);

    // On the arbitrator: a sender may ask only for its own ownership.
    void handleRequestStartOwnership(const std::vector<std::int64_t>& objects,
                                     const NetworkParticipant& requester, const NetworkParticipant& sender);
    void handleRequestStopOwnership(const std::vector<std::int64_t>& objects,
                                    const NetworkParticipant& requester, const NetworkParticipant& sender);

    // On every other device: announcements count only when the arbitrator sent them.
    void handleStartOwnership(const std::vector<std::int64_t>& objects, const NetworkParticipant& owner,
                              const NetworkParticipant& sender);
    void handleStopOwnership(const std::vector<std::int64_t>& objects, const NetworkParticipant& sender);

private:
    // How the log lines name a request: "start" or "stop", and how they say another holds it.
    struct RequestKind {
        const char* name;
        const char* ownedByOther;
    };
    // On the arbitrator, for a request of the sender's own whose objects are all registered and
    // free or already the requester's; otherwise false, with the log lines of the refusal.
    bool mayGrant(const RequestKind& kind, const std::vector<std::int64_t>& objects,
                  const NetworkParticipant& requester, const NetworkParticipant& sender) const;
    // False, with a log line, when a request names someone other than its sender.
    bool senderAsksForItself(const char* what, const NetworkParticipant& requester,
                             const NetworkParticipant& sender) const;
    // False, with a log line, when an announcement did not come from the arbitrator.
    bool sentByArbitrator(const char* what, const NetworkParticipant& sender) const;
    // True when every object is registered; logs each one that is not.
    bool allRegistered(const std::vector<std::int64_t>& objects, const char* what) const;

    PickupOwnershipRegistry& registry_;
};

// "[7, 9]", "[]": identifiers as the log lines write them.
std::string describeObjectIds(const std::vector<std::int64_t>& ids);

} // namespace platform
