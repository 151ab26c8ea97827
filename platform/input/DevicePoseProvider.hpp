#pragma once

#include "platform/foundation/UpdateTicker.hpp"

#include "host/reactive/PassthroughSubject.hpp"
#include "host/reactive/Publisher.hpp"
#include "host/scene/Entity.hpp"

#include <memory>

namespace platform {

// The pose of the viewer's device, published once per frame, for games that place things
// relative to the viewer.
class DevicePoseProvider {
public:
    virtual ~DevicePoseProvider() = default;
    // One value per frame; nothing is replayed to a late subscriber.
    virtual host::AnyPublisher<host::Transform> devicePosePublisher() const = 0;
    virtual host::Transform currentDevicePose() const = 0;
    virtual bool isFollowingEntity() const = 0;
};

// Takes the pose from an entity it follows: that entity's world transform.
class EntityDevicePoseProvider final : public DevicePoseProvider, public Tickable {
public:
    // The followed entity; none at creation. A new value is used at once.
    std::shared_ptr<host::Entity> activeEntity;

    host::AnyPublisher<host::Transform> devicePosePublisher() const override {
        return devicePoseSubject_.eraseToAnyPublisher();
    }
    // The followed entity's world transform, or the identity when none is followed.
    host::Transform currentDevicePose() const override {
        return activeEntity ? activeEntity->transform(nullptr) : host::Transform{};
    }
    bool isFollowingEntity() const override { return activeEntity != nullptr; }
    // Sends the current pose every frame, changed or not.
    void tick(double) override { devicePoseSubject_.send(currentDevicePose()); }
    // The pose moves only with the camera, which steps the table while it moves.
    host::FrameDue secondsUntilDue() const override { return host::notDue; }

private:
    host::PassthroughSubject<host::Transform> devicePoseSubject_;
};

} // namespace platform
