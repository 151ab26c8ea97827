/*
 * Finds a resting place for one more die by repeated small corrections. place first brings the
 * candidate onto the table and off the pad, then pushes it away from the dice already placed,
 * clamping it to the table after each move. If the pushes do not settle, it searches rings around
 * the last position with isFree.
 */
#include "games/yacht/visuals/DicePlacement.hpp"

#include <cmath>
#include <numbers>

namespace yacht {

namespace {

float horizontalLength(host::Vec3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

// The fallback avoids dividing by a length near zero, which would spread NaN through the
// placement.
host::Vec3 unitOr(host::Vec3 v, host::Vec3 fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// The largest overlap of the point with a placed die (0 when free of all).
float largestOverlap(host::Vec3 point, const std::vector<host::Vec3>& placed) {
    // Starting at 0 discards the negative values of dice beyond the spacing. A die 0.07 away gives
    // 0.03.
    float largest = 0.0f;
    for (const auto& other : placed)
        largest = std::max(largest, DicePlacement::spacing - glm::distance(point, other));
    return largest;
}

} // namespace

bool DiceKeepOut::contains(host::Vec3 point) const {
    // Undoing the turn lines the rectangle up with the axes. Height is ignored, and a point
    // exactly on the edge counts as outside.
    const host::Vec3 local = glm::inverse(turn) * (point - centre);
    return std::abs(local.x) < halfWidth && std::abs(local.z) < halfDepth;
}

// Meant for a point inside: one already outside would be moved to an edge as well, so callers ask
// contains first.
host::Vec3 DiceKeepOut::nearestOutside(host::Vec3 point) const {
    // Keeps rounding in the turn back from leaving the point inside.
    constexpr float margin = 0.001f;
    host::Vec3 local = glm::inverse(turn) * (point - centre);
    const float toSide = halfWidth - std::abs(local.x), toEnd = halfDepth - std::abs(local.z);
    if (toSide <= toEnd) {
        local.x = (local.x < 0 ? -1.0f : 1.0f) * (halfWidth + margin);
    } else {
        local.z = (local.z < 0 ? -1.0f : 1.0f) * (halfDepth + margin);
    }
    return centre + turn * local;
}

host::Vec3 DicePlacement::keepOnTable(host::Vec3 candidate, float tableRadius) {
    const float distance = horizontalLength(candidate);
    if (distance <= tableRadius || distance <= 0.0f)
        return candidate;
    return {candidate.x / distance * tableRadius, candidate.y, candidate.z / distance * tableRadius};
}

bool DicePlacement::isFree(host::Vec3 point, const std::vector<host::Vec3>& placed,
                           const std::optional<DiceKeepOut>& keepOut) {
    return largestOverlap(point, placed) <= tolerance && !(keepOut && keepOut->contains(point));
}

host::Vec3 DicePlacement::place(host::Vec3 candidate, host::Vec3 throwDirection,
                                const std::vector<host::Vec3>& placed, float tableRadius,
                                const std::optional<DiceKeepOut>& keepOut) {
    candidate = keepOnTable(candidate, tableRadius);
    if (keepOut && keepOut->contains(candidate))
        candidate = keepOnTable(keepOut->nearestOutside(candidate), tableRadius);
    host::Vec3 centroid(0.0f);
    for (const auto& p : placed)
        centroid += p;
    if (!placed.empty())
        centroid /= static_cast<float>(placed.size());
    // Once set it stays set: further outward pushes would be clamped back to the same edge.
    bool metEdge = false;
    for (int push = 0; push < maximumPushes; ++push) {
        const float overlap = largestOverlap(candidate, placed);
        if (overlap <= tolerance) {
            if (!(keepOut && keepOut->contains(candidate)))
                return candidate;
            candidate = keepOnTable(keepOut->nearestOutside(candidate), tableRadius);
            // Leaving the pad may bring the die onto another, so the spacing is checked again.
            continue;
        }
        // With one die at the origin and the candidate at x = 0.04, the overlap is 0.06 and the
        // push ends at x = 0.10.
        const host::Vec3 away =
            metEdge ? unitOr(-candidate, host::Vec3(0.0f, 0.0f, 1.0f))
                    : unitOr(candidate - centroid, unitOr(throwDirection, host::Vec3(1.0f, 0.0f, 0.0f)));
        const host::Vec3 moved = candidate + away * overlap;
        // Tested before clamping, which would hide the crossing.
        metEdge = metEdge || horizontalLength(moved) > tableRadius;
        candidate = keepOnTable(moved, tableRadius);
    }
    // Pushing oscillates (dice crowded at the edge): take the nearest free place on the table,
    // searched on rings of growing radius around the candidate.
    constexpr int directions = 24;
    // Two radii reach across the whole table from any point on it.
    for (float radius = 0.01f; radius <= 2.0f * tableRadius; radius += 0.01f) {
        for (int i = 0; i < directions; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / directions;
            const host::Vec3 point =
                candidate + host::Vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
            if (horizontalLength(point) <= tableRadius && isFree(point, placed, keepOut))
                return point;
        }
    }
    return candidate;
}

} // namespace yacht
