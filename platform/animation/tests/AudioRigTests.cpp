/*
 * Exercises the audio steps against a recording sound, passing the times in by hand so that
 * starts, gains, stops and reported ends can be checked without a real clock. A test makes a
 * runner from a start time, runs it at chosen times and compares the result; a run that comes late
 * is expected to report the exact finish time, not its own. Gains are read straight from the
 * recording, while plays and stops are counted after the main loop has been drained. Later tests
 * tie a sound to a sequence and check which of the two decides the end.
 */
#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/animation/TransformRigs.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using Kind = RecordingAudio::Event::Kind;

namespace {

// One sound of the given length in a group, under a manual main loop.
struct Sound {
    explicit Sound(double seconds, double speed = 1.0) : sound(std::make_shared<RecordingAudio>(seconds)) {
        group = std::make_shared<FakeAudioGroup>(std::vector{sound});
        group->baseSpeed = speed;
    }
    // Needs a gain on record, since back() on an empty vector is undefined; run the step first.
    double lastGain() const { return sound->gains().back(); }
    // Drains the loop before counting, because a play still queued there would be missed.
    int plays() {
        loop.runUntilIdle();
        return sound->count(Kind::play);
    }
    int stops() {
        loop.runUntilIdle();
        return sound->count(Kind::stop);
    }

    // Declared first, so it is built before the sound and the group and destroyed after these
    // handles to them.
    host::TestMainLoop loop;
    std::shared_ptr<RecordingAudio> sound;
    std::shared_ptr<FakeAudioGroup> group;
};

// Keeps only the last result; with no times the runner is made but never run, and a default result
// comes back.
MetaAnimationResult runMeta(MetaAnimationRig& rig, double start, const std::vector<double>& times) {
    auto runner = rig.makeRunner(start);
    MetaAnimationResult last;
    for (double t : times)
        last = runner->run(t);
    return last;
}

} // namespace

// The 3 s sound is limited to 1 s, so a start at 5.0 ends at 6.0, and the run at 6.05 reports 6.0.
TEST(PlayAudio, CutAtItsMaximumLengthAndStoppedOnce) {
    Sound s(3.0);
    PlayAudio rig(s.group, 0.0, Fade::noFade(), Fade::noFade(), nullptr, 1.0);
    // The cast selects the form of makeRunner that takes only a start time; PlayAudio also has one
    // that takes a translation and an orientation.
    auto runner = static_cast<MetaAnimationRig&>(rig).makeRunner(5.0);
    EXPECT_EQ(runner->run(5.0), MetaAnimationResult::running());
    EXPECT_EQ(s.plays(), 1);
    EXPECT_EQ(runner->run(6.05), MetaAnimationResult::finishedAt(6.0));
    EXPECT_EQ(s.lastGain(), 0.0);
    EXPECT_EQ(s.stops(), 1);
    EXPECT_EQ(s.sound->events.back().value, 0.2);
    // Running a finished step again leaves the sound alone.
    EXPECT_EQ(runner->run(7.0), MetaAnimationResult::finishedAt(6.0));
    EXPECT_EQ(s.stops(), 1);
}

// The fade is added to the step's own gain and moves linearly between -50 and 0. Midway through
// the 0.5 s fade-in it is -25, so a gain of -6 gives -31. The 0.2 s fade-out of a 1 s sound starts
// at 0.8, so 0.9 is its midpoint. A fade-in of zero length must give the full gain at once.
TEST(PlayAudio, FadeLevels) {
    struct Case {
        const char* name;
        double gain;
        Fade fadeIn, fadeOut;
        double elapsed;
        double level;
    };
    const Fade half = Fade::withDuration(0.5), fifth = Fade::withDuration(0.2), none = Fade::noFade();
    const std::vector<Case> cases = {
        {"fade-in midway", -6.0, half, none, 0.25, -31.0},
        {"after fade-in", -6.0, half, none, 0.6, -6.0},
        {"before fade-out", 0.0, none, fifth, 0.8, 0.0},
        {"fade-out midway", 0.0, none, fifth, 0.9, -25.0},
        {"fade-out end", 0.0, none, fifth, 1.0, -50.0},
        {"fade of no length", -3.0, Fade::withDuration(0.0), none, 0.0, -3.0},
    };
    for (const auto& c : cases) {
        // A new sound for each case, so the last gain cannot come from the case before.
        Sound s(1.0);
        PlayAudio rig(s.group, c.gain, c.fadeIn, c.fadeOut);
        auto runner = static_cast<MetaAnimationRig&>(rig).makeRunner(0.0);
        runner->run(0.0);
        runner->run(c.elapsed);
        EXPECT_NEAR(s.lastGain(), c.level, 1e-9) << c.name;
    }
    // The first run after the end falls to the floor, then resets the level and asks for the stop.
    Sound s(1.0);
    PlayAudio rig(s.group, 0.0, none, fifth);
    auto runner = static_cast<MetaAnimationRig&>(rig).makeRunner(0.0);
    runner->run(0.0);
    EXPECT_EQ(runner->run(1.05), MetaAnimationResult::finishedAt(1.0));
    const auto gains = s.sound->gains();
    EXPECT_EQ(std::vector<double>(gains.end() - 2, gains.end()), (std::vector<double>{-50.0, 0.0}));
}

