#pragma once

#include "host/scene/CollisionComponent.hpp"

namespace platform {

// Collision groups and filters of the dice. Dice touch only what is in the dice-surface group:
// neither each other nor the table top. Ray casts for dice use the surface and table groups.
struct DiceCollisionDefinitions {
    struct Groups {
        static host::CollisionGroup dice() { return {8}; }
        static host::CollisionGroup diceSurface() { return {16}; }
        static host::CollisionGroup tableTop() { return {2}; }
    };
    struct Filters {
        static host::CollisionFilter dice() { return {Groups::dice(), Groups::diceSurface()}; }
        static host::CollisionFilter diceSurface() {
            return {Groups::diceSurface(), host::CollisionGroup::all()};
        }
        static host::CollisionFilter tableTop() { return {Groups::tableTop(), host::CollisionGroup::all()}; }
    };
};

} // namespace platform
