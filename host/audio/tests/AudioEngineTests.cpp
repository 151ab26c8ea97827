/*
 * Checks buffer playback, gain, rate, early endings and device rest against a clock the tests
 * advance by hand. The mixing tests build a RecordingEngine, attach a node to its submixer,
 * schedule a buffer and advance the loop; they then read the time the completion ran at, or the
 * peak level of the recorded mix. The later tests use the default engine or an on-demand output
 * instead, and choose the SDL driver through an environment variable that belongs to the whole
 * process. Completions arrive through the loop, so nothing is reported until it is advanced or
 * run.
 */
#include "host/audio/AudioEngine.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/audio/OnDemandAudioOutput.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

using host::AudioNodeEvent;

namespace {

// Every sample has the same level, so the peak of any window inside the sound is that level times
// the gains, wherever the window lies. Half a second at 48000 Hz is 24000 frames, which makes
// 48000 samples with two channels.
std::shared_ptr<const host::AudioBuffer> constantBuffer(double seconds, float level = 0.5f, int rate = 48000,
                                                        int channels = 1) {
    auto buffer = std::make_shared<host::AudioBuffer>();
    buffer->sampleRate = rate;
    buffer->channels = channels;
    // Rounding to whole frames comes before the channel count is applied: a plain cast would lose
    // a frame when the product lands just under a whole number.
    buffer->pcm.assign(static_cast<std::size_t>(std::llround(seconds * rate)) * channels,
                       host::AudioBuffer::toPcm(level));
    return buffer;
}

// An engine on a recording output and a manual clock, with one sound-effects submixer.
struct RecordingEngine {
    // Declared first so that it is destroyed last: the output and the engine below are both built
    // on this loop.
    host::TestMainLoop loop;
    // The second argument turns recording on, which peakBetween and events read from.
    std::shared_ptr<host::ClockAudioOutput> output =
        std::make_shared<host::ClockAudioOutput>(loop.loop(), true);
    std::unique_ptr<host::AudioEngine> engine = std::make_unique<host::AudioEngine>(output, loop.loop());
    std::shared_ptr<host::AudioMixerNode> effects = engine->makeMixer();

    RecordingEngine() { engine->start(); }

    // Plays the buffer on a new node and answers the clock time its completion ran at.
    std::shared_ptr<double> play(const std::shared_ptr<host::AudioPlayerNode>& node,
                                 std::shared_ptr<const host::AudioBuffer> buffer) {
        // -1 stands for "not finished yet", as the clock starts at 0. The value is shared because
        // both the test and the completion hold it.
        auto finishedAt = std::make_shared<double>(-1.0);
        // The completion reads the clock through this object, so the object must stay in place and
        // alive until the completion has run.
        node->scheduleBuffer(std::move(buffer), [this, finishedAt] { *finishedAt = loop.now(); });
        node->play();
        return finishedAt;
    }
};

} // namespace

TEST(AudioEngine, ABufferPlaysToItsEndAndThenCompletes) {
    RecordingEngine r;
    auto node = r.engine->attachPlayer(*r.effects);
    auto finishedAt = r.play(node, constantBuffer(0.5));
    // Still inside the half second of sound, so the completion must not have run.
    r.loop.advance(0.3);
    EXPECT_LT(*finishedAt, 0.0);
    // The window keeps clear of both the start and the present moment, where a mixing step may be
    // incomplete.
    EXPECT_NEAR(r.output->peakBetween(0.05, 0.25), 0.5f, 1e-4);
    r.loop.advance(0.5);
    // The tolerance allows for a completion up to two 10 ms mixing steps away from the exact end.
    EXPECT_NEAR(*finishedAt, 0.5, 0.021);
    EXPECT_EQ(r.output->peakBetween(0.55, 0.7), 0.0f);
    // Nothing plays any more, so the output rests: no timer is left behind.
    EXPECT_FALSE(r.loop.loop().nextTimerDue());
}

