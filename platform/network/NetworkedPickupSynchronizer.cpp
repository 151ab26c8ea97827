/*
 * Keeps the transforms of shared objects in step between devices. On the owner's device tick()
 * reports them to the arbitrator, whose relay() checks the report and sends it to everybody;
 * receiveUpdates() then turns it into animations that later ticks play on the game's objects.
 * Ownership messages go to arbitration_, while the owner is stored in each object's record and
 * decides whether a device reports the object or animates it. An object has to be enabled first,
 * since ids without a record are refused or skipped.
 */
#include "platform/network/NetworkedPickupSynchronizer.hpp"

#include "host/async/Spawn.hpp"
#include "platform/animation/Easer.hpp"
#include "platform/animation/TransformRigs.hpp"
#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/Overloaded.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {

using Message = PickupSynchronizationMessage;
using UpdateData = PickupSynchronizationMessage::UpdateData;

void logDebug(const std::string& message) {
    writeDebugLog(message, loggerFor(LogCategory::pickupSynchronizer));
}

// Messages a peer should never send are worth seeing without debug output.
void logRefusal(const std::string& message) {
    loggerFor(LogCategory::pickupSynchronizer).error(message);
}

bool isFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A transform a receiver can animate to: finite numbers and an orientation that is a rotation
// (a zero quaternion would turn the interpolation into NaN).
bool isWellFormed(const UpdateData& update) {
    // Unit length is not required: (0, 0, 0, 2) has a squared length of 4 and passes. The duration
    // only has to be finite, as receiveUpdates() clamps it to its range later.
    const glm::quat& q = update.orientation;
    const bool orientationFinite =
        std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    return isFinite(update.position) && isFinite(update.scale) && orientationFinite &&
           glm::dot(q, q) > 0.0f && std::isfinite(update.duration);
}

// False, with a log line naming the first bad entry, when a report holds a value that is
// not a transform.
bool allWellFormed(const std::vector<UpdateData>& updates, const NetworkParticipant& sender) {
    // One bad entry condemns the whole report, since both callers drop it on false; the search
    // therefore stops at the first.
    for (const auto& update : updates) {
        if (isWellFormed(update))
            continue;
        logRefusal("refused update transform from " + emojiForId(sender.id) +
                   " since it holds a non-finite value for " + std::to_string(update.id));
        return false;
    }
    return true;
}

// Null when nobody owns the object. Use the result before record.owner is assigned again, as
// releaseRecord() does.
const NetworkParticipant* ownerOfRecord(const SynchronizedObject& record) {
    return record.owner.owner();
}

} // namespace

std::shared_ptr<NetworkedPickupSynchronizer>
NetworkedPickupSynchronizer::make(std::shared_ptr<PickupSynchronizationTransport> network,
                                  NetworkParticipant arbitrator) {
    std::shared_ptr<NetworkedPickupSynchronizer> synchronizer(
        new NetworkedPickupSynchronizer(std::move(network), std::move(arbitrator)));
    // The subscription is stored in the synchroniser itself, so a strong capture would form a
    // cycle and keep it alive for good. The weak pointer can only be made once a shared_ptr
    // exists, which is why this happens here and not in the constructor.
    std::weak_ptr<NetworkedPickupSynchronizer> weakSelf = synchronizer;
    // Goes through the member because the network parameter has already been moved from.
    synchronizer->network_->participantsLeftPublisher()
        .sink([weakSelf](const std::vector<NetworkParticipant>& left) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            // As a set: each participant once, in the order first published.
            std::vector<NetworkParticipant> unique;
            for (const auto& participant : left) {
                if (std::none_of(unique.begin(), unique.end(), [&participant](const NetworkParticipant& p) {
                        return p.id == participant.id;
                    })) {
                    unique.push_back(participant);
                }
            }
            self->dropObjects(unique);
        })
        .store(synchronizer->cancellables_);
    return synchronizer;
}

NetworkedPickupSynchronizer::NetworkedPickupSynchronizer(
    std::shared_ptr<PickupSynchronizationTransport> network, NetworkParticipant arbitrator)
    : network_(std::move(network)), arbitrator_(std::move(arbitrator)) {}

