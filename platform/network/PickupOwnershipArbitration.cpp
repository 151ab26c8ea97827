/*
 * Carries ownership requests to the arbitrator and turns its decisions into registry changes. On
 * the arbitrator, mayGrant checks a request; a grant updates the registry, tells the listener and
 * is then announced to the remote participants. Those devices apply the announcement through the
 * same registry calls, once they have checked that the arbitrator sent it and that every object is
 * registered with them. Nothing is stored here between calls: the owners live in the registry, so
 * the answer to a request depends on the ones handled before it.
 */
#include "platform/network/PickupOwnershipArbitration.hpp"

#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/foundation/Logging.hpp"

#include <string>

namespace platform {

namespace {

using Message = PickupSynchronizationMessage;

void logDebug(const std::string& message) {
    writeDebugLog(message, loggerFor(LogCategory::pickupSynchronizer));
}

// Messages a peer should never send are worth seeing without debug output.
void logRefusal(const std::string& message) {
    loggerFor(LogCategory::pickupSynchronizer).error(message);
}

const std::string& emoji(const NetworkParticipant& participant) {
    return emojiForId(participant.id);
}

// The owner of a record when it is a participant other than `participant`.
const NetworkParticipant* ownedByOther(const SynchronizedObjectOwner& owner,
                                       const NetworkParticipant& participant) {
    const NetworkParticipant* current = owner.owner();
    // Null covers two cases, a free object and one the participant already holds, so asking again
    // for an object one owns is no conflict.
    return current && current->id != participant.id ? current : nullptr;
}

} // namespace

std::string describeObjectIds(const std::vector<std::int64_t>& ids) {
    std::string text = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += std::to_string(ids[i]);
    }
    return text + "]";
}

void PickupOwnershipArbitration::requestStartOwnership(const std::vector<std::int64_t>& objects) {
    const NetworkParticipant local = registry_.localParticipant();
    logDebug("sending request start ownership for " + describeObjectIds(objects) + " by " + emoji(local));
    // The local participant travels as the requester; its id has to match the sender's at the
    // arbitrator, or senderAsksForItself refuses the request.
    registry_.sendToArbitrator(Message{Message::RequestStartOwnership{objects, local}});
}

void PickupOwnershipArbitration::requestStopOwnership(const std::vector<std::int64_t>& objects) {
    const NetworkParticipant local = registry_.localParticipant();
    logDebug("sending request stop ownership for " + describeObjectIds(objects) + " by " + emoji(local));
    registry_.sendToArbitrator(Message{Message::RequestStopOwnership{objects, local}});
}

void PickupOwnershipArbitration::handleRequestStartOwnership(const std::vector<std::int64_t>& objects,
                                                             const NetworkParticipant& requester,
                                                             const NetworkParticipant& sender) {
    // A refusal ends here with log lines only; no answer goes back to the requester.
    if (!mayGrant(RequestKind{"start", "is already owned by"}, objects, requester, sender))
        return;
    logDebug("start owning " + emoji(requester) + ": " + describeObjectIds(objects));
    // Owners change only after the whole list has passed, so a refused request leaves no object
    // half handed over.
    for (const std::int64_t id : objects)
        registry_.setOwner(id, requester);
    // The shared pointer keeps the listener alive during the call, and is null when there is none.
    if (auto listener = registry_.currentListener())
        listener->startedSynchronization(objects);
    // The announcement leaves this device out, so the steps above are the only ones that apply the
    // grant here.
    registry_.sendToRemoteParticipants(Message{Message::StartOwnership{objects, requester}});
}

void PickupOwnershipArbitration::handleRequestStopOwnership(const std::vector<std::int64_t>& objects,
                                                            const NetworkParticipant& requester,
                                                            const NetworkParticipant& sender) {
    // Free objects pass too. If A asks to stop 7 and 9 while it holds 7 and 9 is free, both are
    // released and announced; if B holds 9, nothing is released and A keeps 7.
    if (!mayGrant(RequestKind{"stop", "is owned by"}, objects, requester, sender))
        return;
    for (const std::int64_t id : objects)
        registry_.release(id);
    if (auto listener = registry_.currentListener())
        listener->stoppedSynchronization(objects);
    logDebug("stopped ownership " + emoji(requester) + ": " + describeObjectIds(objects));
    // Only the identifiers are sent: a receiver releases the objects without comparing the owner
    // it has recorded.
    registry_.sendToRemoteParticipants(Message{Message::StopOwnership{objects}});
}

