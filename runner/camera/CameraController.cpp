/*
 * Finds a camera transform that shows the points of the active point of interest, and moves the
 * camera there. A new point of interest or a reloaded frame leads to reframe, which places the
 * first framing at once and eases to later ones. update advances that move and lets the user's
 * zoom and orbit trail their targets. Camera changes go through place, which stores the plain
 * framing and passes the frame that framing with the user's view applied, so the two can change
 * independently.
 */
#include "runner/camera/CameraController.hpp"

#include "platform/animation/QuaternionMath.hpp"
#include "platform/foundation/TransformMath.hpp"

#include <algorithm>
#include <cmath>

namespace runner {

namespace {

// Candidates lie between the minimum distance and this one, searchStep apart, both measured in
// lengths of the preferred direction.
constexpr float searchEnd = 10.0f;
constexpr float searchStep = 0.01f;
// The user's view follows its target at this rate per second.
constexpr float userViewRate = 12.0f;
// The camera never orbits below or above these elevations, in radians.
constexpr float lowestElevation = 0.12f;
constexpr float highestElevation = 1.45f;

bool isFinite(const host::Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

host::Quat shorterArcSlerp(const host::Quat& from, host::Quat to, float k) {
    // q and -q are the same rotation, but a negative dot product means the interpolation would go
    // the long way round.
    if (glm::dot(platform::quatmath::asVec4(from), platform::quatmath::asVec4(to)) < 0.0f)
        to = -to;
    return platform::quatmath::slerp(from, to, k);
}

} // namespace

// Maps 0 to 1 onto 0 to 1, slow at both ends: 0.25 gives 0.0625 and 0.75 gives 0.9375. Both
// branches give 0.5 in the middle, so the motion has no jump there.
double CameraController::easeInOutCubic(double x) {
    if (x < 0.5)
        return 4.0 * x * x * x;
    const double f = 2.0 - 2.0 * x;
    return 1.0 - f * f * f / 2.0;
}

std::optional<host::Vec3> CameraController::focusPoint(const PointOfInterest& point) {
    if (const auto* p = std::get_if<PointOfInterest::Focus::Point>(&point.focus.value))
        return p->point;
    // The mean of no points is undefined: no focus, so no reframe.
    if (point.points.empty())
        return std::nullopt;
    host::Vec3 sum(0.0f);
    for (const auto& p : point.points)
        sum += p;
    return sum / static_cast<float>(point.points.size());
}

void CameraController::activePointOfInterestChanged(const std::optional<PointOfInterest>& point,
                                                    const std::optional<PointOfInterestIdentifier>&) {
    // Stored even when empty. reframe then does nothing, and the camera stays where it is.
    activePointOfInterest_ = point;
    reframe();
}

void CameraController::frameDidReload() {
    // Sent first, so the signal goes out before the camera is framed anew.
    frameWasReloaded_.send();
    reframe();
}

// Steps away from the focus along the direction and returns the first transform, looking back at
// the focus, from which the frame reports all points visible. Nothing is returned when no
// candidate shows them all.
std::optional<host::Transform> CameraController::findCameraTransform(const std::vector<host::Vec3>& points,
                                                                     host::Vec3 focus, host::Vec3 direction,
                                                                     float minimumDistance) {
    // No nearer than the near plane, in front of which nothing is drawn.
    const float start = std::max(minimumDistance, frame_->nearPlane());
    // A start that is not a number or lies beyond the end gives no candidates at all.
    if (!std::isfinite(start) || start > searchEnd || !isFinite(focus) || !isFinite(direction))
        return std::nullopt;
    // Truncated, and the loop includes both ends: a start of 2 gives about 800 steps.
    const auto count = static_cast<std::int64_t>((searchEnd - start) / searchStep);
    std::vector<host::Vec3> candidates;
    candidates.reserve(static_cast<std::size_t>(count) + 1);
    const host::Vec3 base = focus + direction * start;
    const host::Vec3 step = direction * searchStep;
    // Each candidate is computed from the base, so rounding errors do not add up over hundreds of
    // steps.
    for (std::int64_t i = 0; i <= count; ++i)
        candidates.push_back(base + step * static_cast<float>(i));
    const host::Vec3 up(0.0f, 1.0f, 0.0f);
    // Nearest first, so the first that fits is also the closest view.
    for (const auto& candidate : candidates) {
        const host::Vec3 forward = focus - candidate;
        // A zero direction, or one along the up axis, has no defined look rotation.
        if (!(glm::length(glm::cross(forward, up)) > 1e-6f))
            continue;
        host::Transform trial;
        trial.rotation = platform::lookRotation(forward, up);
        trial.translation = candidate;
        if (frame_->arePointsVisible(points, trial))
            return trial;
    }
    return std::nullopt;
}

// Each early return leaves the camera, the focus and any move under way as they were.
void CameraController::reframe() {
    if (!activePointOfInterest_)
        return;
    auto focus = focusPoint(*activePointOfInterest_);
    if (!focus)
        return;
    auto target = findCameraTransform(activePointOfInterest_->points, *focus,
                                      activePointOfInterest_->preferredDirection,
                                      activePointOfInterest_->minimumDistance);
    if (!target)
        return;
    // Set only once a framing is found, because the user's orbit turns about this point and must
    // match the framing in use.
    focus_ = focus;
    // The first framing has nothing to start from, so it is placed without a move.
    if (animation_.kind == Animation::Kind::none) {
        animation_.kind = Animation::Kind::idle;
        place(*target);
        return;
    }
    // Starts from the present framing, so a move that interrupts another carries on from where the
    // camera is.
    animation_ = Animation{Animation::Kind::animating, presentFraming(), *target, 0.0};
}

void CameraController::update(double deltaTime) {
    bool placed = false;
    if (animation_.kind == Animation::Kind::animating) {
        // elapsed counts seconds, so a move lasts about one. The last step places the target
        // itself and not an interpolated value.
        if (animation_.elapsed >= 1.0) {
            animation_.kind = Animation::Kind::idle;
            place(animation_.to);
            placed = true;
        } else {
            const double e = animation_.elapsed + deltaTime;
            const auto k = static_cast<float>(easeInOutCubic(e));
            const auto& from = animation_.from;
            const auto& to = animation_.to;
            host::Transform t;
            t.scale = from.scale + (to.scale - from.scale) * k;
            t.translation = from.translation + (to.translation - from.translation) * k;
            t.rotation = shorterArcSlerp(from.rotation, to.rotation, k);
            animation_.elapsed = e;
            place(t);
            placed = true;
        }
    }
    if (view_ == viewTarget_)
        return;
    // The share of the gap closed depends on the time passed, not on the number of frames. At 12
    // per second a step of 1/60 s closes about 18 percent, and a negative time closes none.
    const float f = 1.0f - std::exp(-userViewRate * static_cast<float>(std::max(0.0, deltaTime)));
    view_.zoom += (viewTarget_.zoom - view_.zoom) * f;
    view_.yaw += (viewTarget_.yaw - view_.yaw) * f;
    view_.pitch += (viewTarget_.pitch - view_.pitch) * f;
    const UserView gap{viewTarget_.zoom - view_.zoom, viewTarget_.yaw - view_.yaw,
                       viewTarget_.pitch - view_.pitch};
    // The approach only ever gets closer, so it is ended here. secondsUntilDue tests for equality
    // and would otherwise go on asking for frames.
    if (std::abs(gap.zoom) < 1e-4f && std::abs(gap.yaw) < 1e-4f && std::abs(gap.pitch) < 1e-4f)
        view_ = viewTarget_;
    // With no move to carry the new view, the stored framing is placed again. Before the first
    // framing there is none to place.
    if (!placed && animation_.kind != Animation::Kind::none)
        place(framing_);
}

host::FrameDue CameraController::secondsUntilDue() const {
    return host::dueWhile(animation_.kind == Animation::Kind::animating || !(view_ == viewTarget_));
}

void CameraController::zoomBy(float steps) {
    // A value that is not a number would pass through the clamp and stay in the target.
    if (!std::isfinite(steps))
        return;
    // The zoom multiplies the distance to the focus, so two steps give 0.81 of it, and minus one
    // about 1.11. Only the target changes here, and update moves the view.
    viewTarget_.zoom = std::clamp(viewTarget_.zoom * std::pow(0.9f, steps), minimumZoom, maximumZoom);
}

void CameraController::orbitBy(float dxPoints, float dyPoints) {
    if (!std::isfinite(dxPoints) || !std::isfinite(dyPoints))
        return;
    viewTarget_.yaw = std::clamp(viewTarget_.yaw - dxPoints * 0.006f, -maximumYaw, maximumYaw);
    viewTarget_.pitch = std::clamp(viewTarget_.pitch + dyPoints * 0.004f, -maximumPitch, maximumPitch);
}

void CameraController::resetUserView() {
    // The view itself is left alone, so it glides back.
    viewTarget_ = UserView{};
}

host::Transform CameraController::presentFraming() const {
    // With a user view applied, the frame's transform already contains it, and starting a move
    // from there would apply it twice.
    return view_ == UserView{} ? frame_->cameraTransform() : framing_;
}

void CameraController::place(const host::Transform& framing) {
    framing_ = framing;
    frame_->setCameraTransform(withUserView(framing));
}

host::Transform CameraController::withUserView(const host::Transform& framing) const {
    if (view_ == UserView{} || !focus_)
        return framing;
    const host::Vec3 up(0.0f, 1.0f, 0.0f);
    const host::Vec3 offset = framing.translation - *focus_;
    const float horizontal = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    host::Quat pitch = host::identityQuat();
    // An offset straight up or down has no sideways axis to pitch about, so only the yaw applies.
    if (horizontal > 1e-5f) {
        const float elevation = std::atan2(offset.y, horizontal);
        // The limits hold for the resulting elevation, not for the pitch: at an elevation of 1.2 a
        // pitch of 0.5 would reach 1.7, so the turn is cut to 0.25.
        const float turn = std::clamp(elevation + view_.pitch, lowestElevation, highestElevation) - elevation;
        pitch = glm::angleAxis(turn, glm::normalize(glm::cross(offset, up)));
    }
    // The pitch is applied first, and the yaw about the vertical then leaves the elevation as it
    // is.
    const host::Quat delta = glm::angleAxis(view_.yaw, up) * pitch;
    host::Transform t = framing;
    // Position and rotation turn by the same delta about the focus, so it keeps its direction in
    // the picture.
    t.translation = *focus_ + (delta * offset) * view_.zoom;
    t.rotation = glm::normalize(delta * framing.rotation);
    return t;
}

} // namespace runner