void NetworkedPickupSynchronizer::enableSynchronization(std::int64_t id,
                                                        std::shared_ptr<PickupSynchronizableObject> object) {
    // The starting transform is read from the object before the pointer is moved into the record.
    // Enabling an id again replaces its entire record, so the former owner and any running
    // animation are forgotten without a call to the listener.
    SynchronizedObject record;
    record.id = id;
    record.position = object->position();
    record.orientation = object->orientation();
    record.scale = object->scale();
    record.synchronizedObject = std::move(object);
    record.animator = std::make_shared<Animator>();
    logDebug("enable transform synch for: " + std::to_string(id));
    synchronizedObjects_.insert_or_assign(id, std::move(record));
}

void NetworkedPickupSynchronizer::disableSynchronization(std::int64_t id) {
    logDebug("disable transform synch for: " + std::to_string(id));
    // Erases without releasing: the object stays wherever its animation had brought it, and the
    // listener is not told. An unknown id changes nothing.
    synchronizedObjects_.erase(id);
}

void NetworkedPickupSynchronizer::requestStartOwnership(const std::vector<std::int64_t>& objects) {
    arbitration_.requestStartOwnership(objects);
}

void NetworkedPickupSynchronizer::requestStopOwnership(const std::vector<std::int64_t>& objects) {
    arbitration_.requestStopOwnership(objects);
}

const SynchronizedObject* NetworkedPickupSynchronizer::record(std::int64_t id) const {
    // Null means that the id is not enabled. The pointer leads into synchronizedObjects_, so don't
    // keep it across a call that may disable the object.
    auto found = synchronizedObjects_.find(id);
    return found == synchronizedObjects_.end() ? nullptr : &found->second;
}

// --- Messages ---

void NetworkedPickupSynchronizer::handle(const PickupSynchronizationMessage& message,
                                         const NetworkParticipant& sender) {
    // There is no catch-all case, so a new message kind fails to compile until it is handled here.
    // The sender is passed along everywhere because each handler, not this function, judges
    // whether that participant may send the message.
    std::visit(
        overloaded{
            [&](const Message::RequestStartOwnership& c) {
                arbitration_.handleRequestStartOwnership(c.objects, c.owner, sender);
            },
            [&](const Message::RequestStopOwnership& c) {
                arbitration_.handleRequestStopOwnership(c.objects, c.owner, sender);
            },
            [&](const Message::StartOwnership& c) {
                arbitration_.handleStartOwnership(c.objects, c.owner, sender);
            },
            [&](const Message::StopOwnership& c) { arbitration_.handleStopOwnership(c.objects, sender); },
            [&](const Message::RequestUpdate& c) { relay(c.updates, sender); },
            [&](const Message::Update& c) { receiveUpdates(c.updates, sender); },
        },
        message.value);
}

// The arbitrator passes an owner's report on to everybody, once it has checked that the sender
// owns every object it reports on.
void NetworkedPickupSynchronizer::relay(const std::vector<UpdateData>& updates,
                                        const NetworkParticipant& sender) {
    // On every other device a request for an update is ignored without a log line.
    if (!isArbitrator())
        return;
    if (!allWellFormed(updates, sender))
        return;
    // All or nothing: if a sender owns object 3 but not object 5, a report on both is dropped, 3
    // included. The loop still runs to the end so that each refused id is logged.
    bool allOwned = true;
    for (const auto& update : updates) {
        const SynchronizedObject* found = record(update.id);
        if (!found) {
            logDebug("refused relaying update since object is not enabled for synchronization : " +
                     std::to_string(update.id));
            allOwned = false;
            continue;
        }
        const NetworkParticipant* owner = ownerOfRecord(*found);
        if (!owner || owner->id != sender.id) {
            // Also what a report sent just before its owner's stop request looks like.
            logDebug("refused relaying update of " + std::to_string(update.id) + " from " +
                     emojiForId(sender.id) + " since it does not own the object");
            allOwned = false;
        }
    }
    if (!allOwned)
        return;
    // The entries go out unchanged, with the owner's measured duration, and the recipients are not
    // filtered, so the owner can get its own report back.
    sendToAll(Message{Message::Update{updates}});
}

