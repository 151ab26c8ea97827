/*
 * Plays generated wave files through a player on a test clock and checks the results in the
 * recorded output: node events with their times, and signal peaks between two times. Playbacks are
 * spawned as tasks, then the clock is advanced by hand, so a test can look just before and just
 * after the moment something should end. Volumes are followed from decibels to the node, through
 * the category mixers, and into the settings that a second player reads.
 */
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/assets/audio/tests/AudioFixture.hpp"

#include "host/async/Async.hpp"

#include <cmath>
#include <fstream>
#include <limits>

using namespace platform;
using platform::testing::AudioFixture;
using Kind = host::AudioNodeEvent::Kind;

namespace {

class SoundPlayback : public AudioFixture {
protected:
    std::shared_ptr<AudioEnginePlayer> player = makePlayer();

    std::shared_ptr<AudioEngineSound> load(const QFAudioAsset& asset,
                                           QFAudioGroupCategory category = QFAudioGroupCategory::sfx) {
        // Runs the coroutine to its end on the test loop, so callers get a plain value. A load
        // error comes out of this call as an exception, which the bad-file cases rely on.
        return loop.run([this, asset, category]() -> host::Task<std::shared_ptr<AudioEngineSound>> {
            co_return co_await player->loadAudio(asset, category);
        });
    }

    // The node volumes the recording saw, from a clock time on.
    std::vector<std::pair<double, float>> volumesFrom(double time) const {
        std::vector<std::pair<double, float>> seen;
        for (const auto& e : output->events()) {
            // The small slack keeps an event stamped at the requested time from being lost to
            // rounding.
            if (e.event.kind == Kind::volume && e.time >= time - 1e-9)
                seen.emplace_back(e.time, e.event.value);
        }
        return seen;
    }
};

} // namespace

TEST_F(SoundPlayback, DecibelsBecomeLinearVolumes) {
    // The rule is 10^(dB / 20): -6 gives 10^-0.3, about 0.5012, and 0 gives exactly 1.
    EXPECT_NEAR(decibelsToLinear(-6.0), 0.5012f, 1e-4);
    EXPECT_EQ(decibelsToLinear(0.0), 1.0f);
    EXPECT_NEAR(decibelsToLinear(-18.0), 0.1259f, 1e-4);
    EXPECT_NEAR(linearToDecibels(decibelsToLinear(-12.0)), -12.0f, 1e-4);
}

TEST_F(SoundPlayback, PlayReturnsWhenTheSoundHasEndedAndGainSpeedAndPositionReachTheNode) {
    auto sound = load(wavFile("Audio/click", 0.5));
    EXPECT_DOUBLE_EQ(sound->duration, 0.5);
    using Position = std::array<float, 3>;
    EXPECT_EQ(sound->position, (Position{0.0f, 0.0f, 0.0f}));
    sound->position = {1.0f, -2.0f, 0.5f};
    EXPECT_EQ(sound->node().position(), (Position{0.0f, 0.0f, 0.0f})); // only applying moves it
    sound->applyPosition();
    EXPECT_EQ(sound->node().position(), (Position{1.0f, -2.0f, 0.5f}));
    // Gain is written in decibels, while the node is checked for the linear volume.
    sound->gain = -6.0;
    sound->applyGain();
    sound->speed = 2.0;
    sound->applySpeed();
    EXPECT_NEAR(sound->node().volume(), 0.5012f, 1e-4);
    EXPECT_EQ(sound->node().rate(), 2.0f);
    const double start = loop.now();
    auto playing = host::spawn([sound]() -> host::Task<void> { co_await sound->play(0.0); });
    // The checks at 0.2 s and 0.3 s enclose the expected end at 0.5 / 2 = 0.25 s.
    loop.advance(0.2);
    EXPECT_FALSE(playing.isFinished());
    // The test wave has a constant level of 0.5, so the gain brings the peak to about 0.25.
    EXPECT_NEAR(output->peakBetween(start + 0.05, start + 0.15), 0.5f * 0.5012f, 1e-3);
    loop.advance(0.1);
    EXPECT_TRUE(playing.isFinished()); // twice the speed: a quarter of a second
    EXPECT_TRUE(player->engine().isRunning());
}

