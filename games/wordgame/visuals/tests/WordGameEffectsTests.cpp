/*
 * Checks the star bursts, the rejection panel and the held-key repeat by feeding them time steps
 * by hand and reading their state after each one. The star tests let a scene run the clips, while
 * the panel tests share a fixture that also settles the main loop. Many steps overshoot a limit
 * slightly, so a change of state does not hang on rounding.
 */
#include "games/wordgame/visuals/WordGameErrorPanel.hpp"
#include "games/wordgame/visuals/WordGameFoundWordEffectController.hpp"
#include "games/wordgame/visuals/WordGameKeyRepeat.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/AnimationResource.hpp"
#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace wordgame {
namespace {

// A star model whose clip rises for `seconds`.
std::shared_ptr<host::Entity> starModel(double seconds) {
    auto model = host::Entity::make("Stars.glb");
    model->addChild(host::Entity::make("Stars"));
    host::AnimationDefinition rise;
    host::AnimationTrack track;
    // The track finds its entity by name, so this must match the child added above, not the root.
    track.target = "Stars";
    track.translationTimes = {0.0f, static_cast<float>(seconds)};
    track.translations = {{0, 0, 0}, {0, 0.05f, 0}};
    rise.tracks.push_back(track);
    rise.duration = seconds;
    // The clip the effect looks for stands second, under clipName, beside another of the same
    // length.
    model->setAvailableAnimations(
        {host::AnimationResource::make("other clip", rise),
         host::AnimationResource::make(WordGameFoundWordEffectController::clipName, rise)});
    return model;
}

// With a clip of 0.5 s, the first burst is at 0.6 s and the second at 0.3 s when the first removal
// runs, so one stays; 0.3 s later the second has ended too.
TEST(WordGameFoundWordEffectController, EachBurstRollsItsOwnWayAndLeavesWhenItsClipEnds) {
    host::Scene scene;
    host::Transform place;
    place.translation = {0.1f, 0.2f, 0.3f};
    WordGameFoundWordEffectController effect(starModel(0.5), nullptr, place);
    scene.addAnchor(effect.entity());
    // One draw for each of the two bursts. The second, a quarter of 2^24, gives -2π + 4π/4 = -π,
    // which reads as an angle of π.
    std::vector<std::uint32_t> draws{1u << 23, 1u << 22};
    effect.setRandomDraw([&] {
        const auto draw = draws.front();
        draws.erase(draws.begin());
        return draw;
    });

    effect.play();
    scene.update(0.3);
    effect.play(); // a second word within the first burst
    ASSERT_EQ(effect.entity()->children().size(), 2u);
    const auto& first = effect.entity()->children()[0];
    EXPECT_NEAR(first->position().x, 0.1f + WordGameFoundWordEffectController::offsetX, 1e-6);
    EXPECT_NEAR(first->position().y, 0.2f, 1e-6);
    EXPECT_NEAR(glm::angle(first->orientation()), 0.0f, 1e-4) << "the draw at one half rolls by 0";
    EXPECT_NEAR(glm::angle(effect.entity()->children()[1]->orientation()), std::numbers::pi, 1e-4);

    scene.update(0.3); // the first clip ends
    // Finished bursts are taken out by this call, so it must follow the scene update that ends the
    // clip.
    effect.removeFinished();
    EXPECT_EQ(effect.playing(), 1u);
    EXPECT_EQ(effect.entity()->children().size(), 1u);
    scene.update(0.3);
    effect.removeFinished();
    EXPECT_EQ(effect.playing(), 0u);
    EXPECT_TRUE(effect.entity()->children().empty());
}

// The roll grows linearly with the draw: 0 gives one full turn back, 2^23 none and 2^24 one full
// turn forward.
TEST(WordGameFoundWordEffectController, RollsSpreadOverTwoTurnsBothWays) {
    EXPECT_FLOAT_EQ(WordGameFoundWordEffectController::rollFor(0), static_cast<float>(-2 * std::numbers::pi));
    EXPECT_FLOAT_EQ(WordGameFoundWordEffectController::rollFor(1u << 23), 0.0f);
    EXPECT_FLOAT_EQ(WordGameFoundWordEffectController::rollFor(1u << 24),
                    static_cast<float>(2 * std::numbers::pi));
}

// A burst with no clip would have no end to be removed at, so play() must add no child.
TEST(WordGameFoundWordEffectController, AStarWithoutItsClipAddsNothing) {
    auto bare = host::Entity::make("Stars.glb");
    WordGameFoundWordEffectController effect(bare, nullptr, host::Transform{});
    effect.play();
    EXPECT_TRUE(effect.entity()->children().empty());
}

// The loop is declared before the panel, so it exists first and outlives it.
struct PanelFixture : ::testing::Test {
    host::TestMainLoop loop;
    WordGameErrorPanel panel{host::Entity::make("PopupBox")};