TEST(AudioEngine, NodeAndMixerVolumesMultiply) {
    RecordingEngine r;
    auto node = r.engine->attachPlayer(*r.effects);
    node->setVolume(0.5f);
    r.effects->setOutputVolume(0.5f);
    r.engine->mainMixer().setOutputVolume(0.8f);
    r.play(node, constantBuffer(0.2));
    r.loop.advance(0.1);
    // The factors are the buffer's level, the node, the submixer and the main mixer, which gives
    // 0.1.
    EXPECT_NEAR(r.output->peakBetween(0.02, 0.08), 0.5f * 0.5f * 0.5f * 0.8f, 1e-4);
}

TEST(AudioEngine, VolumesStayInRangeAndRefuseNonFiniteValues) {
    RecordingEngine r;
    auto node = r.engine->attachPlayer(*r.effects);
    // The rows run in order on the same node and mixer. Finite values are clamped to 0..1, while
    // the last two rows expect the 0.3 set just before them, so moving the rows changes what they
    // check.
    const struct {
        float set;
        float expected;
    } cases[] = {{1.5f, 1.0f},
                 {-0.2f, 0.0f},
                 {0.3f, 0.3f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.3f},
                 {std::numeric_limits<float>::infinity(), 0.3f}};
    for (const auto& c : cases) {
        node->setVolume(c.set);
        r.effects->setOutputVolume(c.set);
        EXPECT_EQ(node->volume(), c.expected) << c.set;
        EXPECT_EQ(r.effects->outputVolume(), c.expected) << c.set;
    }
    node->setRate(std::numeric_limits<float>::quiet_NaN());
    // The rate was never set before, so a refused value leaves the default of 1.
    EXPECT_EQ(node->rate(), 1.0f);
}

TEST(AudioEngine, RateAndSampleRateChangeHowLongABufferPlays) {
    // The end is the buffer's 0.5 s divided by the playing rate: 0.25 s at rate 2 and 1 s at rate
    // 0.5. The buffer's own sample rate must not matter, as 12000 frames at 24000 Hz and 48000
    // frames at 96000 Hz both last 0.5 s.
    const struct {
        float rate;
        int bufferRate;
        double expectedEnd;
    } cases[] = {{2.0f, 48000, 0.25}, {0.5f, 48000, 1.0}, {1.0f, 24000, 0.5}, {1.0f, 96000, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " " << c.bufferRate);
        RecordingEngine r;
        auto node = r.engine->attachPlayer(*r.effects);
        node->setRate(c.rate);
        // With two channels, counting samples in place of frames would show up as an end at twice
        // the expected time.
        auto finishedAt = r.play(node, constantBuffer(0.5, 0.5f, c.bufferRate, 2));
        r.loop.advance(1.5);
        EXPECT_NEAR(*finishedAt, c.expectedEnd, 0.021);
    }
}

// A buffer cut short by stopping its node, detaching it or destroying the engine still gets its
// completion, so code waiting for one is not left hanging.
TEST(AudioEngine, StopDetachAndTeardownCompleteQueuedBuffers) {
    // The results live outside the block because the last one is read after the engine and its
    // loop are gone.
    auto stoppedAt = std::make_shared<double>(-1.0);
    auto detachedAt = std::make_shared<double>(-1.0);
    auto tornDown = std::make_shared<bool>(false);
    {
        RecordingEngine r;
        auto a = r.engine->attachPlayer(*r.effects);
        auto b = r.engine->attachPlayer(*r.effects);
        auto c = r.engine->attachPlayer(*r.effects);
        // Five seconds is far more than the test advances, so no completion here can come from a
        // buffer reaching its end.
        a->scheduleBuffer(constantBuffer(5.0), [&r, stoppedAt] { *stoppedAt = r.loop.now(); });
        b->scheduleBuffer(constantBuffer(5.0), [&r, detachedAt] { *detachedAt = r.loop.now(); });
        c->scheduleBuffer(constantBuffer(5.0), [tornDown] { *tornDown = true; });
        for (auto* node : {a.get(), b.get(), c.get()})
            node->play();
        r.loop.advance(1.0);
        a->stop();
        b->detach();
        // Delivers the posted completions without moving the clock, which is why the times below
        // can be compared exactly with 1.0.
        r.loop.runUntilIdle();
        EXPECT_EQ(*stoppedAt, 1.0);
        EXPECT_EQ(*detachedAt, 1.0);
        EXPECT_FALSE(a->isPlaying());
        r.loop.advance(0.1);
        EXPECT_NEAR(r.output->peakBetween(1.02, 1.08), 0.5f, 1e-4); // only c sounds now
        // Tearing the engine down completes c; the completion is posted to the loop.
        r.engine.reset();
        // Must run inside the block: the loop that holds the posted completion is destroyed with
        // r.
        r.loop.runUntilIdle();
    }
    EXPECT_TRUE(*tornDown);
}

