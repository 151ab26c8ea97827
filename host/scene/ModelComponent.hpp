#pragma once

#include "host/scene/Material.hpp"
#include "host/scene/MeshResource.hpp"

#include <memory>
#include <vector>

namespace host {

// What a model shows: a mesh shared with other models and its ordered material slots.
struct ModelComponent {
    std::shared_ptr<const MeshResource> mesh;
    std::vector<Material> materials;
};

} // namespace host
