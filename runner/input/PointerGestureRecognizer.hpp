#pragma once

#include "runner/camera/CameraUserControl.hpp"
#include "runner/input/SceneGestureReceiver.hpp"

#include "platform/foundation/FixedSizeQueue.hpp"

#include "host/events/InputEvent.hpp"
#include "host/scene/Entity.hpp"

#include <memory>
#include <optional>

namespace runner {

// Turns the pointer over the 3D view into the view's gestures, the way a phone's recognisers
// would: a press begins at the first touch and ends with whatever lies under the pointer then;
// moving past a threshold while pressed pans (a drag on the table plane); a double click is a
// double tap. A mouse adds hover (moves without a button), the wheel (zoom) and the right
// button (orbit); a double click on nothing the game listens to returns the camera to its
// framing. Positions are in points from the view's top-left corner. Main loop only.
class PointerGestureRecognizer {
public:
    // How far the pointer moves before a press becomes a drag, in points.
    static constexpr float dragThreshold = 10.0f;
    // Points of scroll that make one zoom step.
    static constexpr float scrollPointsPerZoomStep = 40.0f; // one wheel notch

    PointerGestureRecognizer(std::weak_ptr<host::Entity> camera, std::weak_ptr<SceneGestureReceiver> receiver,
                             std::weak_ptr<CameraUserControl> cameraControl = {});

    void setViewSize(float widthPoints, float heightPoints) {
        viewSize_ = host::Vec2(widthPoints, heightPoints);
    }
    // True when the event was taken (every event over the view is).
    bool pointer(const host::PointerEvent& event);
    bool scroll(const host::ScrollEvent& event);

    // The entity of the nearest hit of the ray through the point (length 10, all groups).
    std::shared_ptr<host::Entity> hitTest(const host::Vec2& point) const;
    // The drag transform of a point: its point on the table plane, when the ray meets it.
    std::optional<host::Transform> dragTransform(const host::Vec2& point) const;
    // Recent press positions, oldest first. A pan drags what lies where its press began.
    const platform::FixedSizeQueue<host::Vec2>& latestPressGesturePositions() const {
        return pressPositions_;
    }

private:
    struct Press {
        std::int64_t pointerId = 0;
        host::Vec2 start;
        host::Vec2 last; // the latest position the press was at
        bool doubleTap = false;
        bool panning = false;
    };

    void pressDown(const host::PointerEvent& event, const host::Vec2& p);
    void pressMoved(const host::Vec2& p);
    void pressUp(const host::Vec2& p, bool cancelled);
    void panBegan(const host::Vec2& p);
    void dragTo(const host::Vec2& p);

    std::weak_ptr<host::Entity> camera_;
    std::weak_ptr<SceneGestureReceiver> receiver_;
    std::weak_ptr<CameraUserControl> cameraControl_;
    host::Vec2 viewSize_{0.0f};
    std::optional<Press> press_;
    std::optional<std::int64_t> orbitPointer_;
    host::Vec2 lastOrbitPoint_{0.0f};
    platform::FixedSizeQueue<host::Vec2> pressPositions_{2};
};

} // namespace runner
