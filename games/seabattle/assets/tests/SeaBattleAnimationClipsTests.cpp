/*
 * Plays the game box's opening clip on the real model and reads the lid's angle at its first and
 * last instant. The other tests hand bare entities to the functions that cut clips, first with no
 * animation and then with one that may be too short, and look for a null result.
 */
#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"
#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

#include "host/scene/AnimationPlaybackController.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace seabattle {
namespace {

namespace Catalogue = SeaBattle3DAssetsSmall;

// A failed load is only recorded here, since gtest's ASSERT macros cannot be used in a function
// that returns a value; the caller must assert on the pointer before using it.
std::shared_ptr<host::Entity> loadedGameBox() {
    const auto& mesh =
        Catalogue::seaBattleGameBoxSeaBattleSeaBattleGameBoxModelModel().modelDefinition.meshName;
    auto loaded = host::loadModel(host::resourceFilePath(mesh.url).string());
    EXPECT_TRUE(loaded.entity) << loaded.error;
    return loaded.entity;
}

TEST(SeaBattleAnimationClips, TheGameBoxOpensFromShutToStandingLidOverItsWindow) {
    const auto box = loadedGameBox();
    ASSERT_TRUE(box);
    const auto open = SeaBattleAnimationClips::gameBoxOpen(*box);
    ASSERT_TRUE(open);
    // The cut clip lasts 18 / 24 = 0.75 s, and its duration is also the time at which the open
    // pose is read below.
    EXPECT_NEAR(open->duration(), 18.0 / 24.0, 1e-6);
    const auto lid = box->findEntity("Lid");
    ASSERT_TRUE(lid);
    auto playback = host::AnimationPlaybackController::make(box, open);
    playback->setTime(0.0);
    EXPECT_NEAR(glm::angle(lid->orientation()), 0.0f, 1e-3f) << "the window's first instant: shut";
    playback->setTime(open->duration());
    EXPECT_GT(glm::degrees(glm::angle(lid->orientation())), 90.0f) << "its end: the lid stands open";
}

TEST(SeaBattleAnimationClips, ABoxWithoutAClipLongEnoughStaysShut) {
    auto bare = host::Entity::make("Box");
    EXPECT_EQ(SeaBattleAnimationClips::gameBoxOpen(*bare), nullptr);
    // One second is longer than the 0.75 s clip cut from the real box, yet the result is still
    // null: a source that merely matches the cut's length is not enough.
    host::AnimationDefinition tooShort;
    tooShort.duration = 1.0;
    bare->setAvailableAnimations({host::AnimationResource::make("Open", tooShort)});
    EXPECT_EQ(SeaBattleAnimationClips::gameBoxOpen(*bare), nullptr);
}

// Every clip the table plays is cut from a loaded model; a model without a clip (or with one
// too short for the window) gives none, and what it would move stays as it stands.
TEST(SeaBattleAnimationClips, AModelWithoutItsClipGivesNone) {
    using Cutter = std::shared_ptr<const host::AnimationResource> (*)(const host::Entity&);
    const std::pair<const char*, Cutter> cutters[] = {
        {"game box", SeaBattleAnimationClips::gameBoxOpen},
        {"silo opening", SeaBattleAnimationClips::missileSiloOpen},
        {"silo closing", SeaBattleAnimationClips::missileSiloClose},
        {"opening's flight", SeaBattleAnimationClips::introFlight}};
    host::AnimationDefinition tooShort;
    tooShort.duration = 0.5;
    for (const auto& [what, cut] : cutters) {
        auto bare = host::Entity::make("Model");
        EXPECT_EQ(cut(*bare), nullptr) << what;
        bare->setAvailableAnimations({host::AnimationResource::make("Clip", tooShort)});
        // The opening's flight is the one cutter expected to accept the half-second clip. The
        // comparison below therefore demands null from the other three and a clip from this one.
        const bool windowed = cut != SeaBattleAnimationClips::introFlight;
        EXPECT_EQ(cut(*bare) == nullptr, windowed) << what << ": a half-second clip";
    }
}

} // namespace
} // namespace seabattle
