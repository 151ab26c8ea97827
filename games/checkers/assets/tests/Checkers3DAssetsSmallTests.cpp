/*
 * Checks the checkers catalogue against its generated files, the choice of models by theme, and
 * the reading of boneyard places from real board files. The board tests follow the path of a
 * game's load: theme to catalogue entry, entry to file path, file to entity, entity to places.
 * They therefore need the generated resources to be present. The last test damages loaded boards
 * in memory and checks the error that comes out.
 */
#include "games/checkers/assets/CheckersAssetManifest.hpp"
#include "games/checkers/assets/catalogue/Checkers3DAssetsSmall.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"
#include "platform/assets/QFAssetLoadError.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

namespace Catalogue = Checkers3DAssetsSmall;
using Channel = platform::QFMaterialTextureChannel;

// The counts pin the catalogue's size, so adding or removing an entry means changing them here.
// The twelve models are three for each of the three themes plus the three highlight tiles.
TEST(Checkers3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    const auto& contents = Catalogue::contents();
    EXPECT_EQ(contents.models.size(), 12u);
    EXPECT_EQ(contents.materials.size(), 9u);
    EXPECT_EQ(contents.meshes.size(), 10u);
    EXPECT_EQ(contents.textures.size(), 53u);
    // Each problem is added as its own failure, so one run lists them all.
    for (const auto& problem : assets3d::checkCatalogueFiles(Catalogue::contents()))
        ADD_FAILURE() << problem;
}

TEST(Checkers3DAssetsSmall, ThemesKeepTheirFilesInTheirOwnFolders) {
    const std::string root = Checkers3DAssetsBundleExport::resourceURL();
    // The resource URL may come with or without a final slash; adding it only when absent keeps
    // the joined paths below exact.
    const std::string base = root.ends_with("/") ? root : root + "/";
    EXPECT_TRUE(base.ends_with("Checkers3DAssets_Checkers3DAssetsSmall.bundle/"));
    EXPECT_EQ(Catalogue::classicCheckerBoardBaseColorTexture().url,
              base + "Checkers/Theme/Classic/CheckerBoard_BaseColor.png");
    EXPECT_EQ(Catalogue::traditionalCheckerBoardBaseColorTexture().url,
              base + "Checkers/Theme/Traditional/CheckerBoard_BaseColor.png");
    EXPECT_EQ(Catalogue::woodThemeCheckersSelectedTexture().url,
              base + "Checkers/Theme/Wood/SkinSelectIcons/ThemeCheckersSelected.png");
    // The wood board and pieces share one texture set.
    EXPECT_EQ(Catalogue::checkersThemeWoodCheckerBoardMaterial().materialDefinition.textures,
              Catalogue::checkersThemeWoodCheckerPiecesMaterial().materialDefinition.textures);
    // The three glows differ only in their material.
    const platform::QFModelAsset* glows[] = {
        &Catalogue::checkersFeedbackTileSelectedCheckersHighlightModel(),
        &Catalogue::checkersFeedbackTileSelectedHighlightCheckersHighlightModel(),
        &Catalogue::checkersFeedbackTileWarningCheckersHighlightModel()};
    // One shared mesh with different materials: each glow must name the common highlight mesh and
    // carry three textures, opacity and emissive among them.
    for (const auto* glow : glows) {
        EXPECT_EQ(glow->modelDefinition.meshName, Catalogue::checkersHighlightMesh());
        const auto& textures = glow->modelDefinition.materialNames.front().materialDefinition.textures;
        EXPECT_EQ(textures.size(), 3u) << glow->name;
        EXPECT_TRUE(textures.contains(Channel::opacity)) << glow->name;
        EXPECT_TRUE(textures.contains(Channel::emissive)) << glow->name;
    }
}

TEST(CheckersAssetManifest, EveryThemeNamesItsBoardAndBothPieces) {
    for (CheckersTheme theme : allCheckersThemes) {
        const CheckersThemeModels models = CheckersThemeModels::of(theme);
        // The expected prefix falls through to wood, so a new theme needs its own branch here.
        const std::string group = theme == CheckersTheme::classic       ? "CheckersThemeClassic/"
                                  : theme == CheckersTheme::traditional ? "CheckersThemeTraditional/"
                                                                        : "CheckersThemeWood/";
        for (const auto* model : {&models.board, &models.whitePiece, &models.redPiece}) {
            EXPECT_TRUE(model->name.starts_with(group)) << model->name;
            // A theme's models must name no collider group.
            EXPECT_FALSE(model->modelDefinition.colliderGroupName) << model->name;
        }
        EXPECT_TRUE(models.redPiece.name.ends_with("CheckerPieceRedModel"));
        EXPECT_TRUE(models.whitePiece.name.ends_with("CheckerPieceWhiteModel"));
    }
}

