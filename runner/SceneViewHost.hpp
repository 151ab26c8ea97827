#pragma once

#include "host/events/InputEvent.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"
#include "host/ui/SceneViewport.hpp"
#include "runner/VirtualEnvironmentManager.hpp"
#include "runner/camera/CameraController.hpp"
#include "runner/camera/SceneCameraFrame.hpp"
#include "runner/input/PointerGestureRecognizer.hpp"

#include <memory>

namespace runner {

// The 3D view of a session without the session: the scene with its root anchor and camera,
// the camera frame and controller, the pointer gestures, and the background and light the
// surroundings ask for. Each frame updates the scene, whose update runs the camera first and
// then the session (onFrame). Main loop only.
class SceneViewHost : public host::ui::SceneViewport, public VirtualEnvironmentDelegate {
public:
    // The width from which a window counts as a regular (wide) size class, in points.
    static constexpr float regularWidth = 700.0f;
    // What the view shows behind the table where the phone would show its camera.
    static host::Color cameraFeedColor() { return host::Color{0.16f, 0.17f, 0.19f, 1}; }

    SceneViewHost();

    std::shared_ptr<host::Scene> scene() const override { return scene_; }
    std::shared_ptr<host::Entity> camera() const override { return camera_; }
    host::SceneBackground background() const override { return background_; }
    void setViewSize(float widthPoints, float heightPoints, float pixelScale) override;
    void frame(double deltaSeconds) override { scene_->update(deltaSeconds); }
    // The soonest of the camera, the scene's systems and animations, and the session.
    host::FrameDue secondsUntilDue() const override;
    bool pointer(const host::PointerEvent& event) override;
    bool scroll(const host::ScrollEvent& event) override;

    void environmentChanged(Environment) override {}
    void setBackground(const platform::BackgroundEnvironment& background) override;
    void setLightingResource(const platform::BackgroundEnvironmentIBLSkybox& lighting) override;

    const std::shared_ptr<host::Entity>& rootAnchor() const { return rootAnchor_; }
    const std::shared_ptr<host::Entity>& currentSkyboxEntity() const { return currentSkyboxEntity_; }
    const std::shared_ptr<CameraController>& cameraController() const { return cameraController_; }
    const std::shared_ptr<SceneCameraFrame>& cameraFrame() const { return cameraFrame_; }

protected:
    // The session's part of a frame, after the camera.
    virtual void onFrame(double deltaSeconds) = 0;
    // When the session's part next needs a frame; unknown unless the session says.
    virtual host::FrameDue onFrameDue() const { return std::nullopt; }
    // Gestures go to this receiver (the session's touch handler).
    void setGestureReceiver(std::weak_ptr<SceneGestureReceiver> receiver);

private:
    void removeSkyboxEntity();

    std::shared_ptr<host::Scene> scene_ = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> rootAnchor_ = host::Entity::make("Root anchor");
    std::shared_ptr<host::Entity> camera_;
    std::shared_ptr<SceneCameraFrame> cameraFrame_;
    std::shared_ptr<CameraController> cameraController_;
    std::unique_ptr<PointerGestureRecognizer> gestures_;
    std::shared_ptr<host::Entity> currentSkyboxEntity_;
    host::SceneBackground background_;
    host::SceneSubscription frameSubscription_;
    float width_ = 0;
    float height_ = 0;
};

} // namespace runner