TEST(AudioEngine, TheRecordingLogsEveryNodeEventAgainstTheClock) {
    RecordingEngine r;
    auto node = r.engine->attachPlayer(*r.effects);
    node->setVolume(0.25f);
    // Separates the volume event at 0 from the later ones at 0.5, so the test can tell that events
    // carry the time they happened.
    r.loop.advance(0.5);
    node->setRate(1.5f);
    r.play(node, constantBuffer(0.3));
    r.loop.advance(1.0);
    using K = AudioNodeEvent::Kind;
    std::vector<std::pair<double, K>> seen;
    for (const auto& e : r.output->events())
        seen.emplace_back(e.time, e.event.kind);
    // Stops the test here on a wrong count, since the lines below index the list.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], std::make_pair(0.0, K::volume));
    EXPECT_EQ(seen[1], std::make_pair(0.5, K::rate));
    EXPECT_EQ(seen[2], std::make_pair(0.5, K::scheduled));
    EXPECT_EQ(seen[3], std::make_pair(0.5, K::played));
    EXPECT_EQ(seen[4].second, K::finished);
    // 0.3 s of sound at rate 1.5 takes 0.2 s, so it ends at 0.5 + 0.2 = 0.7, give or take one 10
    // ms step.
    EXPECT_NEAR(seen[4].first, 0.7, 0.011);
    EXPECT_FLOAT_EQ(r.output->events()[0].event.value, 0.25f);
}

TEST(AudioEngine, WithoutASoundDeviceItLogsOnceAndPlaysSilentlyOnTheClock) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because setenv may invalidate the text getenv pointed to. Afterwards the old
    // pointer is used just to tell "was set" from "was unset".
    const std::string saved = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The capture starts before the engines exist, so the count covers everything they log.
    host::ScopedLogCapture capture;
    host::TestMainLoop loop;
    auto engine = host::AudioEngine::makeDefault(loop.loop());
    // A second engine shows that the message is logged once for both, not once for each.
    auto engine2 = host::AudioEngine::makeDefault(loop.loop());
    const auto linesSaying = [&capture](const std::string& text) {
        std::size_t lines = 0;
        for (const auto& record : capture.sink().records())
            lines += record.message.find(text) != std::string::npos;
        return lines;
    };
    // The device is opened when the engine is first readied or started, not when it is made.
    EXPECT_EQ(linesSaying("no sound device"), 0u);
    engine->prepare();
    // Starting succeeds without a device, because the engine falls back to playing on the clock.
    EXPECT_TRUE(engine2->start());
    if (previous)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");

    EXPECT_EQ(linesSaying("no sound device"), 1u);
    EXPECT_TRUE(engine->start());
    auto node = engine->attachPlayer(*engine->makeMixer());
    bool done = false;
    node->scheduleBuffer(constantBuffer(0.2), [&done] { done = true; });
    node->play();
    // Advancing the manual clock past the 0.2 s buffer is enough to complete it, which shows that
    // playback follows the loop here.
    loop.advance(0.25);
    EXPECT_TRUE(done);
}

TEST(AudioEngine, TheDummySdlDeviceOpens) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    host::TestMainLoop loop;
    auto engine = host::AudioEngine::makeDefault(loop.loop());
    EXPECT_TRUE(engine->start());
    EXPECT_GT(engine->sampleRate(), 0);
    auto node = engine->attachPlayer(engine->mainMixer());
    // An empty completion is accepted; this test looks at opening the device and not at when the
    // sound ends.
    node->scheduleBuffer(constantBuffer(0.01), {});
    node->play();
    engine->pause();
}

