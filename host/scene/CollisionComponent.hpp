#pragma once

#include "host/scene/ShapeResource.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

// A bit set naming collision groups.
struct CollisionGroup {
    std::uint32_t rawValue = 1;
    static CollisionGroup all() { return {0xFFFFFFFFu}; }
    static CollisionGroup defaultGroup() { return {1u}; }
    bool intersects(CollisionGroup other) const { return (rawValue & other.rawValue) != 0; }
    bool operator==(const CollisionGroup&) const = default;
};

// Which group an entity belongs to and which groups it collides with.
struct CollisionFilter {
    CollisionGroup group = CollisionGroup::defaultGroup();
    CollisionGroup mask = CollisionGroup::all();
    bool operator==(const CollisionFilter&) const = default;
};

// Makes an entity hit by ray casts. Shapes are in the entity's own space (its scale applies).
struct CollisionComponent {
    std::vector<std::shared_ptr<const ShapeResource>> shapes;
    CollisionFilter filter;
    bool isStatic = false;
};

} // namespace host
