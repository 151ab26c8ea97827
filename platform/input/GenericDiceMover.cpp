/*
 * Moves a set of held dice by one frame, in an order that matters. The leader is placed first and
 * its tracker updated, because the tilt, the shake sound and the pull on the other dice depend on
 * its new position or velocity. The other dice are then moved one after another and their own
 * trackers updated. The shake cooldown and the last leader velocity live on between calls, so one
 * mover should serve one held set at a time.
 */
#include "platform/input/GenericDiceMover.hpp"

#include "platform/input/DiceParameters.hpp"

#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

namespace P = DiceParameters;

// A zero-length vector stays zero instead of becoming NaN (coincident dice).
host::Vec3 normalizedOrZero(const host::Vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : host::Vec3(0.0f);
}

// The axes passed in are not unit length, so the quaternion is normalised afterwards; with an axis
// of length √2, a small angle of 0.1 rad becomes a turn of about 0.14 rad. Angle zero gives the
// identity.
host::Quat axisAngle(float angle, const host::Vec3& axis) {
    const float s = std::sin(angle / 2.0f);
    const host::Quat q = host::quatXYZW(s * axis.x, s * axis.y, s * axis.z, std::cos(angle / 2.0f));
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 0.0f))
        return host::identityQuat();
    return host::quatXYZW(q.x / length, q.y / length, q.z / length, q.w / length);
}

void keepAboveTable(host::Entity& die) {
    host::Vec3 p = die.position();
    const float missing = P::minimumHeldHeight - p.y;
    if (missing > 0.0f) {
        p.y += missing;
        die.setPosition(p);
    }
}

} // namespace

void GenericDiceMover::move(const EntityList& entities,
                            const std::vector<std::shared_ptr<DiceTrackedPosition>>& dicePositions,
                            std::int64_t leaderIndex, bool applyReceivedVelocity,
                            const DiceAssetManifest* assets, DicePickUpMode pickUpMode, double deltaTime,
                            double timeSinceStart) {
    // An empty list fails here too, since no leader index can lie in it.
    if (leaderIndex < 0 || static_cast<std::size_t>(leaderIndex) >= entities.size() ||
        dicePositions.size() < entities.size()) {
        fatalError("Dice mover: leader index " + std::to_string(leaderIndex) + " outside " +
                   std::to_string(entities.size()) + " dice and " + std::to_string(dicePositions.size()) +
                   " tracked positions");
    }
    if (!std::isfinite(deltaTime) || deltaTime < 0.0)
        deltaTime = 0.0;
    // Only the motion uses the capped step. The trackers and the cooldown get the full deltaTime,
    // so the velocity is still divided by the time that really passed.
    const float dt = std::min(static_cast<float>(deltaTime), maximumStep);
    const auto leaderSlot = static_cast<std::size_t>(leaderIndex);
    host::Entity& leader = *entities[leaderSlot];

    if (applyReceivedVelocity)
        leader.setPosition(leader.position() + diceLeaderLastReceivedVelocity * dt);

    host::Vec3 position = leader.position();
    switch (pickUpMode) {
    case DicePickUpMode::floatAboveTable:
        // With dt at most 0.05 the factor is at most 0.5, so the leader cannot overshoot: from 0.3
        // at dt 0.02 it moves 0.04 down to 0.26.
        position.y += (P::floatHeight - position.y) * P::floatRate * dt;
        leader.setPosition(position);
        break;
    case DicePickUpMode::holdAtPoint:
        break;
    case DicePickUpMode::holdAtPointAboveTable: {
        keepAboveTable(leader);
        position = leader.position();
        const float lift = P::heldLiftHeight - position.y;
        if (lift > 0.0f) {
            // The fraction applies to the gap left from this frame's height: 0.2 s after the
            // start, half of the remaining lift is added.
            const double fraction =
                timeSinceStart < P::heldLiftDuration ? timeSinceStart / P::heldLiftDuration : 1.0;
            position.y += lift * static_cast<float>(fraction);
            leader.setPosition(position);
        }
        break;
    }
    }

    dicePositions[leaderSlot]->update(leader, deltaTime);
    const host::Vec3 v = dicePositions[leaderSlot]->velocity();

    const host::Quat tilt = axisAngle(P::tiltPerVelocity * v.z, host::Vec3(1.0f, 1.0f, 0.0f)) *
                            axisAngle(P::tiltPerVelocity * v.x, host::Vec3(0.0f, -1.0f, 1.0f)) *
                            axisAngle(P::tiltPerVelocity * v.y, host::Vec3(1.0f, 0.0f, -1.0f));

    if (diceShakeAudioCooldown > 0.0)
        diceShakeAudioCooldown -= deltaTime;
    // The velocities are not normalised, so speed counts as well as angle: 0.6 m/s kept in one
    // direction gives 0.36 and no shake, while a reversal gives -0.36.
    const bool sharpTurn = glm::dot(v, diceLeaderLastShakeVelocity) < P::shakeDirectionDotBelow;
    const bool fastEnough = glm::length(diceLeaderLastShakeVelocity) > P::shakeMinimumSpeed ||
                            glm::length(v) > P::shakeMinimumSpeed;
    if (entities.size() >= 2 && sharpTurn && fastEnough && !(diceShakeAudioCooldown > 0.0)) {
        if (assets != nullptr) {
            if (auto shake = assets->diceShakeAudio())
                playAudio(leader, shake);
        }
        PsuedoRandomNumberGenerator random;
        const double cooldown =
            P::shakeCooldownMinimum +
            randomUnitDouble(random) * (P::shakeCooldownMaximum - P::shakeCooldownMinimum);
        // More dice rattle more often: five dice wait 0.07 to 0.12 s.
        diceShakeAudioCooldown = cooldown / static_cast<double>(entities.size());
    }
    diceLeaderLastShakeVelocity = v;

    // Zero for a lone die, but the division below is never reached then, as the leader is skipped.
    const float others = static_cast<float>(entities.size()) - 1.0f;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        host::Entity& die = *entities[i];
        die.setOrientation(tilt * die.orientation());
        if (i == leaderSlot)
            continue;
        const host::Vec3 p = die.position();
        const host::Vec3 toLeader = leader.position() - p;
        // Below a distance of 0.01 the strength turns negative and pushes the die gently away. At
        // 0.05 it is 0.04, which the gain of 25 turns into a pull of 1 m/s.
        const float strength = std::min(glm::length(toLeader) - P::attractionDeadZone, P::attractionMaximum);
        const host::Vec3 attraction = normalizedOrZero(toLeader) * P::attractionGain * strength;
        host::Vec3 separation(0.0f);
        for (std::size_t j = 0; j < entities.size(); ++j) {
            if (j == i)
                continue;
            // Points at the other die; the negative gain turns it into a push, about 1 m/s at a
            // distance of 0.04 before averaging. Dice earlier in the list have already moved this
            // frame.
            const host::Vec3 away = entities[j]->position() - p;
            separation +=
                normalizedOrZero(away) * (-P::separationGain) / (glm::length(away) + P::separationSoftening);
        }
        die.setPosition(p + (attraction + separation / others) * dt);
        if (pickUpMode == DicePickUpMode::holdAtPointAboveTable)
            keepAboveTable(die);
        dicePositions[i]->update(die, deltaTime);
    }
}

} // namespace platform
