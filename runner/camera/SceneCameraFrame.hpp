#pragma once

#include "runner/camera/CameraFrame.hpp"

#include "host/scene/Scene.hpp"

#include <memory>

namespace runner {

// The camera frame of a 3D view: the first entity of the scene with a perspective camera
// component is the camera; points are projected through it at the view's size in points.
class SceneCameraFrame final : public CameraFrame {
public:
    SceneCameraFrame(std::shared_ptr<host::Scene> scene, DeviceOrientation orientation,
                     HorizontalSizeClass sizeClass)
        : scene_(std::move(scene)), orientation_(orientation), sizeClass_(sizeClass) {}

    void setViewSize(float widthPoints, float heightPoints) {
        width_ = widthPoints;
        height_ = heightPoints;
    }
    float viewWidth() const { return width_; }
    float viewHeight() const { return height_; }
    DeviceOrientation deviceOrientation() const { return orientation_; }
    HorizontalSizeClass horizontalSizeClass() const { return sizeClass_; }

    // The camera entity; a scene without one is a broken invariant (the view adds it first).
    host::Entity& camera() const;

    bool arePointsVisible(const std::vector<host::Vec3>& points,
                          const host::Transform& cameraTransform) override;
    void setCameraTransform(const host::Transform& transform) override { camera().setTransform(transform); }
    host::Transform cameraTransform() const override { return camera().transform(); }
    float nearPlane() const override;
    void updateLayout(DeviceOrientation orientation, HorizontalSizeClass sizeClass) override {
        orientation_ = orientation;
        sizeClass_ = sizeClass;
    }

private:
    std::shared_ptr<host::Scene> scene_;
    DeviceOrientation orientation_;
    HorizontalSizeClass sizeClass_;
    float width_ = 0;
    float height_ = 0;
    mutable std::weak_ptr<host::Entity> camera_;
};

} // namespace runner
