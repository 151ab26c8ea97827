/*
 * Describes the reversi meshes, textures, materials and models as entries built from file paths in
 * one bundle. The entries form layers: a material accessor calls the texture accessors it needs,
 * and a model accessor calls one mesh and one material accessor, so the first request for a model
 * also builds what lies under it. Calls must run only downwards through these layers, because a
 * static that asks for itself while it is being made is undefined behaviour. The references handed
 * out stay valid until the program's statics are destroyed.
 */
#include "games/reversi/assets/Reversi3DAssetsSmall.hpp"

#include "platform/assets/QFCatalogueBundle.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace reversi {

namespace {

using Channel = platform::QFMaterialTextureChannel;

// The file name comes without its ending, since usdc is passed separately, and the folder is the
// path inside the bundle. The tile's mesh is thus asked for as ReversiTile in Reversi/UI/Tile.
platform::QFMeshAsset mesh(std::string_view folder, std::string_view file) {
    return {platform::catalogueFileURL(Reversi3DAssetsBundleExport::bundleName, folder, file, "usdc")};
}

// The same lookup as mesh(), with png as the ending, so a texture stored in another format can't
// be described through this helper.
platform::QFTextureAsset texture(std::string_view folder, std::string_view file) {
    return {platform::catalogueFileURL(Reversi3DAssetsBundleExport::bundleName, folder, file, "png")};
}

// A material from its channel list, in the catalogue's order.
platform::QFMaterialAsset material(std::string name, std::optional<std::string> entityName,
                                   platform::QFMaterialType type,
                                   std::vector<std::pair<Channel, platform::QFTextureAsset>> channels) {
    // The texture table starts empty and is filled from the channel list below. An entityName of
    // nullopt passes through as it is, which the two tile materials rely on.
    platform::QFMaterialDefinition definition{std::move(entityName), std::move(type), {}};
    definition.textures.reserve(channels.size());
    // channels is this function's own list, so moving each texture out of it leaves the static
    // entries it was filled from untouched. The reference has to be non-const, as a const one
    // would turn the move into a copy.
    for (auto& [channel, asset] : channels)
        definition.textures.emplace(channel, std::move(asset));
    return {std::move(name), std::move(definition)};
}

// Puts the material into a list of one and passes no collider group. A model with several
// materials doesn't fit this helper.
platform::QFModelAsset model(std::string name, const platform::QFMeshAsset& meshAsset,
                             const platform::QFMaterialAsset& materialAsset) {
    return {std::move(name), {meshAsset, {materialAsset}, std::nullopt}};
}

} // namespace

// Looks the bundle up by name on each call; unlike the entries below, the result is not kept in a
// static here.
std::string Reversi3DAssetsBundleExport::resourceURL() {
    return platform::catalogueResourceURL(platform::catalogueBundle(bundleName));
}

// Function-local statics: each entry is made once, at first use, safely from any thread.

const platform::QFMeshAsset& Reversi3DAssetsSmall::reversiBoardSimpleModelMesh() {
    // The static is what lets the returned reference outlive the call. If building the entry
    // throws, it counts as not made and the next call tries again. The other accessors follow the
    // same pattern.
    static const auto asset = mesh("Reversi/Classic/Board", "ReversiBoardSimpleModel");
    return asset;
}

const platform::QFMeshAsset& Reversi3DAssetsSmall::reversiDiskClassicMesh() {
    static const auto asset = mesh("Reversi/Classic/Disk", "ReversiDisk_Classic");
    return asset;
}

const platform::QFMeshAsset& Reversi3DAssetsSmall::reversiScoreplateMesh() {
    static const auto asset = mesh("Reversi/UI/Scoreplate", "ReversiScoreplate");
    return asset;
}

// One mesh serves both tile models, the local player's and the opponent's. They differ only in
// name and material, so a change of shape here alters both.
const platform::QFMeshAsset& Reversi3DAssetsSmall::reversiTileMesh() {
    static const auto asset = mesh("Reversi/UI/Tile", "ReversiTile");
    return asset;
}

// The mesh file is called ReversiBoardWithSlots, but the textures in the same folder begin with
// ReversiWithSlots, so neither name can be derived from the other.
const platform::QFMeshAsset& Reversi3DAssetsSmall::reversiBoardWithSlotsMesh() {
    static const auto asset = mesh("Reversi/WithSlots/Board", "ReversiBoardWithSlots");
    return asset;
}

