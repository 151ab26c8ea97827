/*
 * Plays a two-second clip on a small entity tree and checks the poses, times and states that
 * result. The tests drive time by hand through Scene::update, and since the clip moves one unit a
 * second, an expected position equals the clip time. Trimming, repeating and key sampling are also
 * checked directly on the clip or track, without a scene.
 */
#include "host/scene/AnimationPlaybackController.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/Scene.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace host;

namespace {

// A clip moving "arm" from y = 0 to y = 2 over 2 seconds and joint "wrist" likewise in x.
std::shared_ptr<const AnimationResource> liftClip() {
    AnimationDefinition definition;
    AnimationTrack arm;
    arm.target = "arm";
    arm.translationTimes = {0, 2};
    arm.translations = {Vec3(0), Vec3(0, 2, 0)};
    AnimationTrack wrist;
    wrist.target = "wrist";
    wrist.translationTimes = {0, 2};
    wrist.translations = {Vec3(0), Vec3(2, 0, 0)};
    definition.tracks = {arm, wrist};
    definition.duration = 2.0;
    return AnimationResource::make("lift", definition);
}

// A tree with both kinds of target the clip names: a child entity "arm" and a joint "wrist" on a
// model entity. The root is anchored last, so the clip plays inside a scene.
struct Rig {
    Scene scene;
    std::shared_ptr<Entity> root = Entity::make("root");
    std::shared_ptr<Entity> arm = Entity::make("arm");
    std::shared_ptr<ModelEntity> skin = ModelEntity::make("skin");
    Rig() {
        root->addChild(arm);
        root->addChild(skin);
        skin->setJoints({"wrist"}, {Transform{}});
        scene.addAnchor(root);
    }
};

} // namespace

TEST(AnimationPlayback, AdvancesWithSceneUpdatesAndCompletesOnce) {
    Rig rig;
    int completions = 0;
    auto controller = rig.root->playAnimation(liftClip());
    controller->setCompletion([&] { ++completions; });
    EXPECT_TRUE(controller->isPlaying());
    rig.scene.update(0.5);
    EXPECT_FLOAT_EQ(rig.arm->position().y, 0.5f);
    EXPECT_FLOAT_EQ(rig.skin->jointTransforms()[0].translation.x, 0.5f);
    // Reaches 2.5 s, past the clip's end at 2 s: the pose must stop at the last key.
    rig.scene.update(2.0);
    EXPECT_TRUE(controller->isComplete());
    EXPECT_FLOAT_EQ(rig.arm->position().y, 2.0f);
    // One more update after the end shows that the completion does not fire again.
    rig.scene.update(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rig.scene.activePlaybackCount(), 0u);
}

TEST(AnimationPlayback, StopSetTimeAndPause) {
    Rig rig;
    // The last argument starts the playback paused, so the first update leaves the arm at 0 until
    // resume.
    auto controller = rig.root->playAnimation(liftClip(), 0.0, true);
    rig.scene.update(1.0);
    EXPECT_FLOAT_EQ(rig.arm->position().y, 0.0f);
    controller->resume();
    rig.scene.update(1.0);
    EXPECT_FLOAT_EQ(rig.arm->position().y, 1.0f);
    controller->stop();
    // Even after stop, setting the time poses the arm; 5 is clamped to the duration of 2 without
    // counting as completion.
    controller->setTime(5.0);
    EXPECT_DOUBLE_EQ(controller->time(), 2.0);
    EXPECT_FLOAT_EQ(rig.arm->position().y, 2.0f);
    EXPECT_FALSE(controller->isComplete());
}

TEST(AnimationPlayback, TrimmedAndRepeatedClips) {
    auto clip = liftClip();
    auto part = clip->trimmed(0.5, 1.5);
    ASSERT_NE(part, nullptr);
    EXPECT_DOUBLE_EQ(part->duration(), 1.0);
    // The part starts at 0.5 in the clip, so 0.25 maps to 0.75.
    EXPECT_DOUBLE_EQ(part->definitionTime(0.25), 0.75);
    // A range past the clip's end and an empty range both give null.
    EXPECT_EQ(clip->trimmed(1.0, 3.0), nullptr);
    EXPECT_EQ(clip->trimmed(1.0, 1.0), nullptr);
    auto forever = part->repeatingForever();
    EXPECT_TRUE(std::isinf(forever->duration()));
    // 1.25 wraps to 0.25 in the one-second part, which is 0.75 in the full clip.
    EXPECT_DOUBLE_EQ(forever->definitionTime(1.25), 0.75);

    Rig rig;
    auto controller = rig.root->playAnimation(forever);
    rig.scene.update(1.25);
    EXPECT_TRUE(controller->isPlaying());
    EXPECT_FLOAT_EQ(rig.arm->position().y, 0.75f);
}

// The entity has the name the clip targets, but without a scene the returned controller is already
// stopped rather than null.
TEST(AnimationPlayback, OutsideASceneNothingPlays) {
    auto lone = Entity::make("arm");
    auto controller = lone->playAnimation(liftClip());
    EXPECT_TRUE(controller->isStopped());
    EXPECT_FALSE(controller->isPlaying());
}

TEST(AnimationPlayback, SamplingAtAKeyThatIsNotExactInFloatStaysInRange) {
    // 1.2 as a double lies just below the float key 1.2f.
    AnimationTrack track;
    track.translationTimes = {0.0f, 1.2f};
    track.translations = {Vec3(0), Vec3(1.2f, 0, 0)};
    EXPECT_FLOAT_EQ(track.sample(1.2, Transform{}).translation.x, 1.2f);
    EXPECT_FLOAT_EQ(track.sample(0.6, Transform{}).translation.x, 0.6f);
}
