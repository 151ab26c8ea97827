#include "games/backgammon/assets/BackgammonAssetManifest.hpp"
#include "games/backgammon/assets/catalogue/Backgammon3DAssetsSmall.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

namespace Catalogue = Backgammon3DAssetsSmall;

std::shared_ptr<host::Entity> loadBoard() {
    const auto& board = Catalogue::backgammonThemeClassicBoardBoardBackgammonBoardClassicModel();
    auto loaded = host::loadModel(host::resourceFilePath(board.modelDefinition.meshName.url).string());
    EXPECT_TRUE(loaded.entity) << loaded.error;
    return loaded.entity;
}

TEST(Backgammon3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    EXPECT_FALSE(Catalogue::contents().models.empty());
    for (const auto& problem : assets3d::checkCatalogueFiles(Catalogue::contents()))
        ADD_FAILURE() << problem;
}

TEST(BackgammonAssetManifest, TheBoardLayoutHasEveryPlaceOfBothColours) {
    auto board = loadBoard();
    ASSERT_TRUE(board);
    const BackgammonBoardLayout layout = BackgammonBoardLayout::fromBoard(*board);
    for (const auto* places : {&layout.lightHomePositions, &layout.darkHomePositions})
        EXPECT_EQ(places->size(), 180u);
    for (const auto* places :
         {&layout.lightHomePoints, &layout.darkHomePoints, &layout.lightHomePips, &layout.darkHomePips}) {
        EXPECT_EQ(places->size(), 12u);
    }
    for (const auto* places : {&layout.lightBarPositions, &layout.darkBarPositions,
                               &layout.lightNestPositions, &layout.darkNestPositions}) {
        EXPECT_EQ(places->size(), 15u);
    }
    EXPECT_EQ(layout.lightDicePositions.size(), 4u);
    EXPECT_EQ(layout.darkScorePositions.size(), 2u);
    // Index 10 is the locator numbered 10, not the tenth by name.
    EXPECT_EQ(layout.lightHomePositions[10], board->findEntity("Light10")->position());
    EXPECT_EQ(layout.darkNestPositions[10], board->findEntity("NestDark10")->position());
}

// Light's point n (near row) and dark's list entry for point 25 - n lie opposite each other,
// and the places of one layer of a point never overlap.
TEST(BackgammonAssetManifest, OppositePointsMirrorAndStackedPlacesKeepApart) {
    auto board = loadBoard();
    ASSERT_TRUE(board);
    const BackgammonBoardLayout layout = BackgammonBoardLayout::fromBoard(*board);
    for (std::size_t i = 0; i < 180; ++i) {
        const glm::vec3 light = layout.lightHomePositions[i], dark = layout.darkHomePositions[i];
        EXPECT_FLOAT_EQ(light.x, dark.x) << i;
        EXPECT_FLOAT_EQ(light.z, -dark.z) << i;
        EXPECT_GT(light.z, 0.0f) << i;
        for (std::size_t j = i - i % 15; j < i; ++j) {
            const glm::vec3 other = layout.lightHomePositions[j];
            if (other.y == light.y) {
                EXPECT_GT(glm::distance(light, other), 0.03f) << i << " " << j;
            }
        }
    }
    // Point 1 lies at the right of light's row, point 12 at the left.
    EXPECT_GT(layout.lightHomePoints[0].x, 0.0f);
    EXPECT_LT(layout.lightHomePoints[11].x, 0.0f);
}

TEST(BackgammonAssetManifestDeathTest, ABoardWithoutALocatorEndsWithItsNumber) {
    auto board = loadBoard();
    ASSERT_TRUE(board);
    board->findEntity("Light57")->removeFromParent();
    EXPECT_DEATH(BackgammonBoardLayout::fromBoard(*board), "there is no Light locator for num 57");
}

} // namespace
} // namespace backgammon
