#pragma once

#include "platform/assets/QFFileAssets.hpp"
#include "platform/assets/QFMaterialDefinition.hpp"
#include "platform/assets/QFModelAsset.hpp"

#include <string>

namespace reversi {

// Where the reversi catalogue's files lie: the bundle "Reversi3DAssets_Reversi3DAssetsSmall".
struct Reversi3DAssetsBundleExport {
    static constexpr const char* bundleName = "Reversi3DAssets_Reversi3DAssetsSmall";
    // The file URL of the bundle's resource folder.
    static std::string resourceURL();
};

// Reversi's own 3D assets: 7 models, 7 materials, 23 textures and 6 meshes, described and not
// loaded. Every entry is made once, at first use, safely from any thread. Two board styles
// (classic, and with slots) each with its disc, the tile in two materials (the local player's
// squares and the opponent's) and the score plate.
struct Reversi3DAssetsSmall {
    // Meshes.
    static const platform::QFMeshAsset& reversiBoardSimpleModelMesh();
    static const platform::QFMeshAsset& reversiDiskClassicMesh();
    static const platform::QFMeshAsset& reversiScoreplateMesh();
    static const platform::QFMeshAsset& reversiTileMesh();
    static const platform::QFMeshAsset& reversiBoardWithSlotsMesh();
    static const platform::QFMeshAsset& reversiDiskCircleIndentMesh();

    // Textures.
    static const platform::QFTextureAsset& reversiBoardSimpleBaseColorTexture();
    static const platform::QFTextureAsset& reversiBoardSimpleMetallicTexture();
    static const platform::QFTextureAsset& reversiBoardSimpleNormalTexture();
    static const platform::QFTextureAsset& reversiBoardSimpleRoughnessTexture();
    static const platform::QFTextureAsset& reversiDiskClassicBaseColorTexture();
    static const platform::QFTextureAsset& reversiDiskClassicMetallicTexture();
    static const platform::QFTextureAsset& reversiDiskClassicNormalTexture();
    static const platform::QFTextureAsset& reversiDiskClassicRoughnessTexture();
    static const platform::QFTextureAsset& reversiScoreplateBaseColorTexture();
    static const platform::QFTextureAsset& reversiScoreplateRoughnessTexture();
    static const platform::QFTextureAsset& reversiTileBaseColorTexture();
    static const platform::QFTextureAsset& reversiTileOpacityTexture();
    static const platform::QFTextureAsset& reversiTileOpponentBaseColorTexture();
    static const platform::QFTextureAsset& reversiTileOpponentOpacityTexture();
    static const platform::QFTextureAsset& reversiTileRoughnessTexture();
    static const platform::QFTextureAsset& reversiWithSlotsBaseColorTexture();
    static const platform::QFTextureAsset& reversiWithSlotsMetallicTexture();
    static const platform::QFTextureAsset& reversiWithSlotsNormalTexture();
    static const platform::QFTextureAsset& reversiWithSlotsRoughnessTexture();
    static const platform::QFTextureAsset& reversiDiskCircleIndentBaseColorTexture();
    static const platform::QFTextureAsset& reversiDiskCircleIndentMetallicTexture();
    static const platform::QFTextureAsset& reversiDiskCircleIndentNormalTexture();
    static const platform::QFTextureAsset& reversiDiskCircleIndentRoughnessTexture();

    // Materials.
    static const platform::QFMaterialAsset& reversiClassicBoardReversiBoardSimpleModelMaterial0();
    static const platform::QFMaterialAsset& reversiClassicDiskReversiDiskClassicMaterial0();
    static const platform::QFMaterialAsset& reversiUIScoreplateReversiScoreplateMaterial0();
    static const platform::QFMaterialAsset& reversiUITileUnlitOpponentMaterial();
    static const platform::QFMaterialAsset& reversiUITileUnlitMaterial();
    static const platform::QFMaterialAsset& reversiWithSlotsBoardReversiBoardWithSlotsMaterial0();
    static const platform::QFMaterialAsset& reversiWithSlotsDiskReversiDiskCircleIndentMaterial0();

    // Models: one material each, no collider group.
    static const platform::QFModelAsset& reversiClassicBoardReversiBoardSimpleModelModel();
    static const platform::QFModelAsset& reversiClassicDiskReversiDiskClassicModel();
    static const platform::QFModelAsset& reversiUIScoreplateReversiScoreplateModel();
    static const platform::QFModelAsset& reversiUITileUnlitOpponentReversiTileModel();
    static const platform::QFModelAsset& reversiUITileUnlitReversiTileModel();
    static const platform::QFModelAsset& reversiWithSlotsBoardReversiBoardWithSlotsModel();
    static const platform::QFModelAsset& reversiWithSlotsDiskReversiDiskCircleIndentModel();
};

} // namespace reversi
