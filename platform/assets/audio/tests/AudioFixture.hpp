#pragma once

#include "platform/assets/audio/AudioEnginePlayer.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/audio/tests/TestSounds.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace platform::testing {

// A sound player on a recording output and a manual clock, with settings in a temporary
// folder and a helper that writes small WAV files there.
class AudioFixture : public ::testing::Test {
protected:
    host::testing::TemporaryFolder dir{"playden-sound"};
    host::TestMainLoop loop;
    std::shared_ptr<host::ClockAudioOutput> output =
        std::make_shared<host::ClockAudioOutput>(loop.loop(), true);
    std::shared_ptr<host::KeyValueStore> defaults =
        std::make_shared<host::KeyValueStore>(dir / "defaults.json");
    std::shared_ptr<AppSettings> settings = std::make_shared<AppSettings>(defaults, &loop.loop());

    std::shared_ptr<AudioEnginePlayer> makePlayer() {
        return AudioEnginePlayer::make(std::make_unique<host::AudioEngine>(output, loop.loop()), settings,
                                       loop.loop());
    }

    // A WAV of constant level 0.5 standing in for "<name>.m4a"; answers the catalogue-style URL.
    QFAudioAsset wavFile(const std::string& name, double seconds = 0.5, int rate = 48000) {
        std::filesystem::create_directories((dir / name).parent_path());
        host::testsounds::writeConstantWav(dir / (name + ".wav"), rate, 1, static_cast<long>(seconds * rate));
        return {"file://" + (dir / (name + ".m4a")).string()};
    }
};

} // namespace platform::testing
