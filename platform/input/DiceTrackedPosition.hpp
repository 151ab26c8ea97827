#pragma once

#include "host/scene/Entity.hpp"

#include <array>
#include <cstdint>

namespace platform {

// Where a die has recently been: a ring of five positions sampled every 0.05 s, from which its
// velocity is estimated, and the positions where a movement started and ended. Positions are
// relative to the die's parent.
class DiceTrackedPosition {
public:
    static constexpr int ringSize = 5;

    std::int64_t startResult = 1;
    host::Vec3 startPosition{0.0f};
    host::Vec3 endPosition{0.0f};
    std::array<host::Vec3, ringSize> lastPositions{};
    // The time each sample covered since the one before it.
    std::array<double, ringSize> lastIntervals{0.05, 0.05, 0.05, 0.05, 0.05};
    std::int64_t lastIndex = 0;
    // Time accumulated towards the next sample.
    double elapsedTime = 0;
    // Time since the newest sample.
    double timeSinceSample = 0;

    // Start and end become the entity's position, and so does every ring entry.
    void reset(const host::Entity& entity, std::int64_t result);
    void start(const host::Entity& entity, std::int64_t result);
    host::Vec3 end(const host::Entity& entity);
    // Takes a sample when more than 0.05 s have accumulated (once per call, even after a long
    // frame); answers the displacement since the previous sample, or zero.
    host::Vec3 update(const host::Entity& entity, double deltaTime);
    host::Vec3 averagePosition() const;
    // The velocity over the four newest sample steps, in metres per second. Each step is
    // divided by the time it really covered, so a stalled frame does not spike it.
    host::Vec3 velocity() const;
};

} // namespace platform