// The sound's length is multiplied by the group's speed value: 2.0 times 1.2 is 2.4.
TEST(PlayAudio, LengthFollowsTheSpeedAndALateFirstRunTouchesNothing) {
    Sound s(2.0, 1.2);
    PlayAudio rig(s.group);
    EXPECT_NEAR(rig.makeAudioRunner(0.0)->duration(), 2.4, 1e-12);

    // The first run comes at 3.0, after the 1 s sound would have ended. The step reports 1.0 as
    // its end and neither plays nor stops anything.
    Sound late(1.0);
    PlayAudio lateRig(late.group);
    EXPECT_EQ(runMeta(lateRig, 0.0, {3.0}), MetaAnimationResult::finishedAt(1.0));
    EXPECT_EQ(late.plays(), 0);
    EXPECT_EQ(late.stops(), 0);
}

// Results are deltas from the starting transform, so a start at (5, 5, 5) still gives a zero
// translation and the identity orientation.
TEST(PlayAudio, TransformFormMovesNothing) {
    Sound s(1.0);
    PlayAudio rig(s.group);
    auto runner = rig.makeRunner(0.0, glm::vec3(5), glm::quat(1, 0, 0, 0));
    runner->run(0.0);
    auto r = runner->run(1.5);
    ASSERT_TRUE(r.isFinished());
    EXPECT_EQ(r.atTime(), 1.0);
    EXPECT_EQ(r.translation(), glm::vec3(0));
    EXPECT_EQ(r.orientation(), glm::quat(1, 0, 0, 0));
}

// The step does not wait for its 5 s sound: the second run finishes it with its start time, 2.0,
// so whatever follows is not delayed. That run must not play the sound again or stop it.
TEST(PlayAudioFireAndForget, StartsAndReportsItsStartAsItsEnd) {
    Sound s(5.0);
    PlayAudioFireAndForget rig(s.group, -4.0);
    auto runner = static_cast<MetaAnimationRig&>(rig).makeRunner(2.0);
    EXPECT_EQ(runner->run(2.0), MetaAnimationResult::running());
    EXPECT_EQ(s.plays(), 1);
    EXPECT_EQ(s.lastGain(), -4.0);
    EXPECT_EQ(runner->run(2.02), MetaAnimationResult::finishedAt(2.0));
    EXPECT_EQ(s.plays(), 1);
    EXPECT_EQ(s.stops(), 0);
}

