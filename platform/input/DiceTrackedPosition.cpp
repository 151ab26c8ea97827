/*
 * Turns a die's positions into a short history and a velocity averaged over it. Once reset has
 * filled the ring, update adds samples as time passes, while velocity and averagePosition read the
 * ring without changing it. lastIndex is the slot of the newest sample, and the slot after it
 * holds the oldest.
 */
#include "platform/input/DiceTrackedPosition.hpp"

#include "platform/input/DiceParameters.hpp"

namespace platform {

namespace {
// Adding n keeps a negative index in range: -1 % 5 is -1 in C++, which becomes 4, the slot before
// 0.
std::size_t wrap(std::int64_t index) {
    const std::int64_t n = DiceTrackedPosition::ringSize;
    return static_cast<std::size_t>(((index % n) + n) % n);
}
} // namespace

void DiceTrackedPosition::reset(const host::Entity& entity, std::int64_t result) {
    startPosition = entity.position();
    endPosition = startPosition;
    startResult = result;
    lastPositions.fill(startPosition);
    lastIntervals.fill(DiceParameters::trackingInterval);
    lastIndex = 0;
}

void DiceTrackedPosition::start(const host::Entity& entity, std::int64_t result) {
    startPosition = entity.position();
    startResult = result;
}

host::Vec3 DiceTrackedPosition::end(const host::Entity& entity) {
    endPosition = entity.position();
    return endPosition;
}

host::Vec3 DiceTrackedPosition::update(const host::Entity& entity, double deltaTime) {
    elapsedTime += deltaTime;
    timeSinceSample += deltaTime;
    if (elapsedTime <= DiceParameters::trackingInterval)
        return host::Vec3(0.0f);
    // Subtracting instead of zeroing carries the surplus over: a 0.2 s frame leaves 0.15 s, so the
    // next call samples again, with only its own frame time as the interval.
    elapsedTime -= DiceParameters::trackingInterval;
    const host::Vec3 previous = lastPositions[wrap(lastIndex)];
    const host::Vec3 current = entity.position();
    lastIndex = static_cast<std::int64_t>(wrap(lastIndex + 1));
    lastPositions[wrap(lastIndex)] = current;
    lastIntervals[wrap(lastIndex)] = timeSinceSample;
    timeSinceSample = 0;
    return current - previous;
}

host::Vec3 DiceTrackedPosition::averagePosition() const {
    host::Vec3 sum(0.0f);
    for (const auto& p : lastPositions)
        sum += p;
    return sum / static_cast<float>(ringSize);
}

host::Vec3 DiceTrackedPosition::velocity() const {
    // Total displacement over total time: with the regular 0.05 s steps this is exactly the
    // mean of the four step velocities.
    host::Vec3 displacement(0.0f);
    double time = 0;
    // Five positions give four steps; the oldest sample has no predecessor left in the ring.
    for (std::int64_t k = 0; k < ringSize - 1; ++k) {
        const std::size_t a = wrap(lastIndex - k);
        const std::size_t b = wrap(static_cast<std::int64_t>(a) - 1);
        displacement += lastPositions[a] - lastPositions[b];
        time += lastIntervals[a];
    }
    if (!(time > 0.0))
        return host::Vec3(0.0f);
    return displacement / static_cast<float>(time);
}

} // namespace platform
