/*
 * Scripts a thrown die's path as a chain of parabolic hops: the constructor draws all the random
 * shape values once, and position only evaluates them for a given time. The drop ends where the
 * first hop starts, each hop ends where the next begins, and the last one ends at endPosition.
 * Contact points are lifted onto whatever dice surface lies below them when the path is made, so a
 * surface that moves later is not followed.
 */
#include "games/yacht/visuals/DiceThrowParameters.hpp"

#include "platform/entities/EntityRaycast.hpp"
#include "platform/input/DiceCollisionDefinitions.hpp"

#include <cmath>
#include <numbers>

namespace yacht {

namespace {

float uniform(std::mt19937_64& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

// The arc is 0 at both ends and 1 in the middle, so peak is the height added above the straight
// line from a to b. At u 0.25 it is 1 - 0.25 = 0.75 of the peak.
host::Vec3 hop(host::Vec3 a, host::Vec3 b, float peak, float u) {
    const float arc = 1.0f - (2.0f * u - 1.0f) * (2.0f * u - 1.0f);
    return a + (b - a) * u + host::Vec3(0.0f, peak * arc, 0.0f);
}

} // namespace

host::Vec3 diceSurfacePosition(const host::Entity& root, host::Vec3 point, float probeHeight) {
    constexpr float sampleRadius = 0.03234f;
    float highest = point.y;
    for (int i = 0; i < 4; ++i) {
        // The samples lie on the diagonals at 45, 135, 225 and 315 degrees, about 0.0229 away
        // along each axis. A die that only partly overlaps a raised surface is thus still lifted
        // onto it.
        const float angle = 2.0f * std::numbers::pi_v<float> * (0.25f * static_cast<float>(i) + 0.125f);
        const host::Vec3 sample(point.x + sampleRadius * std::cos(angle), point.y,
                                point.z + sampleRadius * std::sin(angle));
        const auto hits =
            platform::raycast(root, sample + host::Vec3(0.0f, probeHeight, 0.0f), sample,
                              platform::DiceCollisionDefinitions::Groups::diceSurface(), &root, false);
        if (!hits.empty())
            highest = std::max(highest, hits.front().position.y);
    }
    return {point.x, highest, point.z};
}

// dropPeakHeight has to be set before the first surface probe, because it is also the height the
// probes start from.
DiceThrowParameters::DiceThrowParameters(std::int64_t result, int bounceCount, const host::Entity& root,
                                         host::Vec3 start, host::Vec3 end, std::mt19937_64& random)
    : result(result) {
    dropStartLerpTOffset = uniform(random, 0.15f, 0.35f);
    const float offset = 2.0f * dropStartLerpTOffset - 1.0f;
    // The drop joins its parabola partway up, and the peak is chosen so that the arc has the
    // release height there. With an offset of 0.25 the arc is 0.75, so a release at 0.15 needs a
    // peak of 0.2. The offset's range keeps the divisor between 0.51 and 0.91.
    dropPeakHeight = std::max(start.y, 0.0f) / (1.0f - offset * offset);
    endPosition = diceSurfacePosition(root, end, dropPeakHeight);
    const host::Vec3 flat(end.x - start.x, 0.0f, end.z - start.z);
    const float distance = glm::length(flat);
    // A throw straight down has no direction, so it and the rotation axis stay zero instead of
    // becoming NaN.
    const host::Vec3 direction = distance > 0.0f ? flat / distance : host::Vec3(0.0f);
    startRotationSpeed = 50.0f * distance + uniform(random, 5.0f, 15.0f);
    rotationAxis = host::Vec3(-direction.z, 0.0f, direction.x);
    startPositionWithTableY = host::Vec3(start.x, 0.0f, start.z);
    dropEndLerpT = uniform(random, 0.2f, 0.3f);
    const host::Vec3 landing(start.x + direction.x * dropEndLerpT * distance, 0.0f,
                             start.z + direction.z * dropEndLerpT * distance);
    firstLandPosition = diceSurfacePosition(root, landing, dropPeakHeight);
    throwEndLerpT = uniform(random, 0.7f, 1.0f);
    float peak = dropPeakHeight * uniform(random, 0.2f, 0.6f);
    for (int k = 0; k < bounceCount; ++k) {
        host::Vec3 base =
            landing + (end - landing) * (static_cast<float>(k) / static_cast<float>(bounceCount));
        // The first hop keeps its exact base, since it must start where the drop landed. Later
        // ones are scattered by up to 0.08.
        if (k >= 1) {
            const float angle = uniform(random, 0.0f, 2.0f * std::numbers::pi_v<float>);
            const float radius = 0.08f * uniform(random, 0.0f, 1.0f);
            base += host::Vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        }
        // Dividing by bounceCount + 1 leaves a share of the time after the last hop. With a drop
        // ending at 0.25 and two hops, they end at 0.5 and 0.75, and the die lies still for the
        // rest.
        const float endLerp = dropEndLerpT + (1.0f - dropEndLerpT) * static_cast<float>(k + 1) /
                                                 static_cast<float>(bounceCount + 1);
        bounceData.push_back({diceSurfacePosition(root, base, dropPeakHeight), peak, endLerp});
        peak *= uniform(random, 0.2f, 0.6f);
    }
}

std::pair<host::Vec3, DiceThrowSegment> DiceThrowParameters::position(float t) const {
    // The whole path is squeezed into the first throwEndLerpT of the action: at 0.8, a t of 0.4 is
    // halfway and from 0.8 on the die rests.
    const float s = std::min(t / throwEndLerpT, 1.0f);
    if (s < dropEndLerpT) {
        const float u = dropStartLerpTOffset + (s / dropEndLerpT) * (1.0f - dropStartLerpTOffset);
        return {hop(startPositionWithTableY, firstLandPosition, dropPeakHeight, u),
                {DiceThrowSegment::Kind::drop, 0}};
    }
    float previous = dropEndLerpT;
    for (std::size_t k = 0; k < bounceData.size(); ++k) {
        const Hop& current = bounceData[k];
        if (s < current.endLerpT) {
            const float u = (s - previous) / (current.endLerpT - previous);
            const bool last = k + 1 == bounceData.size();
            const host::Vec3 target = last ? endPosition : bounceData[k + 1].startPosition;
            return {hop(current.startPosition, target, current.peakHeight, u),
                    last ? DiceThrowSegment{DiceThrowSegment::Kind::finalHop, u}
                         : DiceThrowSegment{DiceThrowSegment::Kind::bounce, 0}};
        }
        previous = current.endLerpT;
    }
    return {endPosition, {DiceThrowSegment::Kind::finalHop, 1.0f}};
}

} // namespace yacht
