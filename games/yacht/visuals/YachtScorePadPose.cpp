/*
 * Flies the score pad between the table and a spot before the viewer by changing the pad's parent
 * and easing its local position and orientation. current_ takes the device pose at each update;
 * stored_ trails it, riding as its child during a glide and lying under the root otherwise;
 * heldPose_ hangs from stored_ and can carry the pad. update() settles these markers before it
 * moves the pad, so the pad aims at this frame's place.
 */
#include "games/yacht/visuals/YachtScorePadPose.hpp"

#include "games/yacht/visuals/DiceMath.hpp"

#include "host/async/MainLoop.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace yacht {

namespace {

double now() {
    return host::MainLoop::current().now();
}

const host::Vec3 forwardAxis{0.0f, 0.0f, -1.0f}, upAxis{0.0f, 1.0f, 0.0f}, rightAxis{1.0f, 0.0f, 0.0f};
// Stands the held pad up before the viewer: its normal (+y) turns towards the viewer (+z).
const host::Quat rotate90BackwardX = axisAngle(rightAxis, std::numbers::pi_v<float> / 2);

// Degrees between two directions; not a number when one of them has no length.
float degreesBetween(host::Vec3 a, host::Vec3 b) {
    // Negated so that a length that is itself not a number is caught too.
    const float lengths = glm::length(a) * glm::length(b);
    if (!(lengths > 0.0f))
        return NAN;
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

YachtScorePadPose::YachtScorePadPose(Setup setup) : setup_(std::move(setup)) {
    current_ = host::Entity::make("Current Device Pose Marker");
    stored_ = host::Entity::make("Stored Device Pose Marker");
    heldPose_ = host::Entity::make("Scoresheet Held Pose Marker");
    heldPose_->setOrientation(rotate90BackwardX);
    stored_->addChild(heldPose_);
    setup_.rootEntity->addChild(current_);
    setup_.rootEntity->addChild(stored_);
    // Both markers start at the same place, so stored_ just rides on the viewer until the first
    // 0.6 s are over.
    beginDevicePoseAdjustment(false, false);
}

float YachtScorePadPose::distance() const {
    return setup_.heldDistance ? setup_.heldDistance() : 0.46f;
}

bool YachtScorePadPose::pickUp() {
    if (pickedUp_ || mode() == ScoresheetPickUpMode::stayOnTable)
        return false;
    if (mode() == ScoresheetPickUpMode::trackDevicePose) {
        heldPose_->addChild(setup_.padEntity, true);
        rotationStartedAt_ = now();
        beginDevicePoseAdjustment(true, false);
    }
    pickedUp_ = true;
    idle_ = false;
    return true;
}

bool YachtScorePadPose::putDown(bool pauseBeforeReturning) {
    if (!pickedUp_)
        return false;
    pickedUp_ = false;
    // Lets the pad move again and arrivedHeld fire at the next pick-up; idle_ stays false until
    // the pad is home, which keeps update() moving it.
    held_ = false;
    if (pauseBeforeReturning) {
        putDownAt_ = now();
        putDownPaused_ = true;
    } else {
        setup_.idleEntity->addChild(setup_.padEntity, true);
        rotationStartedAt_ = now();
    }
    return true;
}

void YachtScorePadPose::update(double deltaTime) {
    updateDevicePoseTracking();
    if (putDownPaused_ && now() - putDownAt_ > putDownPause) {
        putDownPaused_ = false;
        setup_.idleEntity->addChild(setup_.padEntity, true);
        rotationStartedAt_ = now();
    }
    if (pickedUp_ || !idle_)
        moveTowardTargetPose(deltaTime);
}

host::FrameDue YachtScorePadPose::secondsUntilDue() const {
    // A short flight can end before the turn does, so the turn asks for frames by itself.
    const bool turning = now() - rotationStartedAt_ < turnDuration;
    return host::dueWhile(!isResting() || putDownPaused_ || adjusting_ || turning);
}

void YachtScorePadPose::moveTowardTargetPose(double deltaTime) {
    auto& pad = *setup_.padEntity;
    const bool holding = pickedUp_ || putDownPaused_;
    const bool tracking = mode() == ScoresheetPickUpMode::trackDevicePose;
    const host::Vec3 p = pad.position();
    // In heldPose_'s space, tipped 90 degrees about x, (0, -0.46, -0.048) comes out 0.46 m ahead
    // of the viewer and 4.8 cm up.
    const host::Vec3 target =
        holding && tracking ? host::Vec3(0.0f, -distance(), -heldLift) : host::Vec3(0.0f);
    // A share of the way and a top speed per second, so that a slow frame takes the pad as far
    // as the frames of a fast display would, and never past its target.
    const float seconds = static_cast<float>(std::max(deltaTime, 0.0));
    // At 60 Hz the share is 15/60 = 0.25 and the longest step 4.8/60 = 0.08 m: from 1 m away 0.25
    // m is cut to 0.08, from 0.2 m the step is 0.05. Within about 4 mm the share is down to
    // arrivalStep, which counts as arrival and snaps the pad onto its target.
    host::Vec3 step = (target - p) * std::min(1.0f, seconds * stepRate);
    const float length = glm::length(step);
    const float longest = std::max(maximumSpeed * seconds, arrivalStep);
    if (length > 0.0f)
        step *= std::clamp(length, arrivalStep, longest) / length;
    const float moved = glm::length(step);
    if (holding && !held_ && moved <= arrivalStep) {
        pad.setPosition(target);
        if (!putDownPaused_) {
            // Set before the callback, so that isHeld() is already true in it; from here the local
            // position is left alone and the pad follows through its parents.
            held_ = true;
            if (arrivedHeld)
                arrivedHeld();
        }
    } else if (!holding && !idle_ && moved <= arrivalStep) {
        idle_ = true;
        pad.setPosition(host::Vec3(0.0f));
        if (arrivedHome)
            arrivedHome();
    } else if (tracking && !idle_ && !held_) {
        pad.setPosition(p + step);
    }
    turnTowardParent();
}

// Within the turn's time the pad's forward axis swings onto its parent's, then its up axis is
// set upright; afterwards every frame keeps it so.
void YachtScorePadPose::turnTowardParent() {
    auto& pad = *setup_.padEntity;
    const float r = static_cast<float>(std::clamp((now() - rotationStartedAt_) / turnDuration, 0.0, 1.0));
    host::Quat q = normalisedOrIdentity(pad.orientation());
    // Measured afresh each frame, so r is a share of what is left: 40 degrees off at r = 0.25
    // leaves 30, and r = 1 closes the rest.
    const host::Quat arc = shortestArc(q * forwardAxis, forwardAxis);
    q = normalisedOrIdentity(glm::slerp(host::identityQuat(), arc, r) * q);
    q = normalisedOrIdentity(shortestArc(q * upAxis, upAxis) * q);
    pad.setOrientation(q);
}

void YachtScorePadPose::updateDevicePoseTracking() {
    updateCurrentDevicePose();
    if (!adjusting_) {
        const host::Quat q = stored_->orientation(current_.get());
        const host::Vec3 f = q * forwardAxis, g = q * rightAxis;
        const float pitch = degreesBetween(forwardAxis, {0.0f, f.y, f.z});
        const float yaw = degreesBetween(forwardAxis, {f.x, 0.0f, f.z});
        const float roll = degreesBetween(rightAxis, {g.x, g.y, 0.0f});
        const float apart = glm::length(stored_->position(nullptr) - current_->position(nullptr));
        // The angle tests are negated so that a not-a-number from degreesBetween() starts a glide
        // too.
        if (apart > followDistance || !(pitch <= pitchLimit) || !(yaw <= yawLimit) || !(roll <= rollLimit)) {
            beginDevicePoseAdjustment(false, true);
        }
        return;
    }
    double t = std::min((now() - devicePoseChangedAt_) / adjustDuration, 1.0);
    // Eases in and out: 0.15 s into the glide, t = 0.25 becomes about 0.146. It still ends on 1,
    // which the finish below waits for.
    if (smoothly_)
        t = (1.0 - std::cos(std::numbers::pi * t)) / 2.0;
    if (previousStoredTransform_.translation != host::Vec3(0.0f)) {
        // Scaled from the offset at the glide's start, while the slerp below starts from the
        // present orientation each frame.
        stored_->setPosition(previousStoredTransform_.translation * static_cast<float>(1.0 - t));
    }
    const host::Quat q = stored_->orientation();
    if (q != host::identityQuat()) {
        const host::Quat home = q.w < 0.0f ? -host::identityQuat() : host::identityQuat();
        stored_->setOrientation(normalisedOrIdentity(glm::slerp(q, home, static_cast<float>(t))));
    }
    if (t >= 1.0) {
        // With its world place kept, stored_ now stays put while the viewer moves, until the next
        // adjustment.
        setup_.rootEntity->addChild(stored_, true);
        adjusting_ = false;
        previousStoredTransform_ = stored_->transform();
    }
}

void YachtScorePadPose::updateCurrentDevicePose() {
    const host::Transform pose =
        setup_.devicePoseProvider ? setup_.devicePoseProvider->currentDevicePose() : host::Transform{};
    // A pose not taken in world space is the game root's already.
    current_->setTransformMatrix(
        pose.matrix(), setup_.configuration->useWorldSpaceDevicePose() ? nullptr : setup_.rootEntity.get());
    // The held pad's lower corners (where its confirm button reaches) stay above the floor.
    const auto* root = setup_.rootEntity.get();
    const host::Vec3 c = current_->position(root);
    const host::Quat o = current_->orientation(root);
    // The same offset as the target in moveTowardTargetPose(); the two must agree for the floor to
    // hold. Both corners are tried because a roll lowers one of them. For a level device at 0.1 m,
    // 0.1 + 0.048 - 0.18 = -0.032, so current_ rises by 0.112 m.
    const host::Vec3 middle = rotate90BackwardX * host::Vec3(0.0f, -distance(), -heldLift);
    float lowest = INFINITY;
    for (const float side : {-setup_.halfWidth, setup_.halfWidth}) {
        lowest = std::min(lowest, (o * (middle + host::Vec3(side, -setup_.lowerReach, 0.0f))).y);
    }
    const float low = c.y + lowest;
    if (low < floorHeight)
        current_->setPosition(c + host::Vec3(0.0f, floorHeight - low, 0.0f), root);
}

void YachtScorePadPose::beginDevicePoseAdjustment(bool snapToCurrentPose, bool smoothly) {
    // Under current_, stored_'s local transform is its offset from the viewer, which the glide
    // shrinks to nothing.
    current_->addChild(stored_, true);
    if (snapToCurrentPose) {
        // The held pad keeps its place in the world and flies on from there.
        const bool carried = setup_.padEntity->parent() == heldPose_.get();
        // Read before stored_ is reset, which would sweep a carried pad along with it.
        const host::Mat4 padWorld = setup_.padEntity->transformMatrix(nullptr);
        stored_->setTransform(host::Transform{});
        if (carried)
            setup_.padEntity->setTransformMatrix(padWorld, nullptr);
    } else {
        devicePoseChangedAt_ = now();
    }
    adjusting_ = true;
    smoothly_ = smoothly;
    previousStoredTransform_ = stored_->transform();
}

} // namespace yacht