TEST_F(SoundPlayback, ASecondPlaybackEndsTheFirstAndStartsOver) {
    auto sound = load(wavFile("Audio/chime", 1.0));
    auto first = host::spawn([sound]() -> host::Task<void> { co_await sound->play(0.0); });
    loop.advance(0.5);
    auto second = host::spawn([sound]() -> host::Task<void> { co_await sound->play(0.0); });
    loop.runUntilIdle();
    EXPECT_TRUE(first.isFinished());
    // The one-second sound began again at 0.5 s, so it must still run 0.9 s later and be over
    // after 1.1 s. Had it gone on from its old position, it would have ended after 0.5 s.
    loop.advance(0.9);
    EXPECT_FALSE(second.isFinished());
    loop.advance(0.2);
    EXPECT_TRUE(second.isFinished());
}

TEST_F(SoundPlayback, CancellingTheWaiterFadesOutInTwentyStepsThenStops) {
    auto sound = load(wavFile("Audio/music", 10.0));
    // The argument is the length of the fade-out, in seconds, that a cancelled playback goes
    // through before it ends.
    auto playing = host::spawn([sound]() -> host::Task<void> { co_await sound->play(1.0); });
    loop.advance(1.0);
    const double cancelledAt = loop.now();
    playing.cancel();
    loop.advance(0.99);
    EXPECT_FALSE(playing.isFinished());
    loop.advance(0.05);
    EXPECT_TRUE(playing.isFinished());
    const auto volumes = volumesFrom(cancelledAt);
    // Twenty steps over one second are 0.05 s and 0.05 of volume apart: the first lands at 0.05 s
    // with 0.95, the last at 1.0 s with 0. The starting volume is not written again, so a
    // twenty-first event would be an error.
    ASSERT_EQ(volumes.size(), 20u);
    EXPECT_NEAR(volumes.front().first - cancelledAt, 0.05, 1e-6);
    EXPECT_FLOAT_EQ(volumes.front().second, 0.95f);
    EXPECT_FLOAT_EQ(volumes.back().second, 0.0f);
    EXPECT_NEAR(volumes.back().first - cancelledAt, 1.0, 1e-6);
}

TEST_F(SoundPlayback, CancellingWithoutFadeStopsAtOnceAndAnAlreadyCancelledPlaybackStillEnds) {
    auto sound = load(wavFile("Audio/long", 10.0));
    auto playing = host::spawn([sound]() -> host::Task<void> { co_await sound->play(0.0); });
    loop.advance(0.5);
    playing.cancel();
    loop.runUntilIdle();
    EXPECT_TRUE(playing.isFinished());

    // Cancelled before the clock moves at all; the 0.6 s leave room for the whole half-second
    // fade.
    auto cancelled = host::spawn([sound]() -> host::Task<void> { co_await sound->play(0.5); });
    cancelled.cancel();
    loop.advance(0.6);
    EXPECT_TRUE(cancelled.isFinished());
}

TEST_F(SoundPlayback, StopAndFadeRunTheirCompletionsOnTheLoop) {
    auto sound = load(wavFile("Audio/fade", 10.0));
    sound->startPlayback();
    loop.advance(0.1);
    bool faded = false;
    const double start = loop.now();
    // Going from 1.0 to 0.5 in twenty steps takes 0.025 off each time, so the first volume is
    // 0.975. The clock is advanced slightly past the two seconds so that the last step is
    // included.
    sound->startFade(0.5f, 2.0, [&faded] { faded = true; });
    loop.advance(2.05);
    EXPECT_TRUE(faded);
    const auto volumes = volumesFrom(start);
    ASSERT_EQ(volumes.size(), 20u);
    EXPECT_FLOAT_EQ(volumes[0].second, 0.975f);
    EXPECT_FLOAT_EQ(volumes[19].second, 0.5f);
    bool stopped = false;
    sound->startStop(0.0, [&stopped] { stopped = true; });
    loop.runUntilIdle();
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(sound->node().isPlaying());
}

