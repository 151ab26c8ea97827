#pragma once

#include "host/scene/SceneMath.hpp"

#include <vector>

namespace yacht {

// Where thrown dice come to rest: apart from one another and on the table.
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

    // A resting place for one more die: the candidate pushed away from the dice placed so far
    // (from their centroid at first, towards the table's centre once it met the edge) until it
    // keeps the spacing. A push that cannot settle within `maximumPushes` gives way to the free
    // place nearest the candidate on the table; only when none exists is the last try kept.
    static host::Vec3 place(host::Vec3 candidate, host::Vec3 throwDirection, const std::vector<host::Vec3>& placed,
                            float tableRadius);

    // Whether no placed die overlaps the point by more than the tolerance.
    static bool isFree(host::Vec3 point, const std::vector<host::Vec3>& placed);
};

} // namespace yacht
