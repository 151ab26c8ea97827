/*
 * Builds the scene with its root anchor and camera, and does a frame's work inside the scene's own
 * update: the camera controller, then the session's onFrame, then the adjustments that depend on
 * the window size. A new size goes from setViewSize to the camera frame, the gestures and the
 * camera controller. Background and light requests are kept for the viewport to read, while a
 * model dome joins the scene as an entity.
 */
#include "runner/SceneViewHost.hpp"

#include "runner/HintBoxLegibility.hpp"
#include "runner/NarrowWindowPoses.hpp"
#include "runner/ShownScales.hpp"

namespace runner {

SceneViewHost::SceneViewHost() {
    scene_->addAnchor(rootAnchor_);
    camera_ = host::PerspectiveCamera::makeEntity("camera");
    rootAnchor_->addChild(camera_);
    // Where the camera waits until the first point of interest frames the table.
    camera_->look({0, 0, 0}, {0, 0.85f, 0.75f}, {0, 1, 0}, nullptr);
    cameraFrame_ = std::make_shared<SceneCameraFrame>(scene_, DeviceOrientation::landscape,
                                                      HorizontalSizeClass::regular);
    cameraController_ = std::make_shared<CameraController>(cameraFrame_);
    background_.kind = host::SceneBackground::SolidColor{cameraFeedColor()};
    frameSubscription_ = scene_->subscribeToUpdate([this](double dt) {
        cameraController_->update(dt);
        onFrame(dt);
        // These come after onFrame so that they work on what the camera and the session have set
        // in this frame, with the window size as it is now.
        keepNarrowWindowPoses(*scene_, {width_, height_});
        keepHintBoxesLegible(*scene_, *camera_, {width_, height_});
        keepShownScales(*scene_, *camera_, {width_, height_});
    });
}

void SceneViewHost::setGestureReceiver(std::weak_ptr<SceneGestureReceiver> receiver) {
    gestures_ = std::make_unique<PointerGestureRecognizer>(camera_, std::move(receiver), cameraController_);
    // The recognizer gets the current size at once, because setViewSize returns early on an
    // unchanged size and would not pass it on.
    gestures_->setViewSize(width_, height_);
}

void SceneViewHost::setViewSize(float widthPoints, float heightPoints, float) {
    if (widthPoints == width_ && heightPoints == height_)
        return;
    width_ = widthPoints;
    height_ = heightPoints;
    cameraFrame_->setViewSize(widthPoints, heightPoints);
    // A square window counts as portrait, and the width alone decides the size class: 800 by 900
    // is portrait and regular, 600 by 400 is landscape and compact.
    cameraFrame_->updateLayout(
        widthPoints > heightPoints ? DeviceOrientation::landscape : DeviceOrientation::portrait,
        widthPoints >= regularWidth ? HorizontalSizeClass::regular : HorizontalSizeClass::compact);
    if (gestures_)
        gestures_->setViewSize(widthPoints, heightPoints);
    cameraController_->frameDidReload();
}

host::FrameDue SceneViewHost::secondsUntilDue() const {
    host::FrameDue due = host::earliestDue(cameraController_->secondsUntilDue(), onFrameDue());
    // No value means the due time is unknown, so the scene's own time must not be given as the
    // answer for the whole view.
    if (!due)
        return due;
    return host::earliestDue(due, scene_->secondsUntilDue());
}

bool SceneViewHost::pointer(const host::PointerEvent& event) {
    return gestures_ && gestures_->pointer(event);
}

bool SceneViewHost::scroll(const host::ScrollEvent& event) {
    return gestures_ && gestures_->scroll(event);
}

void SceneViewHost::removeSkyboxEntity() {
    if (currentSkyboxEntity_)
        currentSkyboxEntity_->removeFromParent();
    currentSkyboxEntity_.reset();
}

void SceneViewHost::setBackground(const platform::BackgroundEnvironment& background) {
    using B = platform::BackgroundEnvironment;
    if (auto sky = std::get_if<B::skybox>(&background.value)) {
        removeSkyboxEntity();
        background_.kind = host::SceneBackground::Skybox{sky->resource};
    } else if (auto model = std::get_if<B::skyboxModel>(&background.value)) {
        removeSkyboxEntity();
        if (model->model.entity) {
            // A clone hangs in the scene, so taking the dome away later leaves the asset's entity
            // alone. A model without an entity leaves no dome at all.
            currentSkyboxEntity_ = model->model.entity->clone(true);
            rootAnchor_->addChild(currentSkyboxEntity_);
        }
        // The dome is drawn in front of whatever background was set before.
    } else if (auto color = std::get_if<B::color>(&background.value)) {
        removeSkyboxEntity();
        background_.kind = host::SceneBackground::SolidColor{color->color};
    } else {
        removeSkyboxEntity();
        background_.kind = host::SceneBackground::SolidColor{cameraFeedColor()};
    }
}

void SceneViewHost::setLightingResource(const platform::BackgroundEnvironmentIBLSkybox& lighting) {
    if (auto resource = std::get_if<platform::BackgroundEnvironmentIBLSkybox::resource>(&lighting.value)) {
        background_.lighting = resource->resource;
    } else {
        background_.lighting.reset();
    }
}

} // namespace runner
