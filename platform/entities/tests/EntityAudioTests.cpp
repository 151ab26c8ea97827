/*
 * Checks how a group's gain, speed and loop settings reach a sound, and when that sound is played
 * and stopped. The tests set fields on a FakeAudioGroup, call the audio functions, then read the
 * events and values left on the RecordingAudio behind the group. Plays and stops are looked for
 * after the main loop has run until idle.
 */
#include "platform/entities/EntityAudio.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"
#include "platform/foundation/SplitMix64.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using Kind = RecordingAudio::Event::Kind;

namespace {

// The test and the group share one sound, so whatever is done to the result of `nextAudio` can be
// read from `sound`.
struct Sounds {
    std::shared_ptr<RecordingAudio> sound = std::make_shared<RecordingAudio>(2.0);
    std::shared_ptr<FakeAudioGroup> group = std::make_shared<FakeAudioGroup>(std::vector{sound});
};

} // namespace

TEST(EntityAudio, WithoutRangesTheBaseTuningIsApplied) {
    host::TestMainLoop loop;
    Sounds s;
    s.group->baseGain = -6.0;
    s.group->baseSpeed = 1.25;
    auto controller = prepareAudio(s.group);
    EXPECT_EQ(controller->sourceAudio, s.sound);
    EXPECT_EQ(s.sound->gain, -6.0);
    EXPECT_EQ(s.sound->speed, 1.25);
    // Gain and speed leave one event each, in this order; a position change would not show, since
    // the recording ignores it.
    ASSERT_EQ(s.sound->events.size(), 2u);
    EXPECT_EQ(s.sound->events[0].kind, Kind::gain);
    EXPECT_EQ(s.sound->events[1].kind, Kind::speed);
    EXPECT_EQ(s.sound->count(Kind::play), 0); // preparing starts nothing
}

TEST(EntityAudio, RandomTuningStaysInItsRanges) {
    Sounds s;
    s.group->gainRange = 3.0;
    s.group->speedRange = 0.2;
    struct Case {
        double mid, lowest, highest;
    };
    // The middle says how much of the speed range lies below the base speed of 1. With a range of
    // 0.2, a middle of 0.5 gives 1 - 0.1 to 1 + 0.1, and a middle of 0 gives 1.0 to 1.2.
    for (const Case c : {Case{0.5, 0.9, 1.1}, Case{0.0, 1.0, 1.2}}) {
        s.group->speedMid = c.mid;
        // The fixed seed makes each run draw the same 200 samples.
        SplitMix64 generator{42};
        for (int i = 0; i < 200; ++i) {
            prepareAudio(s.group, generator);
            // Variation only lowers the gain: from the base of 0 down to -3.
            EXPECT_LE(s.sound->gain, 0.0);
            EXPECT_GE(s.sound->gain, -3.0);
            EXPECT_GE(s.sound->speed, c.lowest - 1e-12);
            EXPECT_LE(s.sound->speed, c.highest + 1e-12);
        }
    }
    // A range that cannot be drawn from plays without variation.
    s.group->gainRange = -1.0;
    s.group->speedRange = std::numeric_limits<double>::infinity();
    prepareAudio(s.group);
    EXPECT_EQ(s.sound->gain, 0.0);
    EXPECT_EQ(s.sound->speed, 1.0);
}

TEST(EntityAudio, PlaysStartLaterAndStopFades) {
    host::TestMainLoop loop;
    auto entity = host::Entity::make("speaker");
    Sounds once;
    playAudio(*entity, once.group);
    EXPECT_EQ(once.sound->count(Kind::play), 0); // started by a task, after the call returns
    loop.runUntilIdle();
    EXPECT_EQ(once.sound->count(Kind::play), 1);

    Sounds looping;
    looping.group->loop = true;
    auto handle = playLoopingAudio(*entity, looping.group);
    loop.runUntilIdle();
    EXPECT_EQ(looping.sound->count(Kind::play), 1);
    handle->stop(0.2);
    loop.runUntilIdle();
    ASSERT_EQ(looping.sound->count(Kind::stop), 1);
    // The fade given to the handle must reach the sound unchanged.
    EXPECT_EQ(looping.sound->events.back().value, 0.2);
}

TEST(EntityAudioDeathTest, TheLoopFlagMustMatchTheOperation) {
    auto entity = host::Entity::make("speaker");
    Sounds s;
    s.group->loop = true;
    // The statement runs in a child process, so the group can be changed and used again below.
    EXPECT_DEATH(playAudio(*entity, s.group), "Tried playing a looping audio with the non-looping function");
    s.group->loop = false;
    EXPECT_DEATH(playLoopingAudio(*entity, s.group),
                 "Tried playing a non-looping audio with the looping function");
}