void NetworkedPickupSynchronizer::receiveUpdates(const std::vector<UpdateData>& updates,
                                                 const NetworkParticipant& sender) {
    // Ownership is checked in relay() on the arbitrator and not again here, so an update from
    // anybody else would bypass that check.
    if (sender.id != arbitrator_.id) {
        logRefusal("refused update transform from " + emojiForId(sender.id) +
                   " since it is not the arbitrator");
        return;
    }
    if (!allWellFormed(updates, sender))
        return;

    // Every id is looked up before any record changes, so an update is applied to all its objects
    // or to none, and at() below cannot throw.
    bool allEnabled = true;
    for (const auto& update : updates) {
        if (synchronizedObjects_.count(update.id))
            continue;
        logDebug("refused update transform since object is not enabled for synchronization : " +
                 std::to_string(update.id));
        allEnabled = false;
    }
    if (!allEnabled) {
        logDebug("refused update transform since not all object are enabled for synchronization");
        return;
    }

    for (const auto& update : updates) {
        SynchronizedObject& record = synchronizedObjects_.at(update.id);
        // The owner's object is already ahead of its own relayed report; animating to it would
        // pull the object back.
        if (isLocallyOwned(record))
            continue;
        logDebug("received update for: " + std::to_string(update.id));
        // The record takes the target at once, while the object is still on its way there.
        // releaseRecord() relies on this to finish the move when the animation is cut short.
        record.position = update.position;
        record.orientation = update.orientation;
        record.scale = update.scale;
        // The previous motion may not have ended yet and would otherwise compete with the new one.
        record.animator->cancelAll();
        // The duration comes from another device. The finite check above matters here too, since
        // std::clamp would hand a NaN straight through.
        const double duration = std::clamp(update.duration, minimumUpdateDuration, maximumUpdateDuration);
        const Easer easing{EasingMode::easeInOut(EasingType::circle{})};
        // Translation and rotation share duration and easing and run in parallel, so the object
        // arrives and stops turning at the same moment.
        RigList motion{std::make_shared<LinearTranslation>(duration, update.position, easing),
                       std::make_shared<LinearRotation>(duration, update.orientation, easing, true)};
        record.animator->addSequence(RigList{inParallel(std::move(motion))});
    }
}

// --- Ownership state ---

bool NetworkedPickupSynchronizer::isRemotelyOwned(const SynchronizedObject& record) const {
    // Not the opposite of isLocallyOwned(): for an unowned object both are false, so it is neither
    // reported nor animated.
    const NetworkParticipant* owner = ownerOfRecord(record);
    return owner && !isLocal(*owner);
}

bool NetworkedPickupSynchronizer::isLocallyOwned(const SynchronizedObject& record) const {
    const NetworkParticipant* owner = ownerOfRecord(record);
    return owner && isLocal(*owner);
}

const SynchronizedObjectOwner* NetworkedPickupSynchronizer::ownerOf(std::int64_t id) const {
    // Two kinds of "no owner" differ here: null says the object is not enabled, while a non-null
    // result whose owner() is null says it is enabled and free.
    const SynchronizedObject* found = record(id);
    return found ? &found->owner : nullptr;
}

void NetworkedPickupSynchronizer::setOwner(std::int64_t id, const NetworkParticipant& owner) {
    // Only the record's owner changes; no transform is settled and no listener is called. Ids that
    // are not enabled are ignored.
    auto found = synchronizedObjects_.find(id);
    if (found != synchronizedObjects_.end())
        found->second.owner = SynchronizedObjectOwner::participant(owner);
}

void NetworkedPickupSynchronizer::release(std::int64_t id) {
    auto found = synchronizedObjects_.find(id);
    if (found != synchronizedObjects_.end())
        releaseRecord(found->second);
}

