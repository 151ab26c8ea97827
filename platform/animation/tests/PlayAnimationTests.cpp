/*
 * Tests the step that plays an animation clip on an entity, against a real scene. Stage supplies a
 * clip whose x position equals the elapsed seconds, so a pose can be read as a time. The tests run
 * the step's runner by hand or through a MetaAnimator and check when playback starts, the finish
 * time reported and the pose left behind.
 */
#include "platform/animation/MetaAnimator.hpp"
#include "platform/animation/PlayAnimation.hpp"

#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A piece in a scene and a clip that slides it from x = 0 to x = length.
struct Stage {
    explicit Stage(double length) {
        piece = host::Entity::make("piece");
        scene.addAnchor(piece);
        host::AnimationTrack track;
        // The track finds its entity by name, so this must match the name given to the piece
        // above.
        track.target = "piece";
        track.translationTimes = {0.0f, static_cast<float>(length)};
        track.translations = {glm::vec3(0), glm::vec3(static_cast<float>(length), 0, 0)};
        clip = host::AnimationResource::make("slide", host::AnimationDefinition{{track}, length});
    }
    host::Scene scene;
    std::shared_ptr<host::Entity> piece;
    std::shared_ptr<const host::AnimationResource> clip;
};

} // namespace

TEST(PlayAnimation, PlaysFromItsStartAndStopsAtItsEnd) {
    Stage stage(1.2);
    PlayAnimation rig(stage.clip, stage.piece);
    auto runner = static_cast<MetaAnimationRig&>(rig).makeRunner(3.0);
    // Before its start at 3.0 the runner counts as running, yet nothing plays in the scene.
    EXPECT_EQ(runner->run(2.9), MetaAnimationResult::running());
    EXPECT_EQ(stage.scene.activePlaybackCount(), 0u);
    EXPECT_EQ(runner->run(3.0), MetaAnimationResult::running());
    EXPECT_EQ(stage.scene.activePlaybackCount(), 1u);
    // The end is 3.0 + 1.2 = 4.2. A run exactly there still says running; the next run past it
    // reports 4.2.
    EXPECT_EQ(runner->run(4.2), MetaAnimationResult::running());
    EXPECT_EQ(runner->run(4.25), MetaAnimationResult::finishedAt(4.2));
    // The cast is unchecked and relies on the runner for this rig being a MetaRunnerOf around
    // PlayAnimation::Runner.
    auto core = std::static_pointer_cast<MetaRunnerOf<PlayAnimation::Runner>>(runner)->core();
    ASSERT_NE(core->animationController(), nullptr);
    EXPECT_TRUE(core->animationController()->isStopped());
    EXPECT_DOUBLE_EQ(core->animationController()->time(), 1.2);
    EXPECT_NEAR(stage.piece->position().x, 1.2f, 1e-6f);
}

TEST(PlayAnimation, ALateFirstRunFinishesAtTheEndWithTheEndPose) {
    Stage stage(1.2);
    PlayAnimation rig(stage.clip, stage.piece);
    auto runner = static_cast<MetaAnimationRig&>(rig).makeRunner(0.0);
    EXPECT_EQ(runner->run(5.0), MetaAnimationResult::finishedAt(1.2));
    EXPECT_NEAR(stage.piece->position().x, 1.2f, 1e-6f);
    // A finished runner can be run again and keeps its first answer.
    EXPECT_EQ(runner->run(6.0), MetaAnimationResult::finishedAt(1.2));

    // A clip of no length finishes at once and the next step starts within the same update.
    Stage empty(0.0);
    MetaAnimator animator;
    bool called = false;
    animator.enqueue(
        {std::make_shared<PlayAnimation>(empty.clip, empty.piece), metaCall([&] { called = true; })});
    animator.update(2.0);
    EXPECT_TRUE(called);
    EXPECT_TRUE(animator.isIdle());
}

TEST(PlayAnimation, TransformFormAndDescriptions) {
    Stage stage(0.5);
    PlayAnimation rig(stage.clip, stage.piece);
    auto runner = rig.makeRunner(1.0, glm::vec3(3), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(runner->run(1.0).isFinished());
    auto r = runner->run(1.6);
    ASSERT_TRUE(r.isFinished());
    EXPECT_EQ(r.atTime(), 1.5);
    // The clip moves the entity itself, so the result carries no translation of its own.
    EXPECT_EQ(r.translation(), glm::vec3(0));
    // rfind with position 0 tests for a prefix; what follows "at: " is left unchecked.
    EXPECT_EQ(rig.description().rfind("PlayAnimation(at: ", 0), 0u);
    EXPECT_EQ(runner->description().rfind("PlayAnimationRunner(at: ", 0), 0u);
}
