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

} // namespace hearts