// A remotely moved object stops where the last report put it; the local device's own
// transform of an object it moved itself stands.
void NetworkedPickupSynchronizer::releaseRecord(SynchronizedObject& record) {
    // Has to be asked before the owner is cleared below. For a locally owned object the record's
    // transform is out of date, because tick() reads the object directly and receiveUpdates()
    // skips it, so writing it back would make the object jump.
    if (isRemotelyOwned(record)) {
        // Cancelled before the final transform is set, so that no leftover motion carries the
        // object away from it.
        record.animator->cancelAll();
        record.synchronizedObject->setPosition(record.position);
        record.synchronizedObject->setOrientation(record.orientation);
        record.synchronizedObject->setScale(record.scale);
    }
    record.owner = SynchronizedObjectOwner::none();
}

void NetworkedPickupSynchronizer::dropObjects(const std::vector<NetworkParticipant>& participants) {
    if (participants.empty())
        return;
    // Collects the ids so that the listener gets a single call after the loop, when all the
    // records are already free.
    std::vector<std::int64_t> dropped;
    for (auto& [id, record] : synchronizedObjects_) {
        const NetworkParticipant* owner = ownerOfRecord(record);
        if (!owner)
            continue;
        const bool departed = std::any_of(participants.begin(), participants.end(),
                                          [owner](const NetworkParticipant& p) { return p.id == owner->id; });
        if (!departed)
            continue;
        // The owner pointer must not be used after this call, which resets the owner it was taken
        // from.
        releaseRecord(record);
        dropped.push_back(id);
    }
    if (dropped.empty())
        return;

    std::string who = "[";
    for (std::size_t i = 0; i < participants.size(); ++i) {
        if (i > 0)
            who += ", ";
        who += emojiForId(participants[i].id);
    }
    logDebug("dropping objects: " + describeObjectIds(dropped) + " since " + who + "] disconnected");
    if (auto listener = currentListener())
        listener->cancelledSynchronization(dropped);
}

// Holds ids and owners only. Transforms are not included, so deserialize() has none to apply.
std::vector<SynchronizedObjectDescription> NetworkedPickupSynchronizer::serialize() const {
    std::vector<SynchronizedObjectDescription> descriptions;
    descriptions.reserve(synchronizedObjects_.size());
    for (const auto& [id, record] : synchronizedObjects_)
        descriptions.push_back(SynchronizedObjectDescription{id, record.owner});
    return descriptions;
}

void NetworkedPickupSynchronizer::deserialize(
    const std::vector<SynchronizedObjectDescription>& descriptions) {
    // Reads the records anew at each call, which lets the same lambda give the owned ids before
    // and after the change.
    auto ownedIds = [this] {
        std::vector<std::int64_t> ids;
        for (const auto& [id, record] : synchronizedObjects_) {
            if (ownerOfRecord(record))
                ids.push_back(id);
        }
        return ids;
    };

    // The listener hears of the cancellation while the old owners are still recorded; the release
    // follows. Objects that keep their owner are also cancelled here and started again at the end.
    const auto previouslyOwned = ownedIds();
    if (!previouslyOwned.empty()) {
        if (auto listener = currentListener())
            listener->cancelledSynchronization(previouslyOwned);
    }
    // Starts from a clean slate: an enabled object that the descriptions leave out ends up without
    // an owner.
    for (auto& [id, record] : synchronizedObjects_)
        releaseRecord(record);

    for (const auto& description : descriptions) {
        auto found = synchronizedObjects_.find(description.id);
        if (found == synchronizedObjects_.end()) {
            logDebug("skipping deserialize object " + std::to_string(description.id) +
                     " since it's not enabled for synchronization");
            continue;
        }
        // The last description wins: 7 owned by a remote participant followed by 7 without an
        // owner leaves 7 free and settled at its recorded transform.
        SynchronizedObject& record = found->second;
        // A later description of the same object may free what an earlier one gave away.
        if (!description.owner.owner() && isRemotelyOwned(record))
            releaseRecord(record);
        record.owner = description.owner;
    }

    // Taken from the records and not from the descriptions, so skipped ids are left out and a
    // repeated id appears once.
    const auto nowOwned = ownedIds();
    if (!nowOwned.empty()) {
        if (auto listener = currentListener())
            listener->startedSynchronization(nowOwned);
    }
}