void PickupOwnershipArbitration::handleStartOwnership(const std::vector<std::int64_t>& objects,
                                                      const NetworkParticipant& owner,
                                                      const NetworkParticipant& sender) {
    if (!sentByArbitrator("start ownership", sender))
        return;
    // One unknown identifier drops the whole announcement: with 7 registered and 9 not, neither
    // gets the new owner on this device.
    if (!allRegistered(objects, "start")) {
        logDebug("refused start ownership of " + describeObjectIds(objects) + " by " + emoji(owner) +
                 " since all objects are not available to ownership");
        return;
    }
    // The recorded owner is not consulted, because the arbitrator has already settled any
    // conflict; its announcement replaces what this device had.
    for (const std::int64_t id : objects)
        registry_.setOwner(id, owner);
    if (auto listener = registry_.currentListener())
        listener->startedSynchronization(objects);
    logDebug("started ownership " + emoji(owner) + ": " + describeObjectIds(objects));
}

void PickupOwnershipArbitration::handleStopOwnership(const std::vector<std::int64_t>& objects,
                                                     const NetworkParticipant& sender) {
    if (!sentByArbitrator("stop ownership", sender))
        return;
    if (!allRegistered(objects, "stop")) {
        logDebug("refused stop ownership of " + describeObjectIds(objects));
        return;
    }
    // Releasing comes before the listener is told, so a listener that reads the registry finds the
    // objects already free.
    for (const std::int64_t id : objects)
        registry_.release(id);
    if (auto listener = registry_.currentListener())
        listener->stoppedSynchronization(objects);
    logDebug("stopped ownership: " + describeObjectIds(objects));
}

bool PickupOwnershipArbitration::mayGrant(const RequestKind& kind, const std::vector<std::int64_t>& objects,
                                          const NetworkParticipant& requester,
                                          const NetworkParticipant& sender) const {
    // A std::string, because the log lines below join it to literals and + cannot join two
    // character pointers.
    const std::string what = kind.name;
    // Tested first, so that a device that is not the arbitrator notes the request at debug level
    // and never reaches the error log of senderAsksForItself.
    if (!registry_.isArbitrator()) {
        logDebug("ignoring " + what + " ownership request since not arbitrator");
        return false;
    }
    if (!senderAsksForItself(kind.name, requester, sender))
        return false;

    // The loop runs on after a failure, so that each identifier standing in the way gets its own
    // log line. An empty list meets no obstacle and is granted.
    bool allAvailable = true;
    for (const std::int64_t id : objects) {
        const SynchronizedObjectOwner* owner = registry_.ownerOf(id);
        // Null means unregistered; a registered object nobody holds still has an owner record, one
        // that names no participant.
        if (!owner) {
            logDebug("refused " + what + " ownership since object is not enabled for for synchronization : " +
                     std::to_string(id));
            allAvailable = false;
        } else if (const NetworkParticipant* other = ownedByOther(*owner, requester)) {
            logDebug("refused " + what + " ownership request of " + std::to_string(id) + " by " +
                     emoji(requester) + " since object " + kind.ownedByOther + " " + emoji(*other));
            allAvailable = false;
        }
    }
    if (!allAvailable) {
        logDebug("refused " + what + " ownership request of " + describeObjectIds(objects) + " by " +
                 emoji(requester) + " since all objects are not available to ownership");
    }
    return allAvailable;
}

bool PickupOwnershipArbitration::senderAsksForItself(const char* what, const NetworkParticipant& requester,
                                                     const NetworkParticipant& sender) const {
    // Participants are compared by id alone. The sender comes from the transport while the
    // requester is part of the message, so a mismatch means that a peer named someone else.
    if (requester.id == sender.id)
        return true;
    logRefusal(std::string("refused ") + what + " ownership request by " + emoji(sender) + " on behalf of " +
               emoji(requester));
    return false;
}

bool PickupOwnershipArbitration::sentByArbitrator(const char* what, const NetworkParticipant& sender) const {
    if (sender.id == registry_.arbitrator().id)
        return true;
    logRefusal(std::string("refused ") + what + " from " + emoji(sender) + " since it is not the arbitrator");
    return false;
}

bool PickupOwnershipArbitration::allRegistered(const std::vector<std::int64_t>& objects,
                                               const char* what) const {
    bool all = true;
    for (const std::int64_t id : objects) {
        // Tests whether a record exists, not who holds the object: free and owned objects both
        // count as registered.
        if (registry_.ownerOf(id))
            continue;
        logDebug(std::string("refused ") + what +
                 " ownership since object is not enabled for for synchronization : " + std::to_string(id));
        all = false;
    }
    return all;
}

} // namespace platform
