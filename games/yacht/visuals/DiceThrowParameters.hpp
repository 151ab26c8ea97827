#pragma once

#include "host/scene/Entity.hpp"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace yacht {

// Where a flight is: falling from the hand, hopping, or in its last hop (with its progress),
// during which the die turns onto its decided face.
struct DiceThrowSegment {
    enum class Kind { drop, bounce, finalHop };
    Kind kind = Kind::drop;
    float progress = 0; // within the final hop, 0 ... 1
};

// One thrown die's scripted flight: a drop from where it was let go and two or three hops, the
// last ending exactly on the decided resting place. Positions are the die's contact point in
// the root entity's space; the handler lifts the die's centre by half an edge. The shape is
// random and differs between devices; the end and the face do not.
class DiceThrowParameters {
public:
    struct Hop {
        host::Vec3 startPosition;
        float peakHeight;
        float endLerpT;
    };

    // Raycasts the surfaces dice land on (the resting score pad) under the root entity.
    DiceThrowParameters(std::int64_t result, int bounceCount, const host::Entity& root,
                        host::Vec3 startPosition, host::Vec3 endPosition, std::mt19937_64& random);

    // The contact point and segment at the share t (0 ... 1) of the throw action's duration.
    std::pair<host::Vec3, DiceThrowSegment> position(float t) const;

    std::int64_t result;
    host::Vec3 startPositionWithTableY;
    float dropStartLerpTOffset;
    float dropEndLerpT;
    float throwEndLerpT;
    float dropPeakHeight;
    host::Vec3 firstLandPosition;
    host::Vec3 endPosition;
    std::vector<Hop> bounceData;
    float startRotationSpeed;
    host::Vec3 rotationAxis;
    std::optional<host::Quat> settleStartRotation;
    std::optional<host::Quat> settleEndRotation;
};

// The point with its height raised onto the highest dice surface under any of four samples
// around it (half a die's collision width out), probed from `probeHeight` above.
host::Vec3 diceSurfacePosition(const host::Entity& root, host::Vec3 point, float probeHeight);

} // namespace yacht
