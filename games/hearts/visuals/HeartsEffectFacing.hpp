#pragma once

#include "platform/animation/Animator.hpp"

#include "host/scene/Entity.hpp"

#include <memory>

namespace hearts {

// How long an effect in the table's middle takes to turn to a new viewer's side.
inline constexpr double effectTurnSeconds = 0.6;
// Two ways that differ by no more than 2^-23 (the length of their difference as four numbers)
// are the same way.
bool isSameWay(const glm::quat& a, const glm::quat& b);
// The way an effect faces the seat whose hand lies at `handPosition`: the hand's direction
// flattened onto the table and taken to the nearest of +x, -x, +z, -z (ties to the earlier),
// reached from +z by the shortest turn.
glm::quat facingTowards(const glm::vec3& handPosition);

// Keeps an effect in the table's middle facing the viewer's side: asked to face another way, it
// turns there over 0.6 s; asked while it turns, it waits for the turn to end before it follows.
class HeartsEffectFacing {
public:
    // Starts facing `facing`, the turn the entity is built with.
    HeartsEffectFacing(std::shared_ptr<host::Entity> entity, const glm::quat& facing);
    HeartsEffectFacing(const HeartsEffectFacing&) = delete;
    HeartsEffectFacing& operator=(const HeartsEffectFacing&) = delete;

    // The way the last turn was started towards.
    const glm::quat& direction() const { return direction_; }
    bool isTurning() const { return turning_; }
    // Whether a turn is running or waiting to run.
    bool isBusy() const { return !animator_.isIdle(); }

    // Starts a turn towards `facing` unless one runs or it faces that way already.
    void face(const glm::quat& facing);
    // Advances the turn to the match time.
    void update(double time);

private:
    std::shared_ptr<host::Entity> entity_;
    glm::quat direction_;
    bool turning_ = false;
    platform::Animator animator_;
};

} // namespace hearts
