#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/ModelEntity.hpp"

#include <memory>
#include <string>

namespace host {

struct ModelLoadResult {
    std::shared_ptr<Entity> entity; // null on failure
    std::string error;              // why it failed; empty on success
    explicit operator bool() const { return entity != nullptr; }
};

// Loads a glTF file (.gltf or .glb) as an entity tree: a root named after the file's stem
// whose children are the file's scene nodes with their names, transforms and order. Nodes
// with a mesh become ModelEntity values (one material slot per mesh primitive, physically
// based from the file's materials, textures decoded); skinned nodes carry their joints;
// the file's animations are the root's available animations, tracks named after nodes.
ModelLoadResult loadModel(const std::string& path);

// One model entity showing every mesh of the tree, baked into the root's space, with the
// material slots of all meshes in pre-order. Joints and animations are not kept.
std::shared_ptr<ModelEntity> flattenModel(const Entity& root);

} // namespace host