// A still screen keeps no sound device running: SDL's audio thread would wake every few
// milliseconds to feed it silence. The device rests once nothing has played for a while and
// opens again for the next sound, which still plays and completes.
TEST(AudioEngine, TheSoundDeviceRestsWhileNothingPlaysAndOpensAgainForTheNextSound) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    host::TestMainLoop loop;
    // The test keeps its own handle on the output to ask whether the device is open or resting.
    auto output = std::make_shared<host::OnDemandAudioOutput>(loop.loop());
    host::AudioEngine engine(output, loop.loop());
    ASSERT_TRUE(engine.start());
    // Without an open device the resting checks below would prove nothing, so the test stops here
    // if it did not open.
    ASSERT_TRUE(output->isOpen());
    auto node = engine.attachPlayer(engine.mainMixer());
    // The buffer is long so that the silence later comes from stopping the node and not from the
    // sound running out.
    node->scheduleBuffer(constantBuffer(30.0), {});
    node->play();
    const double rest = host::OnDemandAudioOutput::restAfterSeconds;
    // Two and a half rest periods leave time for the device to rest if it were wrongly counted as
    // idle.
    loop.advance(rest * 2.5);
    EXPECT_FALSE(output->isResting()) << "a sound plays";
    node->stop();
    loop.advance(rest * 2.5);
    EXPECT_TRUE(output->isResting());
    // Resting concerns the device alone: the engine still counts as running, so the next sound
    // needs no new start.
    EXPECT_TRUE(engine.isRunning());

    node->scheduleBuffer(constantBuffer(30.0), {});
    node->play();
    // A short step lets the loop act on the new sound; the device must be open again by then.
    loop.advance(0.01);
    EXPECT_FALSE(output->isResting());
    loop.advance(rest * 2.5);
    EXPECT_FALSE(output->isResting()) << "a sound plays";
    engine.pause();
}

// A mix nobody can hear (music at volume zero between sounds) keeps no device running either:
// the device rests while the muted sounds play on the clock, a muted sound that starts leaves it
// resting, every muted sound still ends and completes, and the device opens again as soon as
// what plays can be heard.
TEST(AudioEngine, TheSoundDeviceRestsWhileWhatPlaysIsMutedAndOpensWhenItCanBeHeard) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    host::TestMainLoop loop;
    auto output = std::make_shared<host::OnDemandAudioOutput>(loop.loop());
    host::AudioEngine engine(output, loop.loop());
    ASSERT_TRUE(engine.start());
    auto music = engine.makeMixer();
    // Muted before anything plays, so the first sound is never audible.
    music->setOutputVolume(0.0f);
    auto piece = engine.attachPlayer(*music);
    bool pieceEnded = false;
    piece->scheduleBuffer(constantBuffer(8.0), [&pieceEnded] { pieceEnded = true; });
    piece->play();
    const double rest = host::OnDemandAudioOutput::restAfterSeconds;
    loop.advance(rest * 2.5);
    EXPECT_TRUE(output->isResting()) << "only a muted sound plays";

    auto next = engine.attachPlayer(*music);
    next->scheduleBuffer(constantBuffer(30.0), {});
    next->play();
    loop.advance(0.01);
    EXPECT_TRUE(output->isResting()) << "another muted sound starts";
    // Nine seconds alone exceed the 8 s piece, so it has ended whatever the rest period is. The
    // second sound is then about 9 s into its 30 s and still plays for the steps below.
    loop.advance(9.0);
    EXPECT_TRUE(pieceEnded) << "a muted sound ends on the clock while the device rests";
    EXPECT_TRUE(output->isResting());

    // No new sound starts here: raising the mixer alone must wake the device for the sound already
    // playing.
    music->setOutputVolume(0.5f);
    loop.advance(0.01);
    EXPECT_FALSE(output->isResting()) << "the second sound can be heard now";
    loop.advance(rest * 2.5);
    EXPECT_FALSE(output->isResting()) << "it plays on";
    // Mutes the node while its mixer stays at 0.5: a zero anywhere along the path makes the sound
    // inaudible.
    next->setVolume(0.0f);
    loop.advance(rest * 2.5);
    EXPECT_TRUE(output->isResting()) << "its node is muted";
    next->setVolume(1.0f);
    loop.advance(0.01);
    EXPECT_FALSE(output->isResting()) << "its node can be heard again";
    engine.pause();
}
