#pragma once

#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/assets/types/QFModelAsset.hpp"

namespace yacht {

// Yacht's own named materials, built from the catalogue's textures by the asset loader. Each is
// made once, at first use, from any thread.
namespace YachtCustomMaterials {
// The score pad's lit column and row: "Custom.YachtScoreHighlight", the catalogue's highlight
// textures (colour, roughness, metal, glow and the soft-edged opacity).
const platform::QFMaterialAsset& yachtScoreHighlight();

// The dice's looks, free and locked, per theme (gold has no locked look of its own). A locked
// look glows a little and wears a sheen, so held dice read at a glance. The faces' pictures are
// essential: dice with plain faces cannot be read, so an unreadable one fails the load, named.
const platform::QFMaterialAsset& yachtDiceClassicUnlocked();
const platform::QFMaterialAsset& yachtDiceClassicLocked();
const platform::QFMaterialAsset& yachtDiceWoodGoldUnlocked();
const platform::QFMaterialAsset& yachtDiceWoodGoldLocked();
const platform::QFMaterialAsset& yachtDiceGoldUnlocked();
const platform::QFMaterialAsset& yachtDiceRedUnlocked();
const platform::QFMaterialAsset& yachtDiceRedLocked();

// The score pad's highlight models: the catalogue's highlight meshes with one material each, the
// background and the frames with the pad's page material, the lit column and row with
// "Custom.YachtScoreHighlight". No collider group.
const platform::QFModelAsset& yachtScoresheetHighlightBG();
const platform::QFModelAsset& yachtScoresheetHighlightColumn();
const platform::QFModelAsset& yachtScoresheetHighlightRow();
const platform::QFModelAsset& yachtScoresheetHighlightFrame();
const platform::QFModelAsset& yachtScoresheetHighlightFrameBG();
} // namespace YachtCustomMaterials

} // namespace yacht
