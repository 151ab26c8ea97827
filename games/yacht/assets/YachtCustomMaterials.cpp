/*
 * Combines the catalogue's textures and meshes into the named materials of the dice and the
 * highlight models of the score pad. Each accessor holds a function-local static, filled through
 * the helpers at the first call and returned by reference from then on. The lit column and row
 * call the highlight material's accessor while they are being built, so that material comes into
 * being no later than they do. Several dice looks share textures, so a change to one catalogue
 * texture can show in more than one theme.
 */
#include "games/yacht/assets/YachtCustomMaterials.hpp"

#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"

#include <initializer_list>
#include <utility>

namespace yacht::YachtCustomMaterials {

namespace {

namespace Catalogue = Yacht3DAssetsSmall;
using Channel = platform::QFMaterialTextureChannel;

// A physically based material of the catalogue's textures, one per channel, with no entity name.
platform::QFMaterialAsset
physicallyBased(std::string name,
                std::initializer_list<std::pair<Channel, platform::QFTextureAsset>> textures) {
    // The definition starts with an empty entity name and no textures; the loop below fills in the
    // channels.
    platform::QFMaterialDefinition definition{
        std::nullopt, {platform::QFMaterialType::physicallyBased{}}, {}};
    // Channels not listed stay absent from the definition, and a channel listed twice would keep
    // the later texture. The elements of an initializer list are const, so the textures are copied
    // here, not moved.
    for (const auto& [channel, texture] : textures)
        definition.textures[channel] = texture;
    return platform::QFMaterialAsset{std::move(name), std::move(definition)};
}

// Marks a texture as one the look cannot do without. The parameter is taken by value, so the flag
// is set on a copy and the catalogue's own entry stays as it was; other users of the same texture
// are not affected.
platform::QFTextureAsset essential(platform::QFTextureAsset texture) {
    texture.essential = true;
    return texture;
}

// A model made of one mesh and a list holding one material. The empty optional at the end is the
// collider group, so these models bring no collision shape of their own.
platform::QFModelAsset highlightModel(std::string name, const platform::QFMeshAsset& mesh,
                                      const platform::QFMaterialAsset& material) {
    return {std::move(name), {mesh, {material}, std::nullopt}};
}

} // namespace

// Wears the pad's page material, like the two frame models below, so a change to that material
// reaches all three.
const platform::QFModelAsset& yachtScoresheetHighlightBG() {
    static const auto asset =
        highlightModel("Custom.YachtScoresheetHighlightBG", Catalogue::highlightBGMesh(),
                       Catalogue::yachtScorePadYachtScorePadMaterial0());
    return asset;
}

// Calls the material's accessor from inside its own static initialiser. That works in whatever
// order the accessors are first used, as long as the material never calls back into a model: a
// static that re-enters its own initialisation is undefined behaviour.
const platform::QFModelAsset& yachtScoresheetHighlightColumn() {
    static const auto asset = highlightModel("Custom.YachtScoresheetHighlightColumn",
                                             Catalogue::highlightColumnMesh(), yachtScoreHighlight());
    return asset;
}

// Takes the same material object as the column, so the two look alike where they are lit together.
const platform::QFModelAsset& yachtScoresheetHighlightRow() {
    static const auto asset = highlightModel("Custom.YachtScoresheetHighlightRow",
                                             Catalogue::highlightRowMesh(), yachtScoreHighlight());
    return asset;
}

// The ring round a selected cell; the glow behind it is a separate model, so the pad can handle
// the two independently.
const platform::QFModelAsset& yachtScoresheetHighlightFrame() {
    static const auto asset =
        highlightModel("Custom.YachtScoresheetHighlightFrame", Catalogue::highlightFrameMesh(),
                       Catalogue::yachtScorePadYachtScorePadMaterial0());
    return asset;
}

// Has its own mesh but the same page material as the frame it sits behind.
const platform::QFModelAsset& yachtScoresheetHighlightFrameBG() {
    static const auto asset =
        highlightModel("Custom.YachtScoresheetHighlightFrameBG", Catalogue::highlightFrameBGMesh(),
                       Catalogue::yachtScorePadYachtScorePadMaterial0());
    return asset;
}

// Five channels with no normal map, so the lit areas carry no relief of their own. The opacity
// texture is what gives the column and row their soft edges.
const platform::QFMaterialAsset& yachtScoreHighlight() {
    static const platform::QFMaterialAsset asset = physicallyBased(
        "Custom.YachtScoreHighlight", {{Channel::baseColor, Catalogue::highlightBaseColorTexture()},
                                       {Channel::roughness, Catalogue::highlightRoughnessTexture()},
                                       {Channel::metallic, Catalogue::highlightMetallicTexture()},
                                       {Channel::emissive, Catalogue::highlightEmissiveTexture()},
                                       {Channel::opacity, Catalogue::highlightOpacityTexture()}});
    return asset;
}

// The plain four-channel look. Its normal texture is also used by the classic locked look and by
// the gold and red dice, which all dress the same die; its roughness and metallic textures serve
// the free red dice too.
const platform::QFMaterialAsset& yachtDiceClassicUnlocked() {
    static const platform::QFMaterialAsset asset =
        physicallyBased("Custom.YachtDiceClassicUnlocked",
                        {{Channel::baseColor, essential(Catalogue::diceBaseColorTexture())},
                         {Channel::normal, Catalogue::diceNormalTexture()},
                         {Channel::roughness, Catalogue::diceRoughnessTexture()},
                         {Channel::metallic, Catalogue::diceMetallicTexture()}});
    return asset;
}

// Seven channels: the four of the free look, with the relief unchanged and the colour, roughness
// and metal replaced, plus emissive, opacity and sheen. Keeping the normal texture means the die's
// surface does not change shape when it is locked.
const platform::QFMaterialAsset& yachtDiceClassicLocked() {
    static const platform::QFMaterialAsset asset =
        physicallyBased("Custom.YachtDiceClassicLocked",
                        {{Channel::baseColor, essential(Catalogue::diceLockedBaseColorTexture())},
                         {Channel::normal, Catalogue::diceNormalTexture()},
                         {Channel::roughness, Catalogue::diceLockedRoughnessTexture()},
                         {Channel::metallic, Catalogue::diceLockedMetallicTexture()},
                         {Channel::emissive, Catalogue::diceLockedEmissiveTexture()},
                         {Channel::opacity, Catalogue::diceLockedOpacityTexture()},
                         {Channel::sheen, Catalogue::diceLockedSheenTexture()}});
    return asset;
}

// The wood and gold die has a model of its own, so it also needs its own normal texture; none of
// its four textures is shared with the classic look.
const platform::QFMaterialAsset& yachtDiceWoodGoldUnlocked() {
    static const platform::QFMaterialAsset asset =
        physicallyBased("Custom.YachtDiceWoodGoldUnlocked",
                        {{Channel::baseColor, essential(Catalogue::diceWoodGoldBaseColorTexture())},
                         {Channel::normal, Catalogue::diceWoodGoldNormalTexture()},
                         {Channel::roughness, Catalogue::diceWoodGoldRoughnessTexture()},
                         {Channel::metallic, Catalogue::diceWoodGoldMetallicTexture()}});
    return asset;
}

// Colour, roughness, metal and glow are this theme's own, while opacity and sheen are borrowed
// from the classic locked look. Editing either of those two textures therefore changes the locked
// dice of classic, wood and gold, and red together.
const platform::QFMaterialAsset& yachtDiceWoodGoldLocked() {
    static const platform::QFMaterialAsset asset =
        physicallyBased("Custom.YachtDiceWoodGoldLocked",
                        {{Channel::baseColor, essential(Catalogue::diceWoodGoldLockedBaseColorTexture())},
                         {Channel::normal, Catalogue::diceWoodGoldNormalTexture()},
                         {Channel::roughness, Catalogue::diceWoodGoldLockedRoughnessTexture()},
                         {Channel::metallic, Catalogue::diceWoodGoldLockedMetallicTexture()},
                         {Channel::emissive, Catalogue::diceWoodGoldLockedEmissiveTexture()},
                         {Channel::opacity, Catalogue::diceLockedOpacityTexture()},
                         {Channel::sheen, Catalogue::diceLockedSheenTexture()}});
    return asset;
}

// Replaces colour, roughness and metal but keeps the classic normal texture, since gold dresses
// the classic die. Held gold dice use the classic locked material.
const platform::QFMaterialAsset& yachtDiceGoldUnlocked() {
    static const platform::QFMaterialAsset asset =
        physicallyBased("Custom.YachtDiceGoldUnlocked",
                        {{Channel::baseColor, essential(Catalogue::diceGoldBaseColorTexture())},
                         {Channel::normal, Catalogue::diceNormalTexture()},
                         {Channel::roughness, Catalogue::diceGoldRoughnessTexture()},
                         {Channel::metallic, Catalogue::diceGoldMetallicTexture()}});
    return asset;
}

// Differs from the classic free look in the colour texture alone.
const platform::QFMaterialAsset& yachtDiceRedUnlocked() {
    static const platform::QFMaterialAsset asset = physicallyBased(
        "Custom.YachtDiceRedUnlocked", {{Channel::baseColor, essential(Catalogue::diceRedBaseColorTexture())},
                                        {Channel::normal, Catalogue::diceNormalTexture()},
                                        {Channel::roughness, Catalogue::diceRoughnessTexture()},
                                        {Channel::metallic, Catalogue::diceMetallicTexture()}});
    return asset;
}

// Differs from the classic locked look in the colour texture alone; the other six channels are the
// same catalogue entries.
const platform::QFMaterialAsset& yachtDiceRedLocked() {
    static const platform::QFMaterialAsset asset =
        physicallyBased("Custom.YachtDiceRedLocked",
                        {{Channel::baseColor, essential(Catalogue::diceRedLockedBaseColorTexture())},
                         {Channel::normal, Catalogue::diceNormalTexture()},
                         {Channel::roughness, Catalogue::diceLockedRoughnessTexture()},
                         {Channel::metallic, Catalogue::diceLockedMetallicTexture()},
                         {Channel::emissive, Catalogue::diceLockedEmissiveTexture()},
                         {Channel::opacity, Catalogue::diceLockedOpacityTexture()},
                         {Channel::sheen, Catalogue::diceLockedSheenTexture()}});
    return asset;
}

} // namespace yacht::YachtCustomMaterials
