/*
 * Answers whether a set of points would show on screen from a trial camera pose, and works out the
 * rectangle they must fall in. The visibility test finds the scene's camera, moves it to the trial
 * pose, projects each point at the current view size and then restores the old pose. Layout and
 * size are read afresh on each test, so a change counts from the next one.
 */
#include "runner/camera/SceneCameraFrame.hpp"

#include "platform/foundation/FatalError.hpp"

#include "host/scene/PerspectiveCamera.hpp"

#include <algorithm>

namespace runner {

float framingMargin(float viewWidth, float viewHeight) {
    return std::max(minimumFramingMargin, framingMarginFraction * std::min(viewWidth, viewHeight));
}

ViewRect framingRectangle(float viewWidth, float viewHeight, DeviceOrientation orientation,
                          HorizontalSizeClass sizeClass) {
    const bool barOnRight =
        orientation == DeviceOrientation::landscape && sizeClass == HorizontalSizeClass::regular;
    const float margin = framingMargin(viewWidth, viewHeight);
    const float right = barOnRight ? gameButtonBarThickness : margin;
    const float bottom = barOnRight ? margin : gameButtonBarThickness;
    // At 1280 by 800 in regular landscape the margin is 40, so the width is 1280 - (90 + 40) =
    // 1150 and the right edge lies at 1190, just where the bar begins.
    return ViewRect{margin, margin, viewWidth - (right + margin), viewHeight - (bottom + margin)};
}

host::Entity& SceneCameraFrame::camera() const {
    auto cached = camera_.lock();
    // The weak reference keeps no camera alive, so a cached one counts only while it is still in
    // this scene and has its component.
    if (!cached || cached->scene() != scene_.get() || !cached->has<host::PerspectiveCameraComponent>()) {
        auto cameras = scene_->entitiesWith<host::PerspectiveCameraComponent>();
        if (cameras.empty())
            platform::fatalError("The 3D view's scene has no camera entity");
        cached = cameras.front();
        camera_ = cached;
    }
    return *cached;
}

float SceneCameraFrame::nearPlane() const {
    const auto* component = camera().get<host::PerspectiveCameraComponent>();
    if (component == nullptr)
        platform::fatalError("The camera entity has no perspective camera component");
    return component->near;
}

bool SceneCameraFrame::arePointsVisible(const std::vector<host::Vec3>& points,
                                        const host::Transform& cameraTransform) {
    host::Entity& cam = camera();
    const host::Transform remembered = cam.transform();
    cam.setTransform(cameraTransform);
    // Until a view size is set, the width here is negative, so no point can pass.
    const ViewRect rect = framingRectangle(width_, height_, orientation_, sizeClass_);
    const host::Vec2 size(width_, height_);
    bool visible = true;
    for (const auto& point : points) {
        auto projected = host::PerspectiveCamera::project(cam, point, size);
        // A point without a projection counts as not visible.
        if (!projected || !rect.contains(projected->x, projected->y)) {
            visible = false;
            break;
        }
    }
    cam.setTransform(remembered);
    return visible;
}

} // namespace runner
