/*
 * Checks how a score becomes a bar fill and how a meter shows it as texts and as the position of a
 * skinned bar's end joint. The helpers build a progress with evenly spaced levels and a small
 * two-joint model, so the expected joint positions can be worked out by hand. A meter is built
 * from a progress, given new ones through setState and moved on by explicit update calls, so no
 * test depends on real time. The main loop is run until idle before the labels are read.
 */
#include "games/wordgame/visuals/WordGameLevelMeter.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wordgame {
namespace {

using wordgamecore::Level;
using wordgamecore::LevelType;

// Nine levels 0, 10, 20 ... 80 points.
WordGameProgress progressAt(std::int64_t points) {
    WordGameProgress progress;
    for (int i = 0; i < 9; ++i)
        progress.levels.push_back({static_cast<LevelType>(i), 10 * i});
    progress.points = points;
    // Integer division picks the level: 35 points give index 3, the level at 30. The cap at 8
    // keeps scores above 80 on the last level.
    progress.highestLevel = progress.levels[static_cast<std::size_t>(std::min<std::int64_t>(points / 10, 8))];
    return progress;
}

// A meter model as the forge makes it: a bar skinned to a start joint and an end joint at the
// bar's full length.
std::shared_ptr<host::Entity> meterModel(host::Vec3 full = {0.2f, 0, 0}) {
    auto model = host::Entity::make("Meter.glb");
    auto bar = host::ModelEntity::make("MeterJointRoot", host::ModelComponent{});
    host::Transform start, end;
    end.translation = full;
    // Names and transforms pair up by position. endJointOf reads index 1, so the end joint has to
    // stay second.
    bar->setJoints({"MeterJointRoot/MeterJointStart", WordGameLevelMeter::endJoint}, {start, end});
    model->addChild(bar);
    return model;
}

platform::QFString textOf(const std::shared_ptr<platform::QFLabel>& label) {
    // Needs a label that holds at least one styled string, because front() on an empty list is
    // undefined.
    return label->styledStrings().front().string;
}

host::Vec3 endJointOf(const WordGameLevelMeter& meter) {
    auto bar = std::dynamic_pointer_cast<host::ModelEntity>(meter.entity()->findEntity("MeterJointRoot"));
    // The cast result is not checked, so call this only for a meter whose model has the jointed
    // bar, as meterModel builds it.
    return bar->jointTransforms()[1].translation;
}

TEST(WordGameProgress, TheBarHasOneEqualSegmentPerLevelStep) {
    struct Case {
        std::int64_t points;
        float fill;
    };
    // Nine levels make eight segments. 35 points are three whole segments plus half of the one
    // from 30 to 40, so 3.5 / 8 = 0.4375.
    const std::vector<Case> cases{
        {0, 0.0f}, {35, 3.0f / 8 + 0.5f / 8}, {40, 0.5f}, {79, 7.0f / 8 + 0.9f / 8}, {80, 1.0f},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(progressAt(c.points).fill()) << c.points;
        EXPECT_FLOAT_EQ(*progressAt(c.points).fill(), c.fill) << c.points;
    }
    auto stranger = progressAt(20);
    // The scores in the list are multiples of ten, so a level at 21 matches no entry, and both the
    // index and the fill come back empty.
    stranger.highestLevel = Level{LevelType::good, 21}; // not one of the levels
    EXPECT_FALSE(stranger.fill());
    EXPECT_FALSE(stranger.levelIndex());
    EXPECT_FALSE(WordGameProgress{}.fill()) << "no levels: nothing to show";
}

TEST(WordGameLevelMeter, TheBarReadsItsFullLengthOnceAndEasesToEachNewFill) {
    host::TestMainLoop loop;
    WordGameLevelMeter meter(progressAt(0), meterModel(), host::Transform{});
    loop.runUntilIdle();
    EXPECT_TRUE(textOf(meter.levelNameLabel()) == platform::QFString::empty())
        << "no points yet: no level named";
    EXPECT_EQ(textOf(meter.pointLabel()).description(), "0");
    ASSERT_TRUE(meter.fullTranslation());
    EXPECT_FLOAT_EQ(meter.fullTranslation()->x, 0.2f);
    EXPECT_FLOAT_EQ(endJointOf(meter).x, 0.0f) << "an idle bar shows its fill before the first frame";
    meter.update(0.016);
    EXPECT_FLOAT_EQ(meter.fullTranslation()->x, 0.2f) << "read once";

    meter.setState(progressAt(40));
    loop.runUntilIdle();
    EXPECT_EQ(textOf(meter.levelNameLabel()).key, "WordGame.Level.Expert");
    EXPECT_EQ(textOf(meter.pointLabel()).description(), "40");
    meter.update(0.4); // half-way: the smooth ease is at one half
    // The fill runs from 0 to 0.5, so half of the ease gives 0.25, which puts the joint at 0.05 of
    // its full 0.2.
    EXPECT_NEAR(endJointOf(meter).x, 0.2f * 0.25f, 1e-5);

    // A new fill mid-way starts from the straight blend of the running one's ends.
    meter.setState(progressAt(80));
    const auto& restarted = std::get<WordGameLevelMeter::Animating>(meter.animation());
    EXPECT_FLOAT_EQ(restarted.from, 0.25f);
    EXPECT_FLOAT_EQ(restarted.to, 1.0f);
    // 0.4 s was half of a run, so these two steps, 1.0 s together, outlast a whole one and the bar
    // must have come to rest.
    meter.update(0.5);
    meter.update(0.5);
    EXPECT_TRUE(std::holds_alternative<WordGameLevelMeter::Idle>(meter.animation()));
    EXPECT_FLOAT_EQ(endJointOf(meter).x, 0.2f) << "the top score fills the bar to the end joint's own place";

    meter.setState(progressAt(80));
    EXPECT_TRUE(std::holds_alternative<WordGameLevelMeter::Idle>(meter.animation()))
        << "same fill: no animation";
}

TEST(WordGameLevelMeter, AResumedPuzzleStartsNearItsFillAndEasesToIt) {
    host::TestMainLoop loop;
    WordGameLevelMeter meter(progressAt(40), meterModel(), host::Transform{});
    const auto& start = std::get<WordGameLevelMeter::Animating>(meter.animation());
    // The starting fill lies above the target here, so the bar runs back from 0.75 to 0.5.
    EXPECT_FLOAT_EQ(start.from, 0.75f); // 1 - (1 - 40/80)^2
    EXPECT_FLOAT_EQ(start.to, 0.5f);
}

TEST(WordGameLevelMeter, AMeterWithoutItsJointedBarStillShowsItsTexts) {
    host::TestMainLoop loop;
    auto plain = host::Entity::make("Meter.glb");
    WordGameLevelMeter meter(progressAt(0), plain, host::Transform{});
    meter.setState(progressAt(25));
    // Sixty frames make 0.96 s, longer than a whole run of the bar, with no joint to move.
    for (int i = 0; i < 60; ++i)
        meter.update(0.016);
    loop.runUntilIdle();
    EXPECT_EQ(textOf(meter.pointLabel()).description(), "25");
    EXPECT_FALSE(meter.fullTranslation());

    // A bar whose end joint is missing is reported once and left alone.
    auto model = host::Entity::make("Meter.glb");
    auto bar = host::ModelEntity::make("MeterJointRoot", host::ModelComponent{});
    bar->setJoints({"MeterJointRoot/MeterJointStart"}, {host::Transform{}});
    model->addChild(bar);
    WordGameLevelMeter partial(progressAt(0), model, host::Transform{});
    partial.setState(progressAt(25));
    partial.update(1.0);
    EXPECT_FALSE(partial.fullTranslation());
    EXPECT_TRUE(std::holds_alternative<WordGameLevelMeter::Idle>(partial.animation()));
}

} // namespace
} // namespace wordgame
