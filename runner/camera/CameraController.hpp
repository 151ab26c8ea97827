#pragma once

#include "runner/camera/CameraFrame.hpp"
#include "runner/camera/CameraUserControl.hpp"
#include "runner/pointsofinterest/PointOfInterestControllerDelegate.hpp"

#include "host/reactive/PassthroughSubject.hpp"
#include "host/scene/FrameDue.hpp"

#include <memory>
#include <optional>

namespace runner {

// Frames the active point of interest: finds the nearest camera position along the point's
// preferred direction from which every point lies inside the framing rectangle, jumps there
// the first time and glides there (eased, one second) afterwards, and again after every layout
// change. On top of the framing, a mouse may zoom and orbit within limits. Main loop only.
class CameraController final : public PointOfInterestControllerDelegate, public CameraUserControl {
public:
    struct Animation {
        enum class Kind { none, idle, animating };
        Kind kind = Kind::none;
        host::Transform from;
        host::Transform to;
        double elapsed = 0;
    };

    // Limits of the user's view: distance factor, and yaw and pitch in radians.
    static constexpr float minimumZoom = 0.55f;
    static constexpr float maximumZoom = 1.6f;
    static constexpr float maximumYaw = 1.0f;
    static constexpr float maximumPitch = 0.45f;

    explicit CameraController(std::shared_ptr<CameraFrame> frame) : frame_(std::move(frame)) {}

    // PointOfInterestControllerDelegate
    void activePointOfInterestChanged(const std::optional<PointOfInterest>& point,
                                      const std::optional<PointOfInterestIdentifier>& id) override;
    void activeSlotChanged(std::optional<std::int64_t>, std::int64_t) override {}
    std::optional<float> cameraDistance(const PointOfInterest&, const host::Vec3&,
                                        const host::Vec3&) override {
        return std::nullopt;
    }
    host::AnyPublisher<host::Void> frameWasReloaded() const override {
        return frameWasReloaded_.eraseToAnyPublisher();
    }

    // After a layout change: announces the reload, then reframes.
    void frameDidReload();
    // Once per frame, before the runner scene.
    void update(double deltaTime);
    // Due while it moves to a new framing or eases towards the view the user asked for.
    host::FrameDue secondsUntilDue() const;
    void reframe();
    // The nearest candidate from the focus along `direction`, starting no closer than the
    // minimum distance and the near plane, in steps of 0.01 up to 10; none when none shows
    // every point or the search is degenerate.
    std::optional<host::Transform> findCameraTransform(const std::vector<host::Vec3>& points,
                                                       host::Vec3 focus, host::Vec3 direction,
                                                       float minimumDistance);
    static std::optional<host::Vec3> focusPoint(const PointOfInterest& point);
    static double easeInOutCubic(double x);

    // CameraUserControl
    void zoomBy(float steps) override;
    void orbitBy(float dxPoints, float dyPoints) override;
    void resetUserView() override;

    const std::optional<PointOfInterest>& activePointOfInterest() const { return activePointOfInterest_; }
    const Animation& animation() const { return animation_; }
    const std::shared_ptr<CameraFrame>& frame() const { return frame_; }

private:
    struct UserView {
        float zoom = 1.0f;
        float yaw = 0.0f;
        float pitch = 0.0f;
        bool operator==(const UserView&) const = default;
    };

    // Where the framing has the camera now (the camera itself while no user view applies).
    host::Transform presentFraming() const;
    // Writes the framing with the user's view applied around the focus.
    void place(const host::Transform& framing);
    host::Transform withUserView(const host::Transform& framing) const;

    std::shared_ptr<CameraFrame> frame_;
    std::optional<PointOfInterest> activePointOfInterest_;
    host::PassthroughSubject<host::Void> frameWasReloaded_;
    Animation animation_;
    host::Transform framing_;
    std::optional<host::Vec3> focus_;
    UserView view_;
    UserView viewTarget_;
};

} // namespace runner