// --- Frames ---

host::FrameDue NetworkedPickupSynchronizer::secondsUntilDue() const {
    // One owned object is enough to ask for a frame at once: a local one has to be reported and a
    // remote one animated. With none, no frame is requested.
    for (const auto& [id, record] : synchronizedObjects_) {
        if (ownerOfRecord(record) != nullptr)
            return 0.0;
    }
    return host::notDue;
}

void NetworkedPickupSynchronizer::tick(double deltaTime) {
    time_ += deltaTime;
    timeSinceLastSend_ += deltaTime;
    // The time actually passed, not sendInterval, goes out as the duration. If the interval were
    // 0.1 s, ticks of 0.04 s would send on the third tick with 0.12, so the receiver's motion
    // fills the real gap between reports.
    const double elapsed = timeSinceLastSend_;

    if (elapsed >= sendInterval) {
        // Restarts from zero even when this device owns nothing and no report is sent. The
        // overshoot is not carried over, as elapsed already includes it.
        timeSinceLastSend_ = 0.0;
        std::vector<UpdateData> updates;
        for (const auto& [id, record] : synchronizedObjects_) {
            if (!isLocallyOwned(record))
                continue;
            const auto& object = *record.synchronizedObject;
            updates.push_back(
                UpdateData{id, object.position(), object.orientation(), object.scale(), elapsed});
        }
        if (!updates.empty())
            sendToArbitrator(Message{Message::RequestUpdate{std::move(updates)}});
    }

    // Collected first: a game's object may call back into the synchroniser from its setters.
    std::vector<std::int64_t> animated;
    for (const auto& [id, record] : synchronizedObjects_) {
        if (isRemotelyOwned(record))
            animated.push_back(id);
    }
    for (const std::int64_t id : animated) {
        // Looked up again, because a setter called for an earlier object may have disabled this
        // one.
        auto found = synchronizedObjects_.find(id);
        if (found == synchronizedObjects_.end())
            continue;
        // Copies of the shared pointers keep the object and its animator alive through update(),
        // even if a setter erases the record meanwhile.
        const auto object = found->second.synchronizedObject;
        const auto animator = found->second.animator;
        animator->update(
            time_, object->position(), object->orientation(),
            [&object](const glm::vec3& position) { object->setPosition(position); },
            [&object](const glm::quat& orientation) { object->setOrientation(orientation); });
    }
    // Called on every tick, also with an empty list. It can still name an id that was disabled
    // during the loop above.
    if (auto listener = currentListener())
        listener->updatedSynchronization(animated);
}

// --- Send path ---

void NetworkedPickupSynchronizer::sendToArbitrator(PickupSynchronizationMessage message) {
    send(std::move(message), std::vector<NetworkParticipant>{arbitrator_});
}

void NetworkedPickupSynchronizer::sendToRemoteParticipants(PickupSynchronizationMessage message) {
    // Compared by id, so the local device is left out even if its other participant data differs.
    const std::int64_t localId = localParticipant().id;
    std::vector<NetworkParticipant> remote;
    for (auto& participant : network_->currentParticipants()) {
        if (participant.id != localId)
            remote.push_back(std::move(participant));
    }
    send(std::move(message), std::move(remote));
}

void NetworkedPickupSynchronizer::sendToAll(PickupSynchronizationMessage message) {
    // Unlike sendToRemoteParticipants(), this keeps the local participant if the transport lists
    // it, so the arbitrator can receive its own update.
    send(std::move(message), network_->currentParticipants());
}

void NetworkedPickupSynchronizer::send(PickupSynchronizationMessage message,
                                       std::vector<NetworkParticipant> recipients) {
    // The task owns the transport and the message: the send may outlive this synchroniser.
    auto network = network_;
    // The caller does not wait for the send, and nothing here reports its result back.
    host::spawn(
        [network, message = std::move(message), recipients = std::move(recipients)]() -> host::Task<void> {
            co_await network->send(message, recipients);
        });
}

} // namespace platform