const platform::QFMeshAsset& Reversi3DAssetsSmall::reversiDiskCircleIndentMesh() {
    static const auto asset = mesh("Reversi/WithSlots/Disk", "ReversiDisk_CircleIndent");
    return asset;
}

// The first of four maps that the classic board's material uses together: base colour, metallic,
// normal and roughness.
const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiBoardSimpleBaseColorTexture() {
    static const auto asset = texture("Reversi/Classic/Board", "ReversiBoardSimple_BaseColor");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiBoardSimpleMetallicTexture() {
    static const auto asset = texture("Reversi/Classic/Board", "ReversiBoardSimple_Metallic");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiBoardSimpleNormalTexture() {
    static const auto asset = texture("Reversi/Classic/Board", "ReversiBoardSimple_Normal");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiBoardSimpleRoughnessTexture() {
    static const auto asset = texture("Reversi/Classic/Board", "ReversiBoardSimple_Roughness");
    return asset;
}

// The classic disc's texture names are the mesh file's name, ReversiDisk_Classic, with the channel
// added at the end.
const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiDiskClassicBaseColorTexture() {
    static const auto asset = texture("Reversi/Classic/Disk", "ReversiDisk_Classic_BaseColor");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiDiskClassicMetallicTexture() {
    static const auto asset = texture("Reversi/Classic/Disk", "ReversiDisk_Classic_Metallic");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiDiskClassicNormalTexture() {
    static const auto asset = texture("Reversi/Classic/Disk", "ReversiDisk_Classic_Normal");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiDiskClassicRoughnessTexture() {
    static const auto asset = texture("Reversi/Classic/Disk", "ReversiDisk_Classic_Roughness");
    return asset;
}

// The score plate has only this map and a roughness map, so its material names no metallic or
// normal texture.
const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiScoreplateBaseColorTexture() {
    static const auto asset = texture("Reversi/UI/Scoreplate", "ReversiScoreplate_BaseColor");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiScoreplateRoughnessTexture() {
    static const auto asset = texture("Reversi/UI/Scoreplate", "ReversiScoreplate_Roughness");
    return asset;
}

// Used in two places: the local player's tile material takes it as base colour, and askForAssets
// can request it separately as a highlight texture. A new file name or picture affects both.
const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiTileBaseColorTexture() {
    static const auto asset = texture("Reversi/UI/Tile", "ReversiTile_BaseColor");
    return asset;
}

// The tile material binds this to its opacity channel, while askForAssets requests the same file
// as a colour texture for the highlight.
const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiTileOpacityTexture() {
    static const auto asset = texture("Reversi/UI/Tile", "ReversiTile_Opacity");
    return asset;
}

// The opponent's files lie in the same folder as the local player's and are told apart only by the
// ReversiTileOpponent prefix.
const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiTileOpponentBaseColorTexture() {
    static const auto asset = texture("Reversi/UI/Tile", "ReversiTileOpponent_BaseColor");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiTileOpponentOpacityTexture() {
    static const auto asset = texture("Reversi/UI/Tile", "ReversiTileOpponent_Opacity");
    return asset;
}

// Shared by both tile materials. Base colour and opacity come in two versions, but roughness has
// just this one, so editing it changes both kinds of tile.
const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiTileRoughnessTexture() {
    static const auto asset = texture("Reversi/UI/Tile", "ReversiTile_Roughness");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiWithSlotsBaseColorTexture() {
    static const auto asset = texture("Reversi/WithSlots/Board", "ReversiWithSlots_BaseColor");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiWithSlotsMetallicTexture() {
    static const auto asset = texture("Reversi/WithSlots/Board", "ReversiWithSlots_Metallic");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiWithSlotsNormalTexture() {
    static const auto asset = texture("Reversi/WithSlots/Board", "ReversiWithSlots_Normal");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiWithSlotsRoughnessTexture() {
    static const auto asset = texture("Reversi/WithSlots/Board", "ReversiWithSlots_Roughness");
    return asset;
}

// The disc's texture names extend its mesh name, ReversiDisk_CircleIndent, unlike those of the
// board it belongs to.
const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiDiskCircleIndentBaseColorTexture() {
    static const auto asset = texture("Reversi/WithSlots/Disk", "ReversiDisk_CircleIndent_BaseColor");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiDiskCircleIndentMetallicTexture() {
    static const auto asset = texture("Reversi/WithSlots/Disk", "ReversiDisk_CircleIndent_Metallic");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiDiskCircleIndentNormalTexture() {
    static const auto asset = texture("Reversi/WithSlots/Disk", "ReversiDisk_CircleIndent_Normal");
    return asset;
}

const platform::QFTextureAsset& Reversi3DAssetsSmall::reversiDiskCircleIndentRoughnessTexture() {
    static const auto asset = texture("Reversi/WithSlots/Disk", "ReversiDisk_CircleIndent_Roughness");
    return asset;
}

// The four texture entries are made first, if they don't exist yet, and then this one is
// completed. The entity name, ReversiBoardSimple, is not the mesh file's name, which ends in
// Model.
const platform::QFMaterialAsset& Reversi3DAssetsSmall::reversiClassicBoardReversiBoardSimpleModelMaterial0() {
    static const auto asset = material("ReversiClassicBoard/ReversiClassicBoardReversiBoardSimpleModelMaterial0", "ReversiBoardSimple", {platform::QFMaterialType::physicallyBased{}},
                                       {{Channel::baseColor, reversiBoardSimpleBaseColorTexture()}, {Channel::metallic, reversiBoardSimpleMetallicTexture()}, {Channel::normal, reversiBoardSimpleNormalTexture()}, {Channel::roughness, reversiBoardSimpleRoughnessTexture()}});
    return asset;
}

const platform::QFMaterialAsset& Reversi3DAssetsSmall::reversiClassicDiskReversiDiskClassicMaterial0() {
    static const auto asset = material("ReversiClassicDisk/ReversiClassicDiskReversiDiskClassicMaterial0", "ReversiDisk_Classic", {platform::QFMaterialType::physicallyBased{}},
                                       {{Channel::baseColor, reversiDiskClassicBaseColorTexture()}, {Channel::metallic, reversiDiskClassicMetallicTexture()}, {Channel::normal, reversiDiskClassicNormalTexture()}, {Channel::roughness, reversiDiskClassicRoughnessTexture()}});
    return asset;
}

// Metallic and normal are left out of the list, so the texture table simply has no entry for these
// channels.
const platform::QFMaterialAsset& Reversi3DAssetsSmall::reversiUIScoreplateReversiScoreplateMaterial0() {
    static const auto asset = material("ReversiUIScoreplate/ReversiUIScoreplateReversiScoreplateMaterial0", "ReversiScoreplate", {platform::QFMaterialType::physicallyBased{}},
                                       {{Channel::baseColor, reversiScoreplateBaseColorTexture()}, {Channel::roughness, reversiScoreplateRoughnessTexture()}});
    return asset;
}

// Unlit and without an entity name, unlike the board, disc and plate materials. Base colour and
// opacity are the opponent's own, and roughness is the shared map.
const platform::QFMaterialAsset& Reversi3DAssetsSmall::reversiUITileUnlitOpponentMaterial() {
    static const auto asset = material("ReversiUITile/ReversiUITileUnlitOpponent_Material", std::nullopt, {platform::QFMaterialType::unlit{}},
                                       {{Channel::baseColor, reversiTileOpponentBaseColorTexture()}, {Channel::opacity, reversiTileOpponentOpacityTexture()}, {Channel::roughness, reversiTileRoughnessTexture()}});
    return asset;
}

// Built like the opponent's material, with only the name, the base colour and the opacity
// exchanged. A change to the type or the channels of one has to be repeated in the other to keep
// the tiles alike.
const platform::QFMaterialAsset& Reversi3DAssetsSmall::reversiUITileUnlitMaterial() {
    static const auto asset = material("ReversiUITile/ReversiUITileUnlit_Material", std::nullopt, {platform::QFMaterialType::unlit{}},
                                       {{Channel::baseColor, reversiTileBaseColorTexture()}, {Channel::opacity, reversiTileOpacityTexture()}, {Channel::roughness, reversiTileRoughnessTexture()}});
    return asset;
}

const platform::QFMaterialAsset& Reversi3DAssetsSmall::reversiWithSlotsBoardReversiBoardWithSlotsMaterial0() {
    static const auto asset = material("ReversiWithSlotsBoard/ReversiWithSlotsBoardReversiBoardWithSlotsMaterial0", "ReversiBoardWithSlots", {platform::QFMaterialType::physicallyBased{}},
                                       {{Channel::baseColor, reversiWithSlotsBaseColorTexture()}, {Channel::metallic, reversiWithSlotsMetallicTexture()}, {Channel::normal, reversiWithSlotsNormalTexture()}, {Channel::roughness, reversiWithSlotsRoughnessTexture()}});
    return asset;
}

// The entity name here is PieceV2, which resembles neither the mesh file nor the texture files. It
// can't be worked out from them, so it has to be kept as written.
const platform::QFMaterialAsset& Reversi3DAssetsSmall::reversiWithSlotsDiskReversiDiskCircleIndentMaterial0() {
    static const auto asset = material("ReversiWithSlotsDisk/ReversiWithSlotsDiskReversiDiskCircleIndentMaterial0", "PieceV2", {platform::QFMaterialType::physicallyBased{}},
                                       {{Channel::baseColor, reversiDiskCircleIndentBaseColorTexture()}, {Channel::metallic, reversiDiskCircleIndentMetallicTexture()}, {Channel::normal, reversiDiskCircleIndentNormalTexture()}, {Channel::roughness, reversiDiskCircleIndentRoughnessTexture()}});
    return asset;
}

// A first call on an unused catalogue makes six more entries besides the model: the mesh, the
// material and its four textures. Later calls only return the reference.
const platform::QFModelAsset& Reversi3DAssetsSmall::reversiClassicBoardReversiBoardSimpleModelModel() {
    static const auto asset = model("ReversiClassicBoard/ReversiClassicBoardReversiBoardSimpleModelModel", reversiBoardSimpleModelMesh(), reversiClassicBoardReversiBoardSimpleModelMaterial0());
    return asset;
}

const platform::QFModelAsset& Reversi3DAssetsSmall::reversiClassicDiskReversiDiskClassicModel() {
    static const auto asset = model("ReversiClassicDisk/ReversiClassicDiskReversiDiskClassicModel", reversiDiskClassicMesh(), reversiClassicDiskReversiDiskClassicMaterial0());
    return asset;
}

// The smallest chain of the catalogue: one mesh, one material and two textures stand behind this
// model.
const platform::QFModelAsset& Reversi3DAssetsSmall::reversiUIScoreplateReversiScoreplateModel() {
    static const auto asset = model("ReversiUIScoreplate/ReversiUIScoreplateReversiScoreplateModel", reversiScoreplateMesh(), reversiUIScoreplateReversiScoreplateMaterial0());
    return asset;
}

// If the local player's tile model was made before, its mesh and roughness texture are reused
// here, and only the opponent's material, base colour and opacity are new beside the model itself.
const platform::QFModelAsset& Reversi3DAssetsSmall::reversiUITileUnlitOpponentReversiTileModel() {
    static const auto asset = model("ReversiUITile/ReversiUITileUnlitOpponentReversiTileModel", reversiTileMesh(), reversiUITileUnlitOpponentMaterial());
    return asset;
}

const platform::QFModelAsset& Reversi3DAssetsSmall::reversiUITileUnlitReversiTileModel() {
    static const auto asset = model("ReversiUITile/ReversiUITileUnlitReversiTileModel", reversiTileMesh(), reversiUITileUnlitMaterial());
    return asset;
}

// askForAssets loads this into manifest.boardWithSlots, separately from the classic board, so both
// board styles are requested together.
const platform::QFModelAsset& Reversi3DAssetsSmall::reversiWithSlotsBoardReversiBoardWithSlotsModel() {
    static const auto asset = model("ReversiWithSlotsBoard/ReversiWithSlotsBoardReversiBoardWithSlotsModel", reversiBoardWithSlotsMesh(), reversiWithSlotsBoardReversiBoardWithSlotsMaterial0());
    return asset;
}

// The disc that goes with the slotted board; askForAssets puts it into manifest.diskCircle, a
// field whose name mentions neither slots nor the indent.
const platform::QFModelAsset& Reversi3DAssetsSmall::reversiWithSlotsDiskReversiDiskCircleIndentModel() {
    static const auto asset = model("ReversiWithSlotsDisk/ReversiWithSlotsDiskReversiDiskCircleIndentModel", reversiDiskCircleIndentMesh(), reversiWithSlotsDiskReversiDiskCircleIndentMaterial0());
    return asset;
}

} // namespace reversi
