#pragma once

#include "host/scene/Material.hpp"

#include <memory>
#include <optional>

namespace platform {

// Changed copies of the engine's physically based and unlit materials. Custom materials are
// handled by QFMaterialHelperMetal before it hands anything else on to these. A kind an
// operation does not support is a broken invariant and ends the program naming the kind.
namespace QFMaterialHelperShared {

// Unlit: colour, physically based: base colour; either becomes white tinted with the texture.
host::Material replaceBaseColorTexture(host::Material material,
                                       const std::shared_ptr<host::TextureResource>& texture);
// Physically based only.
host::Material replaceNormal(host::Material material, const std::shared_ptr<host::TextureResource>& texture);
// Physically based or unlit: transparent with the opacity alone, or scaling the texture.
host::Material setOpacity(host::Material material, const std::optional<host::MaterialTexture>& texture,
                          float opacity);
// Physically based only: the tint, keeping the base colour texture it had.
host::Material setTint(host::Material material, const host::Color& tint);
// Physically based only: the tint with the texture.
host::Material setTintAndTexture(host::Material material, const host::Color& tint,
                                 const std::shared_ptr<host::TextureResource>& texture);

} // namespace QFMaterialHelperShared

} // namespace platform
