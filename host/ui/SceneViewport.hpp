#pragma once

#include "host/events/InputEvent.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"
#include "host/scene/Scene.hpp"
#include "host/scene/SceneBackground.hpp"

#include <memory>

namespace host::ui {

// A 3D view embedded in the 2D tree (the game table). The 2D tree lays it out like any view;
// the application renders its scene into that rectangle first and composites the 2D layer
// over it. Pointer events that no 2D view takes go to the viewport under the pointer.
class SceneViewport {
public:
    virtual ~SceneViewport() = default;

    virtual std::shared_ptr<Scene> scene() const = 0;
    // The entity holding the PerspectiveCameraComponent to render from.
    virtual std::shared_ptr<Entity> camera() const = 0;
    virtual SceneBackground background() const = 0;

    // The laid-out size in points and the display's pixel scale, before every frame.
    virtual void setViewSize(float widthPoints, float heightPoints, float pixelScale) = 0;
    // Once a frame before rendering: the camera first, then the scene's own update.
    virtual void frame(double deltaSeconds) = 0;
    // After a frame: when the view next needs one though nothing happens to it (see
    // FrameDue). Input, a finished job and a timer step it anyway. Unknown unless it says.
    virtual FrameDue secondsUntilDue() const { return std::nullopt; }
    // Positions in points relative to the viewport's top-left corner. True when taken.
    virtual bool pointer(const PointerEvent& event) {
        (void)event;
        return false;
    }
    virtual bool scroll(const ScrollEvent& event) {
        (void)event;
        return false;
    }
    // A key that no 2D view took. True when taken.
    virtual bool key(const KeyEvent& event) {
        (void)event;
        return false;
    }
};

} // namespace host::ui
