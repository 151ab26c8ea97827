#include "host/audio/AudioDecoder.hpp"
#include "host/audio/tests/TestSounds.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace {

class AudioDecoder : public ::testing::Test {
protected:
    host::testing::TemporaryFolder dir{"playden-audio"};
};

} // namespace

TEST_F(AudioDecoder, ReadsWavFilesAsFrames) {
    host::testsounds::writeConstantWav(dir / "mono.wav", 22050, 1, 2205, 0.5f);
    host::testsounds::writeConstantWav(dir / "stereo.wav", 48000, 2, 480, -0.25f);
    const auto mono = host::decodeAudioFile(dir / "mono.wav");
    ASSERT_TRUE(std::holds_alternative<host::AudioBuffer>(mono))
        << std::get<host::AudioDecodeError>(mono).message;
    const auto& m = std::get<host::AudioBuffer>(mono);
    EXPECT_EQ(m.sampleRate, 22050);
    EXPECT_EQ(m.channels, 1);
    EXPECT_EQ(m.frameCount(), 2205u);
    EXPECT_DOUBLE_EQ(m.duration(), 0.1);
    EXPECT_NEAR(m.sample(100), 0.5f, 1e-3);

    const auto stereo = host::decodeAudioFile(dir / "stereo.wav");
    const auto& s = std::get<host::AudioBuffer>(stereo);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.frameCount(), 480u);
    EXPECT_NEAR(s.sample(1), -0.25f, 1e-3);
}

// Kept as 16-bit values, every encoding plays what libsndfile reads from it as floats: exactly
// for files that hold 16 bits or fewer (the game's ADPCM sounds among them), within half a step
// of 16 bits for finer ones, clipped to the 16-bit range where a float file is louder than full
// scale; a file's third and later channels are left out.
TEST_F(AudioDecoder, KeepsTheSamplesLibsndfileReadsWithinHalfASixteenBitStep) {
    constexpr float step = 1.0f / 32768.0f;
    const struct {
        const char* name;
        int format;
        int channels;
        float amplitude; // above 1 only where the format holds louder values
        float allowed;
    } cases[] = {
        {"pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.9f, 0.0f},
        {"adpcm.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 0.9f, 0.0f},
        {"adpcm-stereo.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 2, 0.7f, 0.0f},
        {"pcm24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 0.999f, step / 2},
        {"float-loud.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 1.5f, step / 2},
        {"three-channels.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 3, 0.8f, step / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / c.name;
        // A rising tone whose channels differ, with frames between every step of its level.
        constexpr long frames = 20000; // more than one block of reading
        std::vector<float> written(static_cast<std::size_t>(frames * c.channels));
        for (long f = 0; f < frames; ++f) {
            for (int ch = 0; ch < c.channels; ++ch) {
                written[static_cast<std::size_t>(f * c.channels + ch)] =
                    c.amplitude *
                    std::sin(0.001f * static_cast<float>(f * (f / 50 + 1)) + static_cast<float>(ch));
            }
        }
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = c.channels;
        info.format = c.format;
        SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
        sf_writef_float(out, written.data(), frames);
        sf_close(out);

        // What libsndfile itself reads back, as floats.
        SF_INFO readInfo{};
        SNDFILE* in = sf_open(path.c_str(), SFM_READ, &readInfo);
        ASSERT_NE(in, nullptr);
        std::vector<float> reference(static_cast<std::size_t>(readInfo.frames * readInfo.channels));
        const sf_count_t referenceFrames = sf_readf_float(in, reference.data(), readInfo.frames);
        sf_close(in);

        const auto decoded = host::decodeAudioFile(path);
        ASSERT_TRUE(std::holds_alternative<host::AudioBuffer>(decoded))
            << std::get<host::AudioDecodeError>(decoded).message;
        const auto& buffer = std::get<host::AudioBuffer>(decoded);
        const int kept = std::min(c.channels, 2);
        ASSERT_EQ(buffer.channels, kept);
        ASSERT_EQ(buffer.frameCount(), static_cast<std::size_t>(referenceFrames));
        float worst = 0;
        bool clipped = false;
        for (std::size_t f = 0; f < buffer.frameCount(); ++f) {
            for (int ch = 0; ch < kept; ++ch) {
                const float read =
                    reference[f * static_cast<std::size_t>(c.channels) + static_cast<std::size_t>(ch)];
                const float playable = std::clamp(read, -1.0f, 1.0f - step);
                clipped = clipped || playable != read;
                worst = std::max(worst, std::abs(buffer.sample(f * static_cast<std::size_t>(kept) +
                                                               static_cast<std::size_t>(ch)) -
                                                 playable));
            }
        }
        EXPECT_LE(worst, c.allowed);
        EXPECT_EQ(clipped, c.amplitude > 1.0f); // the loud case did reach past full scale
    }
}

TEST_F(AudioDecoder, RefusesFilesThatCannotBePlayed) {
    host::testsounds::writeRawWav(dir / "no-rate.wav", 0, 1, 200);
    host::testsounds::writeRawWav(dir / "no-frames.wav", 44100, 1, 0);
    std::ofstream(dir / "garbage.wav") << "RIFF\x10\0\0\0WAVEjunkjunkjunk";
    std::ofstream(dir / "text.m4a") << "not a sound at all";
    using Kind = host::AudioDecodeError::Kind;
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {{"no-frames.wav", Kind::unplayable},
                 {"garbage.wav", Kind::unreadable},
                 {"text.m4a", Kind::unreadable},
                 {"missing.wav", Kind::unreadable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = host::decodeAudioFile(dir / c.name);
        ASSERT_TRUE(std::holds_alternative<host::AudioDecodeError>(result));
        EXPECT_EQ(std::get<host::AudioDecodeError>(result).kind, c.kind);
        EXPECT_FALSE(std::get<host::AudioDecodeError>(result).message.empty());
    }
    // libsndfile already refuses a header with a zero rate; either way it never plays.
    EXPECT_TRUE(std::holds_alternative<host::AudioDecodeError>(host::decodeAudioFile(dir / "no-rate.wav")));
}
