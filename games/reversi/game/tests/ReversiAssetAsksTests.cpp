/*
 * Runs askForAssets against a recording request and compares the resulting definition with the
 * expected asset names, sounds and textures. Nothing is loaded, so the test covers what is asked
 * for and in which order, not whether the files are usable.
 */
#include "games/reversi/assets/ReversiAssetAsks.hpp"

#include "runner/SessionAssetRequest.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace reversi {
namespace {

namespace Catalogue = Reversi3DAssetsSmall;

// The session loads the whole manifest in one klump: the nine models with their hierarchy, the
// two sounds and the four highlight textures, each in the order of its fields, and nothing else.
TEST(ReversiAssetAsks, OneKlumpHoldsExactlyTheManifestsAssetsInFieldOrder) {
    ReversiAssetManifest manifest;
    runner::SessionAssetRequest request;
    askForAssets(manifest, request);
    const runner::SessionKlumpDefinition& definition = request.definition();

    std::vector<std::string> models;
    for (const auto& model : definition.modelsWithHierarchy)
        models.push_back(model.name);
    // The list is compared as a whole, so an extra, missing or swapped model fails. The placement
    // indicator comes first and the score plate last, as in the manifest; a new model field needs
    // its name at the matching place here.
    EXPECT_EQ(models, (std::vector<std::string>{
                          "UIOpponentsLastMovecircle/UIOpponentsLastMovecirclecircleModel",
                          "ReversiClassicBoard/ReversiClassicBoardReversiBoardSimpleModelModel",
                          "ReversiClassicDisk/ReversiClassicDiskReversiDiskClassicModel",
                          "ReversiWithSlotsBoard/ReversiWithSlotsBoardReversiBoardWithSlotsModel",
                          "ReversiWithSlotsDisk/ReversiWithSlotsDiskReversiDiskCircleIndentModel",
                          "ReversiUITile/ReversiUITileUnlitReversiTileModel",
                          "ReversiUITile/ReversiUITileUnlitOpponentReversiTileModel",
                          "AO/AOAOAOChessBoardModel",
                          "ReversiUIScoreplate/ReversiUIScoreplateReversiScoreplateModel",
                      }));
    // The remaining kinds must stay empty: a model asked for in flattened form, for example, would
    // land in the wrong list and fail here too.
    EXPECT_TRUE(definition.modelsFlattened.empty());
    EXPECT_TRUE(definition.materials.empty());
    EXPECT_TRUE(definition.skyboxes.empty());
    EXPECT_TRUE(definition.images.empty());

    // The size is asserted, not just expected, because the lines after it index the list and must
    // not run on a shorter one.
    ASSERT_EQ(definition.audioGroups.size(), 2u);
    EXPECT_EQ(definition.audioGroups[0].id, platform::QFAudioGroupAsset::placeDiskPiece().id);
    EXPECT_EQ(definition.audioGroups[1].id, platform::QFAudioGroupAsset::flipDiskPiece().id);

    // Base color precedes opacity, first for the player's tile and then for the opponent's.
    const std::vector<platform::QFTextureAsset> textures = {
        Catalogue::reversiTileBaseColorTexture(), Catalogue::reversiTileOpacityTexture(),
        Catalogue::reversiTileOpponentBaseColorTexture(), Catalogue::reversiTileOpponentOpacityTexture()};
    ASSERT_EQ(definition.textures.size(), textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        EXPECT_EQ(definition.textures[i].textureAsset, textures[i]) << i;
        EXPECT_EQ(definition.textures[i].semantic, host::TextureSemantic::color)
            << "the opacities too: " << i;
    }
}

} // namespace
} // namespace reversi