// The generated board carries twelve places a colour beside the board, read in locator order.
TEST(CheckersAssetManifest, TheBoneyardPlacesLieBesideTheBoardInLocatorOrder) {
    for (CheckersTheme theme : allCheckersThemes) {
        // The models struct is a temporary, but its board member refers to the catalogue's own
        // entry, so this reference stays valid after the statement.
        const auto& board = CheckersThemeModels::of(theme).board;
        auto loaded = host::loadModel(host::resourceFilePath(board.modelDefinition.meshName.url).string());
        ASSERT_TRUE(loaded.entity) << loaded.error;
        const CheckersBoneyardPlaces places = CheckersBoneyardPlaces::fromBoard(*loaded.entity);
        // These are assertions that stop the test, because the indexing below would run past the
        // end of a shorter list.
        ASSERT_EQ(places.blackPositions.size(), 12u);
        ASSERT_EQ(places.whitePositions.size(), 12u);
        ASSERT_EQ(places.blackOrientations.size(), 12u);
        ASSERT_EQ(places.whiteOrientations.size(), 12u);
        // Checking the first and the last entry pins the shift by one: index 0 holds locator 1 and
        // index 11 holds locator 12.
        EXPECT_EQ(places.blackPositions[0], loaded.entity->findEntity("locator_red_1")->position());
        EXPECT_EQ(places.whitePositions[11], loaded.entity->findEntity("locator_white_12")->position());
        // Half of 0.46 is 0.23, so a larger distance in x from the board's origin lies beyond its
        // edge.
        for (std::size_t i = 0; i < 12; ++i) {
            // Off the 0.46 m board, on opposite sides, no two places alike.
            EXPECT_GT(std::abs(places.blackPositions[i].x), 0.23f);
            // The product is negative only when the two places with the same index have opposite
            // signs in x.
            EXPECT_LT(places.blackPositions[i].x * places.whitePositions[i].x, 0.0f);
            // Starting j below i compares each pair once and never a place with itself, 66
            // distances for twelve places.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GT(glm::distance(places.blackPositions[i], places.blackPositions[j]), 0.039f);
        }
    }
}

// A board file without one of the boneyard's locators is a damaged file: its load fails, naming
// the file and the first entity missing, and the program goes on.
TEST(CheckersAssetManifest, ABoardWithoutABoneyardLocatorFailsToLoadNamingWhatIsMissing) {
    // Covers both groups and a locator of each colour. Number 12 is the last one read, so it also
    // shows that the loop goes that far.
    const struct {
        const char* removed;
        const char* message;
    } cases[] = {
        {"Taken_Red", "board does not contain a locator entity called Taken_Red"},
        {"Taken_White", "board does not contain a locator entity called Taken_White"},
        {"locator_red_7", "there are on black locator for num 7"},
        {"locator_white_12", "there is no white locator for num 12"},
    };
    const auto& model = CheckersThemeModels::of(CheckersTheme::classic).board;
    const std::string file = host::resourceFilePath(model.modelDefinition.meshName.url).string();
    for (const auto& c : cases) {
        // Loads the board anew for every case, since the removal below changes the entity and
        // would carry over into the next case.
        auto loaded = host::loadModel(file);
        ASSERT_TRUE(loaded.entity) << loaded.error;
        // Makes sure the entity was there before, so that the error can only come from its
        // removal.
        ASSERT_TRUE(loaded.entity->findEntity(c.removed)) << c.removed;
        loaded.entity->findEntity(c.removed)->removeFromParent();
        try {
            (void)CheckersBoneyardPlaces::fromBoard(*loaded.entity, file);
            // Reached only when nothing was thrown; without it a board read despite the gap would
            // pass unnoticed.
            ADD_FAILURE() << "a board without " << c.removed << " was read";
        } catch (const platform::QFAssetLoadError& error) {
            EXPECT_EQ(error.file(), file) << c.removed;
            // The description joins the file and the message, so the wording in the manifest code
            // must match the table above exactly.
            EXPECT_EQ(error.description(), "internalError(" + file + ", " + c.message + ")");
        }
    }
}

} // namespace
} // namespace checkers
