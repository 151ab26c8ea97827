#pragma once

#include "host/scene/SceneMath.hpp"

#include <optional>
#include <vector>

namespace yacht {

// A rectangle on the table that dice must not rest on (the score pad), in the table's space:
// its centre, half its size along its own x and z, and its turn about the vertical axis.
struct DiceKeepOut {
    host::Vec3 centre{0.0f};
    float halfWidth = 0;
    float halfDepth = 0;
    host::Quat turn = host::identityQuat();

    bool contains(host::Vec3 point) const;
    // The nearest point just outside the rectangle's edge.
    host::Vec3 nearestOutside(host::Vec3 point) const;
};

// Where thrown dice come to rest: apart from one another, on the table and off the pad.
struct DicePlacement {
    // Dice closer than this (centre to centre) push each other apart...
    static constexpr float spacing = 0.1f;
    // ...unless they overlap by no more than this.
    static constexpr float tolerance = 0.01f;
    // Moves apart tried before the search for the nearest free place takes over.
    static constexpr int maximumPushes = 64;

    // The candidate pulled back onto the table's edge when it lies beyond `tableRadius` from the
    // table's centre (the origin), measured horizontally.
    static host::Vec3 keepOnTable(host::Vec3 candidate, float tableRadius);

    // A resting place for one more die: the candidate moved off the pad and pushed away from the
    // dice placed so far (from their centroid at first, towards the table's centre once it met
    // the edge) until it keeps the spacing. A push that cannot settle within `maximumPushes` gives way to the
    // free place nearest the candidate on the table; only when none exists is the last try kept.
    static host::Vec3 place(host::Vec3 candidate, host::Vec3 throwDirection,
                            const std::vector<host::Vec3>& placed, float tableRadius,
                            const std::optional<DiceKeepOut>& keepOut = std::nullopt);

    // Whether no placed die overlaps the point by more than the tolerance, and it is off the pad.
    static bool isFree(host::Vec3 point, const std::vector<host::Vec3>& placed,
                       const std::optional<DiceKeepOut>& keepOut = std::nullopt);
};

} // namespace yacht
