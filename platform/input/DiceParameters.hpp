#pragma once

#include "host/scene/SceneMath.hpp"

namespace platform {

// Tuning of dice handling, shared by the dice mover and the dice game.
namespace DiceParameters {
// The scale of a hovered die (back to 1 when the hover ends).
inline host::Vec3 hoverScale{1.1f, 1.1f, 1.1f};
// Half the die's collision edge: 0.0168 x 1.1 in single precision.
inline constexpr float dieHalfExtent = 0.0168f * 1.1f;
inline constexpr float dieModelEdge = 0.0168f;
inline constexpr float collisionEdgeFactor = 2.2f;
// The lowest height of a held die's centre above the table: 1.75 x dieHalfExtent.
inline constexpr float minimumHeldHeight = dieHalfExtent * 1.75f;
// A die held at a point above the table rises to three times the lowest height.
inline constexpr float heldLiftHeight = minimumHeldHeight * 3.0f;
inline constexpr double heldLiftDuration = 0.4;
// Floating dice approach this height at this rate per second.
inline constexpr float floatHeight = 0.1f;
inline constexpr float floatRate = 10.0f;
// The hand's tilt per metre per second of leader velocity.
inline constexpr float tiltPerVelocity = 0.2f;
// The swarm: pull towards the leader and push apart.
inline constexpr float attractionDeadZone = 0.01f;
// These three may be tuned while the program runs.
inline float attractionMaximum = 5.0f;
inline float attractionGain = 25.0f;
inline float separationGain = 0.05f;
inline constexpr float separationSoftening = 0.01f;
// The rattle: a sharp change of direction above a speed plays the shake sound.
inline constexpr float shakeDirectionDotBelow = 0.25f;
inline constexpr float shakeMinimumSpeed = 0.5f;
inline constexpr double shakeCooldownMinimum = 0.35;
inline constexpr double shakeCooldownMaximum = 0.6;
// Sampling of tracked positions.
inline constexpr double trackingInterval = 0.05;
} // namespace DiceParameters

} // namespace platform
