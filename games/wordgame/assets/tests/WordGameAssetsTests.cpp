/*
 * Checks the catalogue, the manifest read from the typewriter's models, and the sound groups, with
 * no real model loaded. The manifest tests build a small model tree in memory, pass it to
 * fromModels with a configuration, and compare the places that come back with those put in. The
 * refusal test damages that tree in one way at a time and compares the error text.
 */
#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/assets/WordGameAudioGroups.hpp"
#include "games/wordgame/assets/catalogue/WordGame3DAssetsSmall.hpp"
#include "games/wordgame/assets/tests/StandInModels.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"

#include <gtest/gtest.h>

namespace wordgame {
namespace {

TEST(WordGame3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    // ADD_FAILURE does not stop the test, so one run lists every problem found.
    for (const auto& problem : assets3d::checkCatalogueFiles(WordGame3DAssetsSmall::contents()))
        ADD_FAILURE() << problem;
}

TEST(WordGame3DAssetsSmall, TheStarsShareMeshAndTextureButNotMaterial) {
    const auto& lit = WordGame3DAssetsSmall::wordGameStarsStarsModel().modelDefinition;
    const auto& unlit = WordGame3DAssetsSmall::wordGameStarsStarsUnlitStarsModel().modelDefinition;
    EXPECT_EQ(lit.meshName, unlit.meshName);
    EXPECT_NE(lit.materialNames, unlit.materialNames);
    const auto& paper = WordGame3DAssetsSmall::wordGamePaperPaperMaterial0().materialDefinition;
    EXPECT_EQ(paper.entityName, std::optional<std::string>("Paper"));
    EXPECT_TRUE(paper.textures.empty());
}

TEST(WordGameAssetManifest, ReadsTheConfiguredLayoutsLocatorsInChildOrder) {
    Configuration configuration;
    const auto manifest = WordGameAssetManifest::fromModels(testing::standInModels(true), configuration);
    // Seven nodes stand in for the bigger layout's keys and buttons, but only Key_2, Key_0 and
    // Key_ count as normal keys; Keys lacks the underscore.
    ASSERT_EQ(manifest.normalKeyLocators.size(), 3u);
    // Locators are their first child's place in the model; the level text and pop-up box are their own.
    EXPECT_FLOAT_EQ(manifest.normalKeyLocators[0].translation.x, 0.01f);
    // The place itself has z 0; the 0.1 comes from RootNode above it, so parent offsets must be
    // added up.
    EXPECT_FLOAT_EQ(manifest.normalKeyLocators[0].translation.z, 0.1f);
    EXPECT_EQ(manifest.mustUseKeyLocators.size(), 1u);
    EXPECT_FLOAT_EQ(manifest.paperLocator.translation.y, 0.1f);
    EXPECT_FLOAT_EQ(manifest.meterTextLocator.translation.x, 0.3f);
    EXPECT_FLOAT_EQ(manifest.popupBoxLocator.translation.y, 0.2f);
    ASSERT_EQ(manifest.meterLevelLocators.size(), 9u);
    // Level_8 stands at 0.01 * 8 = 0.08, so the last entry also shows that the levels kept their
    // order.
    EXPECT_FLOAT_EQ(manifest.meterLevelLocators[8].translation.x, 0.08f);

    // The same models hold both layouts. Places in Locators9 have x 0.02 instead of 0.01, which
    // shows which of the two was read.
    configuration.keySetup = KeySetup::keySetup9;
    const auto nine = WordGameAssetManifest::fromModels(testing::standInModels(true), configuration);
    ASSERT_EQ(nine.normalKeyLocators.size(), 1u);
    EXPECT_FLOAT_EQ(nine.normalKeyLocators[0].translation.x, 0.02f);
}

// Each refusal names what the model lacks, in the typewriter's own words.
TEST(WordGameAssetManifest, AMissingLayoutOrLocatorIsAnErrorNotACrash) {
    // Turns the outcome into text: the error's message, or "accepted" if a manifest was made.
    // Another exception type is not caught here and fails the test.
    const auto refusal = [](const WordGameAssetManifest::Models& models, const Configuration& configuration) {
        try {
            (void)WordGameAssetManifest::fromModels(models, configuration);
        } catch (const WordGameAssetError& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    Configuration nine;
    nine.keySetup = KeySetup::keySetup9;
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(refusal(testing::standInModels(false), nine).rfind("Did not find required entity ", 0), 0u);
    auto broken = testing::standInModels(true);
    // Enter itself stays in the tree and loses only its child Enter_Place, so the search by name
    // succeeds and the missing place is what gets refused.
    broken.typewriter->findEntity("Enter")->children().front()->removeFromParent();
    EXPECT_EQ(refusal(broken, Configuration{}),
              "Did not find locator transform in child. Does this entity follow that structure?");
    broken = testing::standInModels(true);
    broken.hintButton.reset();
    EXPECT_EQ(refusal(broken, Configuration{}).rfind("Inconsistency when loading asset klump", 0), 0u);
}

} // namespace
} // namespace wordgame

namespace wordgame {
namespace {

TEST(WordGameAudioGroups, EachGroupKeepsItsIdentityAndAllShareOneTuning) {
    EXPECT_EQ(WordGameAudioGroups::keyDown().id, WordGameAudioGroups::keyDown().id);
    const platform::QFAudioGroupAsset groups[] = {
        WordGameAudioGroups::keyUp(), WordGameAudioGroups::keyDown(), WordGameAudioGroups::foundWord()};
    // All three pairs are compared, because inequality of two pairs says nothing about the third.
    EXPECT_NE(groups[0].id, groups[1].id);
    EXPECT_NE(groups[1].id, groups[2].id);
    EXPECT_NE(groups[0].id, groups[2].id);
    for (const auto& group : groups) {
        const auto* playlist =
            std::get_if<platform::QFAudioGroupDefinitionPlaylistRandom>(&group.groupDefinition.value);
        // Fatal, because the pointer is dereferenced below. The first round checks groups[0], so
        // the pointer called first is not null either.
        ASSERT_NE(playlist, nullptr);
        const auto* first =
            std::get_if<platform::QFAudioGroupDefinitionPlaylistRandom>(&groups[0].groupDefinition.value);
        // The cast narrows the comparison to the tuning; the whole playlists differ in their
        // recordings.
        EXPECT_EQ(static_cast<const platform::QFAudioGroupTuning&>(*playlist),
                  static_cast<const platform::QFAudioGroupTuning&>(*first));
        // Every recording the group names is a generated file of the catalogue.
        for (const auto& file : playlist->audioFiles)
            EXPECT_NE(file.url.find("WordGame/Audio/TypeWriter"), std::string::npos) << file.url;
    }
}

} // namespace
} // namespace wordgame
