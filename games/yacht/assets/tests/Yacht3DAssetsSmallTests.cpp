/*
 * Checks the small yacht catalogue against the files it names and the layout expected of them. Two
 * tests work from the catalogue's entries: the files behind them, the URLs built on the bundle's
 * root and the order of the material lists. The other two load real models through a shared helper
 * and inspect the entity tree and the clips. The material order ties them together: one test pins
 * it, another compares the loaded dice parts with it.
 */
#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"
#include "host/scene/AnimationResource.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"
#include "platform/entities/EntityHelpers.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

namespace Catalogue = Yacht3DAssetsSmall;

// A failed load is recorded with its error but does not stop the test, as EXPECT is not fatal;
// callers therefore assert on the returned entity before they use it.
std::shared_ptr<host::Entity> load(const platform::QFModelAsset& model) {
    auto result = host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
    EXPECT_TRUE(result) << result.error;
    return result.entity;
}

TEST(Yacht3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    // One failure is added per problem, so a single run names them all.
    for (const auto& problem : assets3d::checkCatalogueFiles(Catalogue::contents()))
        ADD_FAILURE() << problem;
}

TEST(Yacht3DAssetsSmall, UrlsAndMaterialListsFollowTheCatalogueLayout) {
    const std::string root = Yacht3DAssetsBundleExport::resourceURL();
    // The root may come with or without its closing slash; the expected URLs need exactly one.
    const std::string base = root.ends_with("/") ? root : root + "/";
    EXPECT_EQ(Catalogue::diceBaseColorTexture().url, base + "Yacht/Dice/Classic/Unlocked/Dice_BaseColor.png");
    EXPECT_EQ(Catalogue::flipCard011().url, base + "Yacht/Audio/Flip_Card-011.m4a");
    const auto& dice = Catalogue::yachtDiceClassicUnlockedDiceModel().modelDefinition;
    const char* entities[] = {"DiceModel", "One", "Two", "Three", "Four", "Five", "Six"};
    // Fatal, because the loop below indexes seven entries and would read past a shorter list.
    ASSERT_EQ(dice.materialNames.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(dice.materialNames[k].materialDefinition.entityName, entities[k]);
        EXPECT_EQ(dice.materialNames[k].materialDefinition.textures.size(), 4u);
    }
    // Both pads must list the page before the body, so that either can stand in for the other.
    for (const auto* pad : {&Catalogue::yachtScorePadYachtScorePadModel(),
                            &Catalogue::yachtScorePadYachtScorePadFlippedModel()}) {
        ASSERT_EQ(pad->modelDefinition.materialNames.size(), 2u);
        EXPECT_EQ(pad->modelDefinition.materialNames[0].materialDefinition.entityName, "YachtScorePadPage");
        EXPECT_EQ(pad->modelDefinition.materialNames[1].materialDefinition.entityName, "YachtScorePadBody");
    }
}

// The shared die finds its face parts under "*/RootNode/*": the body first, then the six face
// markers in value order, each a model the lock look can dress.
TEST(Yacht3DAssetsSmall, DiceMeshesHoldTheBodyAndSixFacePartsWhereTheDieLooks) {
    for (const auto* model : {&Catalogue::yachtDiceClassicUnlockedDiceModel(),
                              &Catalogue::yachtDiceWoodGoldUnlockedDiceWoodGoldModel()}) {
        auto entity = load(*model);
        ASSERT_TRUE(entity);
        auto parts = platform::childAtPath(*entity, "*/RootNode/*");
        ASSERT_EQ(parts->children().size(), 7u) << model->name;
        const auto& names = model->modelDefinition.materialNames;
        for (std::size_t k = 0; k < 7; ++k) {
            // Position counts as well as name: part k must carry the name of material k.
            EXPECT_EQ(parts->children()[k]->name(), names[k].materialDefinition.entityName);
            EXPECT_TRUE(parts->children()[k]->isModelEntity());
        }
    }
}

TEST(Yacht3DAssetsSmall, ThePadlockCarriesTheClipALockPlays) {
    auto padlock = load(Catalogue::yachtDiceLockYachtDicePadlockModel());
    ASSERT_TRUE(padlock);
    ASSERT_FALSE(padlock->availableAnimations().empty());
    // Only the first clip is measured, so an added clip must not come before it.
    EXPECT_GT(padlock->availableAnimations().front()->duration(), 0.3);
}

} // namespace
} // namespace yacht
