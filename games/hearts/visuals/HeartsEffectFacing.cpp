/*
 * Snaps the direction of a hand to one of four quarter turns about the vertical, and compares two
 * such turns number by number.
 */
#include "games/hearts/visuals/HeartsEffectFacing.hpp"

#include "platform/animation/TransformRigs.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace hearts {

namespace {
constexpr float sameWay = 1.1920929e-07f;
} // namespace

// Compares the numbers and not the turns they stand for: a quaternion and its negative count as
// different.
bool isSameWay(const glm::quat& a, const glm::quat& b) {
    const glm::vec4 difference{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    return glm::length(difference) <= sameWay;
}

glm::quat facingTowards(const glm::vec3& handPosition) {
    const glm::vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    const glm::vec3 flat{handPosition.x, 0.0f, handPosition.z};
    glm::vec3 nearest = axes[2];
    // Lies below every possible dot product, so the first axis is always taken; after that only a
    // strictly larger one replaces it.
    float best = -2.0f;
    if (glm::length(flat) > 0.0f) {
        const glm::vec3 way = glm::normalize(flat);
        for (const glm::vec3& axis : axes) {
            if (glm::dot(way, axis) > best) {
                best = glm::dot(way, axis);
                nearest = axis;
            }
        }
    }
    // The shortest turn from +z is about the vertical (straight back: half a turn).
    return glm::angleAxis(std::atan2(nearest.x, nearest.z), glm::vec3(0.0f, 1.0f, 0.0f));
}

} // namespace hearts