    void show(const char* key) {
        panel.show(platform::QFString::localized(key));
        // Runs whatever the call left on the main loop before the test looks at the panel.
        loop.runUntilIdle();
    }
    float scale() const { return panel.entity()->scale().x; }
    template <class T> bool is() const { return std::holds_alternative<T>(panel.animation()); }
};

TEST_F(PanelFixture, ARejectionScalesInHoldsAndScalesOut) {
    EXPECT_FALSE(panel.entity()->isEnabled());
    show("WordGame.InvalidWord.TooShort");
    // Scaling takes 0.2 s, so 0.1 s is halfway and the scale is the mean of hidden and shown.
    panel.update(0.1);
    EXPECT_TRUE(panel.entity()->isEnabled());
    EXPECT_FLOAT_EQ(scale(), 0.5f * WordGameErrorPanel::shownScale + 0.5f * WordGameErrorPanel::hiddenScale);
    panel.update(0.11);
    EXPECT_TRUE(is<WordGameErrorPanel::Waiting>());
    EXPECT_FLOAT_EQ(scale(), WordGameErrorPanel::shownScale);
    // The scaling ended 0.01 s past its 0.2 s, yet this step brings the hold to exactly 1.5 s: the
    // excess is not carried into the hold.
    panel.update(1.5);
    EXPECT_TRUE(is<WordGameErrorPanel::Waiting>()) << "a hold reaching 1.5 s exactly goes on";
    panel.update(0.01);
    EXPECT_TRUE(is<WordGameErrorPanel::Animating>());
    panel.update(0.21);
    EXPECT_TRUE(is<WordGameErrorPanel::Idle>());
    EXPECT_FALSE(panel.entity()->isEnabled());
    EXPECT_FLOAT_EQ(scale(), WordGameErrorPanel::hiddenScale);
}

// The text's contrast against the box's own colour is held by WordGameTexts'
// theRejectionTextStandsOutFromItsBox: the box takes the typewriter body's dark green.
TEST_F(PanelFixture, ARejectionStaysInsideTheBox) {
    show("WordGame.InvalidWord.NotInWordList");
    EXPECT_LE(panel.label()->size().x, 0.17f);
    EXPECT_LE(panel.label()->size().y, 0.034f);
}

TEST_F(PanelFixture, ANewRejectionHoldsAgainButDoesNotRestartAScaling) {
    show("WordGame.InvalidWord.TooShort");
    panel.update(0.1);
    show("WordGame.InvalidWord.AlreadyFound"); // while scaling in: goes on
    // std::get throws if the panel is in another state, so this line checks the state as well as
    // the time.
    EXPECT_NEAR(std::get<WordGameErrorPanel::Animating>(panel.animation()).elapsed, 0.1, 1e-9);
    EXPECT_EQ(panel.label()->styledStrings().front().string.key, "WordGame.InvalidWord.AlreadyFound");
    // From 0.1 s this reaches 0.3 s, past the end of the scaling, so the next step of 1.0 s counts
    // towards the hold.
    panel.update(0.2);
    panel.update(1.0);
    show("WordGame.InvalidWord.NotInWordList"); // while holding: holds again
    EXPECT_DOUBLE_EQ(std::get<WordGameErrorPanel::Waiting>(panel.animation()).elapsed, 0.0);
    panel.update(1.6);
    panel.update(0.1);
    show("WordGame.InvalidWord.TooShort"); // while scaling out: still vanishes
    // The scaling out goes on from 0.1 s to 0.3 s and ends; had the new rejection turned it back,
    // the panel would not be idle here.
    panel.update(0.2);
    EXPECT_TRUE(is<WordGameErrorPanel::Idle>());
    EXPECT_FALSE(panel.entity()->isEnabled());
}

TEST(WordGameKeyRepeat, HeldForASecondAtSixtyFramesTheKeyRepeatsAfterTheDelayThenEveryPeriod) {
    WordGameKeyRepeat repeat;
    repeat.press();
    std::vector<int> repeatFrames;
    for (int frame = 1; frame <= 60; ++frame) {
        if (repeat.update(1.0 / 60))
            repeatFrames.push_back(frame);
    }
    // 0.4 s of delay and one period: the first near 0.6 s, then about every 0.2 s.
    ASSERT_GE(repeatFrames.size(), 2u);
    // In frames, 0.6 s is 36 and 0.2 s is 12; the tolerances leave room for rounding and for
    // whole-frame steps.
    EXPECT_NEAR(repeatFrames[0] / 60.0, 0.6, 2.5 / 60);
    EXPECT_NEAR((repeatFrames[1] - repeatFrames[0]) / 60.0, 0.2, 1.5 / 60);
    // At about frames 36, 48 and 60, the third repeat falls on the very end of the second, so two
    // or three are accepted.
    EXPECT_LE(repeatFrames.size(), 3u);

    repeat.release();
    EXPECT_FALSE(repeat.update(10.0));
    repeat.press();
    repeat.update(0.3);
    repeat.press(); // pressed again: the delay starts over
    // The 0.3 s already waited is forgotten: the full delay is left, not the 0.1 s that remained.
    EXPECT_DOUBLE_EQ(std::get<WordGameKeyRepeat::Delay>(repeat.state()).untilNext,
                     WordGameKeyRepeat::initialDelay);
}

} // namespace
} // namespace wordgame
