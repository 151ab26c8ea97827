/*
 * Works out, in x and z alone, how much of the table a card covers and which of several rectangles
 * it covers most. footprintOf turns a card's transform into a TableRect, and mostOverlapped
 * measures that against each candidate with overlapArea. Height is dropped, so a card held above
 * the table counts as if projected straight down.
 */
#include "games/cards/visuals/CardFootprint.hpp"

#include "games/cards/FrenchCardSize.hpp"

#include <algorithm>

namespace cards {

TableRect TableRect::around(const glm::vec3& centre, float width, float length) {
    return {centre.x - 0.5f * width, centre.x + 0.5f * width, centre.z - 0.5f * length,
            centre.z + 0.5f * length};
}

TableRect TableRect::joined(const TableRect& other) const {
    return {std::min(minX, other.minX), std::max(maxX, other.maxX), std::min(minZ, other.minZ),
            std::max(maxZ, other.maxZ)};
}

float TableRect::overlapArea(const TableRect& other) const {
    const float x = std::min(maxX, other.maxX) - std::max(minX, other.minX);
    const float z = std::min(maxZ, other.maxZ) - std::max(minZ, other.minZ);
    // Both spans must be positive: for rectangles apart on both axes, spans of -1 and -2 would
    // multiply to an area of 2.
    return x > 0.0f && z > 0.0f ? x * z : 0.0f;
}

TableRect footprintOf(const CardTransform& card) {
    const float halfWidth = 0.5f * FrenchCardSize::dimensions.x;
    const float halfLength = 0.5f * FrenchCardSize::dimensions.z;
    // Starts as a point at the card's centre; a default rectangle would pull the origin into the
    // result.
    TableRect rect{card.position.x, card.position.x, card.position.z, card.position.z};
    for (const float x : {-halfWidth, halfWidth}) {
        for (const float z : {-halfLength, halfLength}) {
            const glm::vec3 corner = card.position + card.orientation * glm::vec3{x, 0.0f, z};
            rect = rect.joined({corner.x, corner.x, corner.z, corner.z});
        }
    }
    return rect;
}

std::optional<std::size_t> mostOverlapped(const TableRect& footprint, const std::vector<TableRect>& rects) {
    std::optional<std::size_t> best;
    float bestArea = 0.0f;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const float area = footprint.overlapArea(rects[i]);
        // Strictly greater, starting from 0: touching edges do not count, and areas 2, 5, 5 give
        // index 1.
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

} // namespace cards
