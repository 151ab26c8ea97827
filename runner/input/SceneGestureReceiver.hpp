#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/Transform.hpp"

#include <memory>

namespace runner {

// The gestures of the 3D view, each with the entity hit under the pointer (null over empty
// space) or with the drag transform: scale 1, no rotation, the pointer's point on the table
// plane. The runner scene takes them and passes them to the universal input handler; they may
// arrive before loading has finished and after tear-down.
class SceneGestureReceiver {
public:
    virtual ~SceneGestureReceiver() = default;
    virtual void pressBegan(const std::shared_ptr<host::Entity>& entity) = 0;
    virtual void pressEnded(const std::shared_ptr<host::Entity>& entity) = 0;
    virtual void doubleTapped(const std::shared_ptr<host::Entity>& entity) = 0;
    virtual void dragBegan(const std::shared_ptr<host::Entity>& entity,
                           const host::Transform& dragTransform) = 0;
    virtual void dragChanged(const host::Transform& dragTransform) = 0;
    virtual void dragEnded() = 0;
    // The pointer rests over the entity without a button held (a mouse only).
    virtual void hovered(const std::shared_ptr<host::Entity>& entity) { (void)entity; }
    // The wheel turned over the entity by `steps` notches (a mouse only): true when the game
    // takes it, so that the camera does not zoom.
    virtual bool scrolled(const std::shared_ptr<host::Entity>& entity, float steps) {
        (void)entity;
        (void)steps;
        return false;
    }
    // Whether a double click on the entity means something to the game; a double click on
    // anything else returns the camera to its framing.
    virtual bool isInputTarget(const std::shared_ptr<host::Entity>& entity) const {
        return entity != nullptr;
    }
};

} // namespace runner
