#pragma once

// Catalogue models for tests and pictures of the table: the mesh's stand-in file, dressed with
// the catalogue's materials (their textures read from the bundle), as the asset loader will.

#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/assets/types/QFModelAsset.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/Material.hpp"

#include <memory>
#include <optional>

namespace platform {

// The texture of one channel of a catalogue material; nothing when the material has none.
// Throws when the file cannot be read.
std::optional<host::MaterialTexture> catalogueTexture(const QFMaterialDefinition& definition,
                                                      QFMaterialTextureChannel channel);

// The scene material a catalogue material stands for (unlit or physically based).
host::Material sceneMaterial(const QFMaterialDefinition& definition);

// The model's entity tree with its material on the entity it names (or on every model entity).
// Throws when the mesh cannot be read.
std::shared_ptr<host::Entity> loadCatalogueModel(const QFModelAsset& model);

} // namespace platform
