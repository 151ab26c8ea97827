#pragma once

#include "platform/assets/QFMaterialDefinition.hpp"

namespace yacht {

// Yacht's own named materials, built from the catalogue's textures by the asset loader. Each is
// made once, at first use, from any thread.
namespace YachtCustomMaterials {
// The score pad's lit column and row: "Custom.YachtScoreHighlight", the catalogue's highlight
// textures (colour, roughness, metal, glow and the soft-edged opacity).
const platform::QFMaterialAsset& yachtScoreHighlight();
} // namespace YachtCustomMaterials

} // namespace yacht
