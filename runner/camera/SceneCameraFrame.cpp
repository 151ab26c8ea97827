#include "runner/camera/SceneCameraFrame.hpp"

#include "platform/foundation/FatalError.hpp"

#include "host/scene/PerspectiveCamera.hpp"

namespace runner {

ViewRect framingRectangle(float viewWidth, float viewHeight, DeviceOrientation orientation,
                          HorizontalSizeClass sizeClass) {
    const bool barOnRight =
        orientation == DeviceOrientation::landscape && sizeClass == HorizontalSizeClass::regular;
    const float right = barOnRight ? gameButtonBarThickness : 4.0f;
    const float bottom = barOnRight ? 4.0f : gameButtonBarThickness;
    return ViewRect{4.0f, 4.0f, viewWidth - (right + 4.0f), viewHeight - (bottom + 4.0f)};
}

host::Entity& SceneCameraFrame::camera() const {
    auto cached = camera_.lock();
    if (!cached || cached->scene() != scene_.get() || !cached->has<host::PerspectiveCameraComponent>()) {
        auto cameras = scene_->entitiesWith<host::PerspectiveCameraComponent>();
        if (cameras.empty()) platform::fatalError("The 3D view's scene has no camera entity");
        cached = cameras.front();
        camera_ = cached;
    }
    return *cached;
}

float SceneCameraFrame::nearPlane() const {
    const auto* component = camera().get<host::PerspectiveCameraComponent>();
    if (component == nullptr) platform::fatalError("The camera entity has no perspective camera component");
    return component->near;
}

bool SceneCameraFrame::arePointsVisible(const std::vector<host::Vec3>& points,
                                        const host::Transform& cameraTransform) {
    host::Entity& cam = camera();
    const host::Transform remembered = cam.transform();
    cam.setTransform(cameraTransform);
    const ViewRect rect = framingRectangle(width_, height_, orientation_, sizeClass_);
    const host::Vec2 size(width_, height_);
    bool visible = true;
    for (const auto& point : points) {
        auto projected = host::PerspectiveCamera::project(cam, point, size);
        if (!projected || !rect.contains(projected->x, projected->y)) {
            visible = false;
            break;
        }
    }
    cam.setTransform(remembered);
    return visible;
}

} // namespace runner
