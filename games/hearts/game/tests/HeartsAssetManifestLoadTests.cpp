// Hearts' assets loaded as a session loads them: through the catalogue loader from the forge's
// files, every sound group and both effect models with the parts the table looks up.
#include "games/hearts/game/HeartsSessionFactory.hpp"
#include "games/hearts/visuals/HeartsTableEffects.hpp"

#include "runner/tests/CatalogueLoadedManifest.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

using LoadedManifest =
    runner::testing::CatalogueLoadedManifest<Hearts, HeartsAssetManifest, HeartsGameConfiguration>;

// Sound checks are non-fatal, so one run names each missing group, while a missing model ends the
// test at once.
TEST(HeartsAssetManifestLoad, EverySoundAndBothEffectModelsLoadWithTheirParts) {
    LoadedManifest loaded;
    const HeartsAssetManifest& m = loaded.manifest;
    const struct {
        const char* name;
        // Each entry refers to the manifest's own pointer instead of copying it, so loaded has to
        // outlive this table.
        const std::shared_ptr<platform::QFAudioGroup>& sound;
    } sounds[] = {
        {"grab", m.grabSound},
        {"place", m.placeSound},
        {"flip", m.flipSound},
        {"trade", m.shuffle2StopSound},
        {"collect", m.collectSound},
        {"score", m.scoreAfterCollectSound},
        {"deal", m.dealSound},
        {"hover", m.canDropSound},
        {"show tray", m.showTraySound},
        {"hide tray", m.hideTraySound},
        {"select", m.selectSound},
        {"point", m.pointSound},
        {"shuffle start", m.shuffle2StartSound},
        {"heart break", m.heartBreakSound},
        {"moon appear", m.shootTheMoonAppearSound},
        {"moon disappear", m.shootTheMoonDisappearSound},
    };
    for (const auto& s : sounds) {
        EXPECT_NE(s.sound, nullptr) << s.name;
    }
    // Shared pointers compare by address, so this asks for the very same group object, not for two
    // groups with equal content.
    EXPECT_EQ(m.pointSound, m.canDropSound) << "the point count plays the hover sounds";
    EXPECT_NE(m.selectSound, m.canDropSound) << "a card lifted by the pointer clicks";

    // A fatal check, because the loop below dereferences the entity to look up its parts.
    ASSERT_NE(m.brokenHeartsModel.entity, nullptr);
    for (const char* part : {"HeartBase", "HeartBrokenL", "HeartBrokenR"}) {
        EXPECT_NE(m.brokenHeartsModel.entity->findEntity(part), nullptr) << part;
    }
    ASSERT_NE(m.shootTheMoonModel.entity, nullptr);
    // An entity can exist without its clip, so at least one animation must have come with it.
    EXPECT_FALSE(m.shootTheMoonModel.entity->availableAnimations().empty()) << "the trophy's clip";

    // The sign built from the loaded model leans its heart back over the plinth.
    auto heart = std::make_shared<BrokenHearts>(m.brokenHeartsModel, nullptr);
    EXPECT_NE(heart->leftHeart()->parent(), nullptr);
    EXPECT_NEAR(heart->leftHeart()->parent()->orientation().x, -0.58779f, 1e-4f);
}

TEST(HeartsAssetManifestLoad, TheLoadIsTimedFromStartToDone) {
    // The capture has to exist before the manifest is built, since the load runs during that
    // construction and its timing lines would otherwise go unrecorded.
    host::ScopedLogCapture log;
    LoadedManifest loaded;
    const auto timing = runner::testing::performanceLines(log);
    EXPECT_TRUE(runner::testing::isLoadTimingReport(timing)) << ::testing::PrintToString(timing);
}

} // namespace
} // namespace hearts
