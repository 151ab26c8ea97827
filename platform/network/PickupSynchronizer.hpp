#pragma once

#include "host/scene/Entity.hpp"
#include "platform/contract/NetworkParticipant.hpp"
#include "platform/contract/PickupSynchronizationMessage.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace platform {

// Something a game lets the other devices follow while one player moves it: its transform
// relative to its parent.
class PickupSynchronizableObject {
public:
    virtual ~PickupSynchronizableObject() = default;
    virtual glm::vec3 position() const = 0;
    virtual void setPosition(const glm::vec3& position) = 0;
    virtual glm::quat orientation() const = 0;
    virtual void setOrientation(const glm::quat& orientation) = 0;
    virtual glm::vec3 scale() const = 0;
    virtual void setScale(const glm::vec3& scale) = 0;
};

// A scene entity as a synchronisable object: its transform relative to its parent. Holds the
// entity strongly, as the synchroniser holds every object it moves.
class EntityPickupObject final : public PickupSynchronizableObject {
public:
    explicit EntityPickupObject(std::shared_ptr<host::Entity> entity) : entity_(std::move(entity)) {}
    glm::vec3 position() const override { return entity_->position(); }
    void setPosition(const glm::vec3& position) override { entity_->setPosition(position); }
    glm::quat orientation() const override { return entity_->orientation(); }
    void setOrientation(const glm::quat& orientation) override { entity_->setOrientation(orientation); }
    glm::vec3 scale() const override { return entity_->scale(); }
    void setScale(const glm::vec3& scale) override { entity_->setScale(scale); }
    const std::shared_ptr<host::Entity>& entity() const { return entity_; }

private:
    std::shared_ptr<host::Entity> entity_;
};

// Told when synchronised objects change hands, and every frame which ones others move.
class PickupSynchronizerListener {
public:
    virtual ~PickupSynchronizerListener() = default;
    virtual void startedSynchronization(const std::vector<std::int64_t>& objects) = 0;
    virtual void stoppedSynchronization(const std::vector<std::int64_t>& objects) = 0;
    virtual void cancelledSynchronization(const std::vector<std::int64_t>& objects) = 0;
    virtual void updatedSynchronization(const std::vector<std::int64_t>& objects) = 0;
};

// The pick-up synchronisation of one match, as games and the in-game loop use it.
class PickupSynchronizer : public Tickable {
public:
    virtual void setListener(const std::shared_ptr<PickupSynchronizerListener>& listener) = 0;
    virtual void removeListener() = 0;
    // An entity is synchronised through its transform relative to its parent.
    void enableSynchronization(std::int64_t id, const std::shared_ptr<host::Entity>& entity) {
        enableSynchronization(id, std::make_shared<EntityPickupObject>(entity));
    }
    virtual void enableSynchronization(std::int64_t id,
                                       std::shared_ptr<PickupSynchronizableObject> object) = 0;
    virtual void disableSynchronization(std::int64_t id) = 0;
    virtual void requestStartOwnership(const std::vector<std::int64_t>& objects) = 0;
    virtual void requestStopOwnership(const std::vector<std::int64_t>& objects) = 0;
    virtual void dropObjects(const std::vector<NetworkParticipant>& participants) = 0;
    // A message and the participant the transport says sent it: requests count only for the
    // sender's own ownership, and announcements and transform updates only from the arbitrator.
    virtual void handle(const PickupSynchronizationMessage& message, const NetworkParticipant& sender) = 0;
    virtual std::vector<SynchronizedObjectDescription> serialize() const = 0;
    virtual void deserialize(const std::vector<SynchronizedObjectDescription>& descriptions) = 0;
};

} // namespace platform
