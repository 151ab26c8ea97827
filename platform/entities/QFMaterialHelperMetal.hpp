#pragma once

#include "host/scene/Material.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <optional>

namespace platform {

// Changed copies of any material: custom shader materials are handled here, every other kind
// goes to QFMaterialHelperShared.
namespace QFMaterialHelperMetal {

bool isCustomMaterial(const host::Material& material);
host::Material setBaseColorTexture(host::Material material,
                                   const std::shared_ptr<host::TextureResource>& texture);
host::Material setOpacity(host::Material material, const std::optional<host::MaterialTexture>& texture,
                          float opacity);
// Physically based or custom: the colour without texture. Any other kind ends the program.
host::Material setEmissiveColor(host::Material material, const host::Color& color);
// Custom only: the four-float value; the custom texture stays.
host::Material setCustomParameter(host::Material material, const glm::vec4& value);

} // namespace QFMaterialHelperMetal

} // namespace platform