// The move ends at 0.4 and a 0.1 s cut of the sound follows, so the whole step ends at 0.5. During
// the cut the step is still running and the translation holds at the move's end.
TEST(PlayAudioWhile, CutsTheSoundShortlyAfterTheSequence) {
    Sound s(3.0);
    PlayAudioWhile rig(s.group, 0.0, Fade::noFade(), Fade::noFade(), nullptr, std::nullopt, [] {
        return RigList{std::make_shared<LinearRelativeTranslation>(0.4, glm::vec3(1, 0, 0))};
    });
    auto runner = rig.makeRunner(0.0, glm::vec3(0), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(runner->run(0.0).isFinished());
    EXPECT_FALSE(runner->run(0.2).isFinished());
    auto r = runner->run(0.45);
    EXPECT_FALSE(r.isFinished());
    EXPECT_NEAR(r.translation().x, 1.0f, 1e-6f);
    EXPECT_NEAR(s.lastGain(), -25.0, 1e-9); // halfway through the 0.1 s linear cut
    r = runner->run(0.55);
    ASSERT_TRUE(r.isFinished());
    EXPECT_DOUBLE_EQ(r.atTime(), 0.5);
    EXPECT_EQ(s.stops(), 1);
}

// The sound ends at 0.3 and is stopped once, by the run at 0.35. With nothing left to cut, the
// step ends with its sequence at 2.0, not 0.1 s later.
TEST(PlayAudioWhile, ASoundEndingFirstLetsTheSequenceFinish) {
    Sound s(0.3);
    MetaPlayAudioWhile rig(s.group, 0.0, Fade::noFade(), Fade::noFade(), nullptr, std::nullopt,
                           [] { return MetaRigList{metaDelay(2.0)}; });
    auto runner = rig.makeRunner(0.0);
    EXPECT_EQ(runner->run(0.0), MetaAnimationResult::running());
    EXPECT_EQ(runner->run(0.35), MetaAnimationResult::running());
    EXPECT_EQ(s.stops(), 1);
    EXPECT_EQ(runner->run(1.0), MetaAnimationResult::running());
    EXPECT_EQ(runner->run(2.1), MetaAnimationResult::finishedAt(2.0));
    EXPECT_EQ(s.stops(), 1);
}

// The next step must start at 0.5, which is the 0.4 s delay plus the 0.1 s cut, although the
// update that gets there runs at 0.6.
TEST(PlayAudioWhile, ChainsOnTheMetaAnimatorClock) {
    Sound s(3.0);
    MetaAnimator animator;
    double nextStart = -1.0;
    struct Recorder final : MetaAnimationRig {
        double* start;
        explicit Recorder(double* s) : start(s) {}
        // Notes the start time it is given, then acts as a delay of no length, so the animator can
        // go idle in the same update.
        std::shared_ptr<MetaAnimationRunner> makeRunner(double t) override {
            *start = t;
            return MetaDelay(0).makeRunner(t);
        }
        std::string description() const override { return "Recorder"; }
    };
    animator.enqueue(
        {std::make_shared<MetaPlayAudioWhile>(s.group, 0.0, Fade::noFade(), Fade::noFade(), nullptr,
                                              std::nullopt, [] { return MetaRigList{metaDelay(0.4)}; }),
         std::make_shared<Recorder>(&nextStart)});
    for (double t : {0.0, 0.3, 0.45, 0.6})
        animator.update(t);
    EXPECT_DOUBLE_EQ(nextStart, 0.5);
    EXPECT_TRUE(animator.isIdle());
}

// The first step gets a fixed source location so its whole text can be compared. The others take
// the location of their own call, so only the text around it is checked.
TEST(AudioRigs, Descriptions) {
    Sound s(1.0);
    PlayAudio audio(s.group, 0.0, Fade::noFade(), Fade::noFade(), nullptr, std::nullopt,
                    SourceLocation{"a.cpp", 7});
    EXPECT_EQ(audio.description(), "PlayAudio(at: a.cpp:7)");
    EXPECT_EQ(audio.makeAudioRunner(0)->description(), "PlayAudioRunner(at: a.cpp:7)");
    PlayAudioFireAndForget fire(s.group);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(fire.description().rfind("PlayAudioFireAndForget(at: ", 0), 0u);
    EXPECT_EQ(static_cast<MetaAnimationRig&>(fire).makeRunner(0)->description().rfind(
                  "PlayAudioFireAndForgetRunner(at: ", 0),
              0u);
    MetaPlayAudioWhile meta(s.group, 0.0, Fade::noFade(), Fade::noFade(), nullptr, std::nullopt,
                            [] { return MetaRigList{metaDelay(1)}; });
    const std::string d = meta.description();
    EXPECT_EQ(d.rfind("PlayAudioWhile {\naudio: PlayAudio(at: ", 0), 0u);
    EXPECT_NE(d.find(" \nsequence: MetaInSequence {\n   MetaDelay(duration: 1.0)\n} \n\n}"),
              std::string::npos);
}
