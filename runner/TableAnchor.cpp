/*
 * Turns the table and the game's interface root to a seat by queueing rotations on two animators,
 * one for each entity. The setters store an angle or the presentation mode and pass control to
 * applyRotation, which works out both target rotations. An animated turn then advances as tick
 * feeds the animators, while a turn without animation is written straight to the entities. The
 * placement indicator is handled apart from this: it is a child entity that is shown, hidden or
 * hung elsewhere.
 */
#include "runner/TableAnchor.hpp"

#include "platform/animation/TransformRigs.hpp"

#include <cmath>

namespace runner {

// A unit quaternion holds half the angle, in the order w, x, y, z. Half a turn (pi) gives
// cos(pi/2) = 0 and sin(pi/2) = 1, so (0, 0, 1, 0).
glm::quat verticalRotation(float angle) {
    return glm::quat(std::cos(angle / 2), 0.0f, std::sin(angle / 2), 0.0f);
}

namespace {

void queueTurn(platform::Animator& animator, const glm::quat& target, bool animated) {
    const platform::Easer easing{platform::EasingMode::easeInOut(platform::EasingType::quadratic{})};
    platform::RigList rigs{std::make_shared<platform::LinearRotation>(
        animated ? TableAnchor::turnSeconds : 0.0, target, easing, true)};
    animator.addSequence(std::move(rigs));
}

} // namespace

// The anchor and the interface root must not be null, since they are used without a check;
// analytics may be null.
TableAnchor::TableAnchor(std::shared_ptr<host::Entity> anchor, std::shared_ptr<platform::UiRoot> uiRoot,
                         std::shared_ptr<platform::AnalyticsSessionContext> analytics, float width,
                         float depth)
    : anchor_(std::move(anchor)), placementIndicator_(host::Entity::make("Placement Indicator")),
      dimensions_(width, 0.0f, depth), analytics_(std::move(analytics)), uiRoot_(std::move(uiRoot)) {
    anchor_->setName("Table root");
    anchor_->addChild(placementIndicator_);
    // Raised by a thousandth so that it does not coincide with a table surface lying at the root's
    // origin.
    placementIndicator_->setPosition({0.0f, 0.001f, 0.0f});
}

void TableAnchor::place() {
    placed_ = true;
    placementIndicator_->setEnabled(false);
}

void TableAnchor::unplace() {
    placed_ = false;
    placementIndicator_->setEnabled(true);
}

void TableAnchor::movePlacementIndicator(const std::shared_ptr<host::Entity>& entity) {
    if (entity) {
        entity->addChild(placementIndicator_);
    } else {
        placementIndicator_->removeFromParent();
    }
}

void TableAnchor::resetPlacementIndicator() {
    anchor_->addChild(placementIndicator_);
}

void TableAnchor::tick(double deltaTime) {
    // Both animators read this running sum, so a turn advances with the ticks and not with wall
    // time.
    animationTime_ += deltaTime;
    auto& table = *anchor_;
    // The callback for positions does nothing: the table is turned in place, while the interface
    // below also takes positions.
    tableAnimator_.update(
        animationTime_, table.position(), table.orientation(), [](const glm::vec3&) {},
        [&table](const glm::quat& q) { table.setOrientation(q); });
    auto& ui = *uiRoot_;
    uiAnimator_.update(
        animationTime_, ui.position(), ui.orientation(), [&ui](const glm::vec3& p) { ui.setPosition(p); },
        [&ui](const glm::quat& q) { ui.setOrientation(q); });
}

void TableAnchor::setIsSpatial(bool isSpatial) {
    // Compared before the value is set; afterwards the two would be equal and no change would be
    // reported.
    if (isSpatial != isSpatial_.get() && analytics_)
        analytics_->setSpatialPersona(isSpatial);
    isSpatial_.set(isSpatial);
    applyRotation(true);
}

void TableAnchor::setLocalRotation(float angle, bool animated) {
    localRotation_ = angle;
    applyRotation(animated);
}

void TableAnchor::setForwardRotation(float angle) {
    // Stored in spatial presentation too, where applyRotation leaves it out; it counts again once
    // spatial is switched off.
    forwardRotation_ = angle;
    applyRotation(true);
}

void TableAnchor::applyRotation(bool animated) {
    const bool spatial = isSpatial_.get();
    const RotationMode mode = spatial ? spatialRotationMode : nonSpatialRotationMode;
    const float forward = spatial ? 0.0f : forwardRotation_;
    // Both start from the forward rotation, so the one the mode does not turn is brought back to
    // it after a change of mode.
    glm::quat table = verticalRotation(forward);
    glm::quat ui = verticalRotation(forward);
    switch (mode) {
    case RotationMode::rotateUi:
        // The interface turns the opposite way to the table. With forward 0 and a local rotation
        // of pi/2, the table stays at 0 and the interface goes to -pi/2.
        ui = glm::inverse(verticalRotation(forward + localRotation_));
        break;
    case RotationMode::rotateTable:
        table = verticalRotation(forward + localRotation_);
        break;
    case RotationMode::noRotation:
        break;
    }
    if (animated) {
        queueTurn(tableAnimator_, table, true);
        queueTurn(uiAnimator_, ui, true);
        return;
    }
    // A turn without animation holds at once, not at the next tick: a game built right after
    // (one restored in the middle of a match) places its camera from the table as it stands.
    tableAnimator_.cancelAll();
    // Turns still queued would overwrite the orientations set below at the next tick.
    uiAnimator_.cancelAll();
    anchor_->setOrientation(table);
    uiRoot_->setOrientation(ui);
}

} // namespace runner
