#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/assets/catalogue/WordGame3DAssetsSmall.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"

#include <gtest/gtest.h>

namespace wordgame {
namespace {

TEST(WordGame3DAssetsSmall, everyEntryResolvesToAGeneratedFile) {
    for (const auto& problem : assets3d::checkCatalogueFiles(WordGame3DAssetsSmall::contents()))
        ADD_FAILURE() << problem;
}

TEST(WordGame3DAssetsSmall, theStarsShareMeshAndTextureButNotMaterial) {
    const auto& lit = WordGame3DAssetsSmall::wordGameStarsStarsModel().modelDefinition;
    const auto& unlit = WordGame3DAssetsSmall::wordGameStarsStarsUnlitStarsModel().modelDefinition;
    EXPECT_EQ(lit.meshName, unlit.meshName);
    EXPECT_NE(lit.materialNames, unlit.materialNames);
    const auto& paper = WordGame3DAssetsSmall::wordGamePaperPaperMaterial0().materialDefinition;
    EXPECT_EQ(paper.entityName, std::optional<std::string>("Paper"));
    EXPECT_TRUE(paper.textures.empty());
}

// A model tree as the loader hands it: named nodes, a locator's place on its first child.
std::shared_ptr<host::Entity> node(const std::string& name, const std::shared_ptr<host::Entity>& parent,
                                   host::Vec3 at = {}) {
    auto entity = host::Entity::make(name);
    entity->setPosition(at);
    parent->addChild(entity);
    return entity;
}
void locator(const std::string& name, const std::shared_ptr<host::Entity>& parent, host::Vec3 at) {
    node(name + "_Place", node(name, parent), at);
}

WordGameAssetManifest::Models models(bool withNineKeys) {
    WordGameAssetManifest::Models m;
    m.typewriter = host::Entity::make("Typewriter.glb");
    auto root = node("RootNode", m.typewriter, {0, 0, 0.1f});
    node("Typewriter", root);
    auto seven = node("Locators7", root);
    // Child order, not names, orders the keys; a bare "Key_" counts; other names do not.
    for (const char* name : {"Key_2", "Center", "Key_0", "Enter", "Key_", "Shuffle", "Delete", "Keys"})
        locator(name, seven, {0.01f, 0, 0});
    if (withNineKeys) {
        auto nine = node("Locators9", root);
        for (const char* name : {"Center", "Enter", "Shuffle", "Delete", "Key_0"})
            locator(name, nine, {0.02f, 0, 0});
    }
    locator("Paper_0", node("LocatorsPaper", root), {0, 0.1f, 0});
    node("LocatorLevelText", root, {0.3f, 0, 0});
    node("LocatorTypewriterPopupBox", root, {0, 0.2f, 0});
    m.meter = host::Entity::make("Meter.glb");
    auto levels = node("LocatorMeter", node("Meter", m.meter));
    for (int i = 0; i < 9; ++i)
        node("Level_" + std::to_string(i), levels, {0.01f * static_cast<float>(i), 0, 0});
    for (auto* model : {&m.typewriterShadow, &m.key, &m.mustUseKey, &m.paper, &m.shuffleButton, &m.submitButton,
                        &m.deleteButton, &m.hintButton, &m.popupBox, &m.starParticle, &m.levelCircle})
        *model = host::Entity::make("Model");
    return m;
}

TEST(WordGameAssetManifest, readsTheConfiguredLayoutsLocatorsInChildOrder) {
    Configuration configuration;
    const auto manifest = WordGameAssetManifest::fromModels(models(true), configuration);
    ASSERT_EQ(manifest.normalKeyLocators.size(), 3u);
    // Locators are their first child's place in the model; the level text and pop-up box are their own.
    EXPECT_FLOAT_EQ(manifest.normalKeyLocators[0].translation.x, 0.01f);
    EXPECT_FLOAT_EQ(manifest.normalKeyLocators[0].translation.z, 0.1f);
    EXPECT_EQ(manifest.mustUseKeyLocators.size(), 1u);
    EXPECT_FLOAT_EQ(manifest.paperLocator.translation.y, 0.1f);
    EXPECT_FLOAT_EQ(manifest.meterTextLocator.translation.x, 0.3f);
    EXPECT_FLOAT_EQ(manifest.popupBoxLocator.translation.y, 0.2f);
    ASSERT_EQ(manifest.meterLevelLocators.size(), 9u);
    EXPECT_FLOAT_EQ(manifest.meterLevelLocators[8].translation.x, 0.08f);

    configuration.keySetup = KeySetup::keySetup9;
    const auto nine = WordGameAssetManifest::fromModels(models(true), configuration);
    ASSERT_EQ(nine.normalKeyLocators.size(), 1u);
    EXPECT_FLOAT_EQ(nine.normalKeyLocators[0].translation.x, 0.02f);
}

TEST(WordGameAssetManifest, aMissingLayoutOrLocatorIsAnErrorNotACrash) {
    Configuration nine;
    nine.keySetup = KeySetup::keySetup9;
    EXPECT_THROW(WordGameAssetManifest::fromModels(models(false), nine), WordGameAssetError);
    auto broken = models(true);
    broken.typewriter->findEntity("Enter")->children().front()->removeFromParent();
    EXPECT_THROW(WordGameAssetManifest::fromModels(broken, Configuration{}), WordGameAssetError);
    broken = models(true);
    broken.hintButton.reset();
    EXPECT_THROW(WordGameAssetManifest::fromModels(broken, Configuration{}), WordGameAssetError);
}

} // namespace
} // namespace wordgame
