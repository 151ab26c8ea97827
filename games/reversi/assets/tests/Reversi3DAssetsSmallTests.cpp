/*
 * Checks the generated asset catalogue without loading a model: its entries against the files, its
 * URLs against the bundle's folder layout, and its model and material definitions against each
 * other. The tests read only the catalogue's static accessors and share no state, so they can run
 * in any order.
 */
#include "games/reversi/assets/catalogue/Reversi3DAssetsSmall.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

namespace Catalogue = Reversi3DAssetsSmall;
using Channel = platform::QFMaterialTextureChannel;

// The check returns one entry per problem and each becomes its own failure, so a single run lists
// every broken catalogue entry instead of stopping at the first.
TEST(Reversi3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    for (const auto& problem : assets3d::checkCatalogueFiles(Reversi3DAssetsSmall::contents()))
        ADD_FAILURE() << problem;
}

TEST(Reversi3DAssetsSmall, FileURLsLieInTheCataloguesBundleFolders) {
    const std::string root = Reversi3DAssetsBundleExport::resourceURL();
    EXPECT_TRUE(root.starts_with("file://"));
    // The bundle URL may come with or without a trailing slash; both are accepted here, and the
    // next step adds the slash where it is missing so that the relative paths below join cleanly.
    EXPECT_TRUE(root.ends_with("Reversi3DAssets_Reversi3DAssetsSmall.bundle") ||
                root.ends_with("Reversi3DAssets_Reversi3DAssetsSmall.bundle/"));
    const std::string base = root.ends_with("/") ? root : root + "/";
    EXPECT_EQ(Catalogue::reversiTileMesh().url, base + "Reversi/UI/Tile/ReversiTile.usdc");
    EXPECT_EQ(Catalogue::reversiDiskCircleIndentNormalTexture().url,
              base + "Reversi/WithSlots/Disk/ReversiDisk_CircleIndent_Normal.png");
    // Both tile models stand on the one tile mesh and differ in their material only.
    const auto& own = Catalogue::reversiUITileUnlitReversiTileModel().modelDefinition;
    const auto& theirs = Catalogue::reversiUITileUnlitOpponentReversiTileModel().modelDefinition;
    // Because both models share this mesh, changing it changes the player's and the opponent's
    // tile alike.
    EXPECT_EQ(own.meshName, Catalogue::reversiTileMesh());
    EXPECT_EQ(theirs.meshName, Catalogue::reversiTileMesh());
    EXPECT_NE(own.materialNames, theirs.materialNames);
}

TEST(Reversi3DAssetsSmall, MaterialsNameTheirEntitiesAndChannels) {
    const auto& tile = Catalogue::reversiUITileUnlitMaterial().materialDefinition;
    // An unlit tile material carries no entity name, unlike the physically based disc material
    // checked further down.
    EXPECT_FALSE(tile.entityName.has_value());
    EXPECT_TRUE(std::holds_alternative<platform::QFMaterialType::unlit>(tile.type.value));
    EXPECT_EQ(tile.textures.size(), 3u);
    EXPECT_EQ(tile.textures.at(Channel::opacity), Catalogue::reversiTileOpacityTexture());
    EXPECT_EQ(tile.textures.at(Channel::roughness), Catalogue::reversiTileRoughnessTexture());
    // The opponent's material reuses the player's roughness texture, so replacing that file
    // affects both tiles.
    EXPECT_EQ(
        Catalogue::reversiUITileUnlitOpponentMaterial().materialDefinition.textures.at(Channel::roughness),
        Catalogue::reversiTileRoughnessTexture());
    const auto& slotsDisk =
        Catalogue::reversiWithSlotsDiskReversiDiskCircleIndentMaterial0().materialDefinition;
    EXPECT_EQ(slotsDisk.entityName, "PieceV2");
    EXPECT_TRUE(std::holds_alternative<platform::QFMaterialType::physicallyBased>(slotsDisk.type.value));
    const platform::QFModelAsset* models[] = {
        &Catalogue::reversiClassicBoardReversiBoardSimpleModelModel(),
        &Catalogue::reversiClassicDiskReversiDiskClassicModel(),
        &Catalogue::reversiUIScoreplateReversiScoreplateModel(),
        &Catalogue::reversiUITileUnlitOpponentReversiTileModel(),
        &Catalogue::reversiUITileUnlitReversiTileModel(),
        &Catalogue::reversiWithSlotsBoardReversiBoardWithSlotsModel(),
        &Catalogue::reversiWithSlotsDiskReversiDiskCircleIndentModel(),
    };
    // A model added to the catalogue is not covered until it is also listed in the array above.
    for (const auto* model : models) {
        EXPECT_EQ(model->modelDefinition.materialNames.size(), 1u) << model->name;
        // No collider group is expected on these models, so none of them brings its own collision
        // shape by way of the catalogue.
        EXPECT_FALSE(model->modelDefinition.colliderGroupName.has_value()) << model->name;
        const auto& material = model->modelDefinition.materialNames.front().materialDefinition;
        // Every physically based material names the entity it dresses.
        if (std::holds_alternative<platform::QFMaterialType::physicallyBased>(material.type.value)) {
            EXPECT_TRUE(material.entityName.has_value()) << model->name;
        }
    }
}

} // namespace
} // namespace reversi
