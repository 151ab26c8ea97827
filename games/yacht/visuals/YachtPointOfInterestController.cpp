/*
 * Works out which points the camera has to keep in view for the score pad or for the pad together
 * with the dice area, and hands them to the shared point-of-interest controller. The pad's bounds
 * are computed in the root entity's space, and both focus calls end in a common step that converts
 * to world space, remembers the request and passes it on. Separately, a viewing distance for the
 * held pad is computed at creation and again after each frame reload. Without a point-of-interest
 * controller the requests are still remembered and the distance falls back to the configured
 * default.
 */
#include "games/yacht/visuals/YachtPointOfInterestController.hpp"

#include "games/yacht/visuals/YachtScorePad.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <cmath>

namespace yacht {

namespace {

// Seen from straight above, leaning a hair towards the seat so that "up" on screen is defined.
const host::Vec3 fromAbove = glm::normalize(host::Vec3(0.0f, 1.0f, 0.01f));
// Where the thrown dice line up, a little to the right of the pad's side, on the table.
const host::Vec3 diceArea{0.1f, 0.003f, 0.22f};
const host::Vec3 tableFocus{0.0f, 0.0f, 0.1f};

} // namespace

// Returns the axis-aligned box around the turned pad, in the space that position and orientation
// are given in. The room for a held pad is added before turning, so it stays on the pad's own side
// and bottom. For example, a held left-to-right pad turned a quarter about +y spans x from
// -halfDepth to halfDepth + 0.04 and z from -halfWidth to halfWidth + 0.025.
ScorePadBounds scorePadFocusBounds(bool isPickedUp, const host::Vec3& position, const host::Quat& orientation,
                                   bool isRightToLeft) {
    constexpr float halfHeight = 0.00775f;
    const float halfWidth = YachtScorePad::pageWidth / 2, halfDepth = YachtScorePad::pageDepth / 2;
    // Held up, the pad keeps room below for the confirm button and beside it for the hints.
    const float extraSide = isPickedUp ? 0.025f : 0.0f;
    const float xMin = -halfWidth - (isRightToLeft ? 0.0f : extraSide);
    const float xMax = halfWidth + (isRightToLeft ? extraSide : 0.0f);
    const float zMax = halfDepth + (isPickedUp ? 0.04f : 0.0f);
    // Starting from inverted infinities lets the first corner set both limits, so the origin is
    // not drawn into the box by accident.
    host::Vec3 low(INFINITY), high(-INFINITY);
    for (const float x : {xMin, xMax}) {
        for (const float y : {-halfHeight, halfHeight}) {
            for (const float z : {-halfDepth, zMax}) {
                const host::Vec3 corner = orientation * host::Vec3(x, y, z);
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
    }
    // Moving the finished box once gives the same result as moving each of the eight corners.
    return {position + low, position + high};
}

// A null configuration is replaced by the desktop one, so later code reads configuration_ without
// a check.
YachtPointOfInterestController::YachtPointOfInterestController(
    std::shared_ptr<runner::GamePointOfInterestController> pointsOfInterest,
    std::shared_ptr<host::Entity> rootEntity, std::shared_ptr<host::Entity> padIdleEntity,
    std::shared_ptr<host::Entity> pivotEntity,
    std::shared_ptr<const YachtScoresheetConfiguration> configuration)
    : pointsOfInterest_(std::move(pointsOfInterest)), root_(std::move(rootEntity)),
      pad_(std::move(padIdleEntity)), pivot_(std::move(pivotEntity)),
      configuration_(configuration ? std::move(configuration)
                                   : std::make_shared<YachtScoresheetConfigurationDesktop>()) {}

std::shared_ptr<YachtPointOfInterestController>
YachtPointOfInterestController::make(std::shared_ptr<runner::GamePointOfInterestController> pointsOfInterest,
                                     std::shared_ptr<host::Entity> rootEntity,
                                     std::shared_ptr<host::Entity> padIdleEntity,
                                     std::shared_ptr<host::Entity> pivotEntity,
                                     std::shared_ptr<const YachtScoresheetConfiguration> configuration) {
    // The subscription below needs a weak pointer to the finished object, so it is set up here and
    // not in the constructor.
    std::shared_ptr<YachtPointOfInterestController> camera(new YachtPointOfInterestController(
        std::move(pointsOfInterest), std::move(rootEntity), std::move(padIdleEntity), std::move(pivotEntity),
        std::move(configuration)));
    camera->updateOptimalScoresheetCameraDistance();
    if (camera->pointsOfInterest_) {
        if (auto reloaded = camera->pointsOfInterest_->frameWasReloaded()) {
            // The camera holds this subscription itself; a strong capture could keep the camera
            // alive through its own member.
            std::weak_ptr<YachtPointOfInterestController> weak = camera;
            camera->subscriptions_.push_back(reloaded->sink([weak](const host::Void&) {
                if (auto self = weak.lock())
                    self->updateOptimalScoresheetCameraDistance();
            }));
        }
    }
    return camera;
}

ScorePadBounds YachtPointOfInterestController::padBounds() const {
    return scorePadFocusBounds(isPickedUp_, pad_->position(root_.get()), pad_->orientation(root_.get()),
                               configuration_->isRightToLeft());
}

// The pad's turn about the vertical axis in radians, in root space: 0 when its z axis points along
// the root's +z, pi/2 when it points along +x. This is the same sense of rotation that
// focusScoresheet applies to its angle.
float YachtPointOfInterestController::padAngle() const {
    const host::Vec3 forward = pad_->orientation(root_.get()) * host::Vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(forward.x, forward.z);
}

void YachtPointOfInterestController::focusTable() {
    if (!pad_)
        platform::fatalError("Tried to focus scoresheet without assigning it first!");
    // The pad's low corner as it lies (turned with the pivot) and the dice area in the game
    // root's own frame, around a point between the two.
    frame({padBounds().minimum, diceArea}, fromAbove, runner::PointOfInterest::Focus::point(tableFocus));
}

void YachtPointOfInterestController::focusScoresheet(float angle) {
    if (!pad_)
        platform::fatalError("Tried to focus scoresheet without assigning it first!");
    platform::logGameMessage("WARNING! Focusing the scoresheet does not account for table content rotation!",
                             platform::SessionType::yacht);
    const ScorePadBounds bounds = padBounds();
    // The angle turns only the slight lean of fromAbove, so the view stays overhead while screen
    // "up" swings round: 0 leans towards +z, pi/2 towards +x.
    const host::Vec3 direction = glm::angleAxis(angle, host::Vec3(0.0f, 1.0f, 0.0f)) * fromAbove;
    frame({bounds.minimum, bounds.maximum}, direction, runner::PointOfInterest::Focus::average());
}

void YachtPointOfInterestController::frame(std::vector<host::Vec3> points, const host::Vec3& direction,
                                           runner::PointOfInterest::Focus focus) {
    // The table's points are the game root's; the camera works in the world.
    for (auto& point : points)
        point = root_->convertPositionTo(point, nullptr);
    // Only a point focus carries coordinates of its own to convert; an average focus has none.
    if (auto* at = std::get_if<runner::PointOfInterest::Focus::Point>(&focus.value)) {
        at->point = root_->convertPositionTo(at->point, nullptr);
    }
    last_.emplace(std::move(points), runner::PointOfInterest::Priority::game,
                  root_->convertDirectionTo(direction, nullptr), 0.0f,
                  runner::PointOfInterest::Perspective::normal, std::move(focus));
    if (pointsOfInterest_)
        pointsOfInterest_->setPointOfInterest(*last_);
}

void YachtPointOfInterestController::updateOptimalScoresheetCameraDistance() {
    if (!pad_)
        platform::fatalError(
            "Tried to calculate scoresheet camera offset without assigning scoresheet first!");
    // Measured as held, at the origin and unturned, whatever the pad is doing now, so the distance
    // depends on the pad's size, the reading direction and the camera, not on the current pose.
    const ScorePadBounds held = scorePadFocusBounds(
        true, host::Vec3(0.0f), host::Quat(1.0f, 0.0f, 0.0f, 0.0f), configuration_->isRightToLeft());
    const runner::PointOfInterest point(
        {held.minimum, held.maximum}, runner::PointOfInterest::Priority::game, host::Vec3(0.0f, 0.0f, 1.0f),
        0.0f, runner::PointOfInterest::Perspective::normal, runner::PointOfInterest::Focus::average());
    const auto distance = pointsOfInterest_ ? pointsOfInterest_->cameraDistance(point, host::Vec3(0.0f),
                                                                                host::Vec3(0.0f, -1.0f, 0.0f))
                                            : std::nullopt;
    // The default serves both when there is no controller and when the controller cannot give a
    // distance.
    optimalDistance_ = distance.value_or(configuration_->defaultScoresheetCameraDistance());
}

} // namespace yacht
