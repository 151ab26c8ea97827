#pragma once

#include "host/scene/CollisionComponent.hpp"

namespace chess::ChessCollisionDefinitions {

// The board model's own collision group (bit 1), apart from the pieces and tiles it carries.
inline host::CollisionGroup boardGroup() {
    return host::CollisionGroup{1u << 1};
}

// The board's filter: in its own group, hit by every group.
inline host::CollisionFilter boardFilter() {
    return {boardGroup(), host::CollisionGroup::all()};
}

} // namespace chess::ChessCollisionDefinitions