TEST_F(SoundPlayback, LoadingPutsTheSoundOnItsCategoryMixerAndRefusesBadFiles) {
    auto music = load(wavFile("Audio/m"), QFAudioGroupCategory::music);
    auto effect = load(wavFile("Audio/e"), QFAudioGroupCategory::sfx);
    player->setMusicVolume(0.5f);
    player->setSoundEffectsVolume(0.25f);
    host::spawn([music]() -> host::Task<void> { co_await music->play(0.0); });
    loop.advance(0.2);
    // Peaks are the wave's 0.5 times the mixer volume: 0.5 * 0.5 = 0.25 for music and 0.5 * 0.25 =
    // 0.125 for the effect. The windows are absolute clock times: music alone, then both added
    // together, then the effect alone once the music has ended.
    EXPECT_NEAR(output->peakBetween(0.05, 0.15), 0.25f, 1e-3);
    host::spawn([effect]() -> host::Task<void> { co_await effect->play(0.0); });
    loop.advance(0.8);
    EXPECT_NEAR(output->peakBetween(0.3, 0.45), 0.25f + 0.125f, 1e-3);
    EXPECT_NEAR(output->peakBetween(0.55, 0.65), 0.125f, 1e-3);

    // The files are written as .wav while the assets below name .m4a, the same pairing for both
    // the empty and the junk file.
    host::testsounds::writeRawWav(dir / "Audio/empty.wav", 44100, 1, 0);
    std::ofstream(dir / "Audio/junk.wav") << "not a sound";
    const struct {
        const char* url;
        const char* description;
    } cases[] = {{"Audio/empty.m4a", "assetPreparationFailed"},
                 {"Audio/junk.m4a", "internalError("},
                 {"Audio/missing.m4a", "internalError("}};
    for (const auto& c : cases) {
        QFAudioAsset asset{"file://" + (dir / c.url).string()};
        try {
            load(asset);
            // Reached only when the load did not throw, so a bad file that loads fails the test.
            ADD_FAILURE() << c.url << " loaded";
        } catch (const QFAssetLoadError& error) {
            // Only the start of the text is compared, which leaves the detail inside
            // internalError( free to vary.
            EXPECT_TRUE(error.description().starts_with(c.description)) << error.description();
        }
    }
}

TEST_F(SoundPlayback, WrittenVolumesAreKeptAsTheyArePersistedOnceAndMutesAreNot) {
    // The player passes the written volume on; the mixer, like the platform's, keeps its own
    // output within 0...1.
    const struct {
        float set;
        float volume;
        float mixer;
    } cases[] = {{1.5f, 1.5f, 1.0f},
                 {-0.5f, -0.5f, 0.0f},
                 {0.4f, 0.4f, 0.4f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.4f, 0.4f}};
    // The order of the cases matters: they share one player, and the NaN write is expected to
    // change nothing, so it still reads the 0.4 of the case before it.
    for (const auto& c : cases) {
        player->setSoundEffectsVolume(c.set);
        EXPECT_EQ(player->soundEffectsVolume(), c.volume);
        EXPECT_EQ(player->mixer(QFAudioGroupCategory::sfx).outputVolume(), c.mixer);
    }
    EXPECT_EQ(player->soundEffectsVolumePublisher().value(), 0.4f);
    player->setMusicMuted(true);
    EXPECT_EQ(player->mixer(QFAudioGroupCategory::music).outputVolume(), 0.0f);
    // A volume written while muted must stay inaudible yet be remembered: the mixer stays at 0 and
    // shows 0.7 only after unmuting.
    player->setMusicVolume(0.7f);
    EXPECT_EQ(player->mixer(QFAudioGroupCategory::music).outputVolume(), 0.0f);
    player->setMusicMuted(false);
    EXPECT_FLOAT_EQ(player->mixer(QFAudioGroupCategory::music).outputVolume(), 0.7f);
    loop.advance(1.5);

    // A new player reads the stored volumes; mutes start off.
    auto next = makePlayer();
    EXPECT_FLOAT_EQ(next->musicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(next->soundEffectsVolume(), 0.4f);
    EXPECT_FALSE(next->musicMuted());
}

// Out-of-range volumes are stored as written; only the next start brings them into 0...1.
TEST_F(SoundPlayback, AVolumeWrittenOutsideTheRangeIsStoredAsItIsAndStartsClamped) {
    player->setSoundEffectsVolume(1.5f);
    player->setMusicVolume(-0.2f);
    loop.advance(1.5);
    // Decoded straight from the settings, because a new player would show the clamped values and
    // hide what was really stored.
    const auto stored = PersistedVolumes::decode(settings->value(AppSettings::volumes()));
    EXPECT_FLOAT_EQ(stored.at(QFAudioGroupCategory::sfx), 1.5f);
    EXPECT_FLOAT_EQ(stored.at(QFAudioGroupCategory::music), -0.2f);

    // Starting up turns 1.5 into 1 and -0.2 into 0, in the volumes the player reports as well as
    // in the mixer.
    auto next = makePlayer();
    EXPECT_EQ(next->soundEffectsVolume(), 1.0f);
    EXPECT_EQ(next->musicVolume(), 0.0f);
    EXPECT_EQ(next->mixer(QFAudioGroupCategory::sfx).outputVolume(), 1.0f);
}
