#pragma once

#include "games/cards/visuals/CardEntity.hpp"

#include <glm/vec3.hpp>

#include <cstddef>
#include <optional>
#include <vector>

namespace cards {

// A rectangle on the table, in x and z.
struct TableRect {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;

    // A card-sized rectangle (or any other size) centred on a point.
    static TableRect around(const glm::vec3& centre, float width, float length);
    // The smallest rectangle holding both.
    TableRect joined(const TableRect& other) const;
    // The area both cover; 0 when they do not meet.
    float overlapArea(const TableRect& other) const;
};

// What a card lying (or held) this way covers of the table: its corners turned with it,
// reduced to a rectangle along x and z.
TableRect footprintOf(const CardTransform& card);

// Of the rectangles, the one the footprint overlaps most; among equal areas the earlier one;
// none when no rectangle is overlapped at all.
std::optional<std::size_t> mostOverlapped(const TableRect& footprint, const std::vector<TableRect>& rects);

} // namespace cards
