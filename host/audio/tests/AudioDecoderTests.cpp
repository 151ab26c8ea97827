#include "host/audio/AudioDecoder.hpp"
#include "host/audio/tests/TestSounds.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class AudioDecoder : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("playden-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

} // namespace

TEST_F(AudioDecoder, ReadsWavFilesAsFloatFrames) {
    host::testsounds::writeConstantWav(dir / "mono.wav", 22050, 1, 2205, 0.5f);
    host::testsounds::writeConstantWav(dir / "stereo.wav", 48000, 2, 480, -0.25f);
    const auto mono = host::decodeAudioFile(dir / "mono.wav");
    ASSERT_TRUE(std::holds_alternative<host::AudioBuffer>(mono)) << std::get<host::AudioDecodeError>(mono).message;
    const auto& m = std::get<host::AudioBuffer>(mono);
    EXPECT_EQ(m.sampleRate, 22050);
    EXPECT_EQ(m.channels, 1);
    EXPECT_EQ(m.frameCount(), 2205u);
    EXPECT_DOUBLE_EQ(m.duration(), 0.1);
    EXPECT_NEAR(m.samples[100], 0.5f, 1e-3);

    const auto stereo = host::decodeAudioFile(dir / "stereo.wav");
    const auto& s = std::get<host::AudioBuffer>(stereo);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.frameCount(), 480u);
    EXPECT_NEAR(s.samples[1], -0.25f, 1e-3);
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
    } cases[] = {{"no-frames.wav", Kind::unplayable}, {"garbage.wav", Kind::unreadable},
                 {"text.m4a", Kind::unreadable}, {"missing.wav", Kind::unreadable}};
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
