#pragma once

// The score pad's model without the catalogue: one page, a paper box of 20 by 30 cm.

#include "host/scene/Entity.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <memory>

namespace yacht::testing {

inline std::shared_ptr<host::Entity> padModel() {
    auto root = host::Entity::make("YachtScorePad");
    root->addChild(
        host::ModelEntity::make("YachtScorePadPage", {host::MeshResource::generateBox({0.2f, 0.001f, 0.3f}),
                                                      {host::PhysicallyBasedMaterial{}}}));
    return root;
}

} // namespace yacht::testing
