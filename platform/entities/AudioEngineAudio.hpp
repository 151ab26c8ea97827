#pragma once

#include "host/async/Task.hpp"

#include <array>

namespace platform {

// One loaded sound with its own player, as the audio engine provides it. Shared by every
// requester of the same file, so a newer playback retunes the object an older one may still use.
// Used on the main thread.
class AudioEngineAudio {
public:
    virtual ~AudioEngineAudio() = default;

    double duration = 0.0; // seconds of the sound file at speed 1
    double gain = 0.0;     // decibels; 0 is the file's own level
    double speed = 1.0;    // playback speed factor
    // Where the sound's player sits in 3D; nothing in the game moves a sound.
    std::array<float, 3> position{0.0f, 0.0f, 0.0f};

    // Applies `gain` as the linear volume 10^(gain/20).
    virtual void applyGain() = 0;
    // Applies `speed` as the playback speed.
    virtual void applySpeed() = 0;
    // Applies `position` to the sound's player.
    virtual void applyPosition() = 0;
    // Plays the sound once from the start; finishes when it has played. If its task is
    // cancelled the sound fades out.
    virtual host::Task<void> play() = 0;
    // 0 stops at once; a longer fade lowers the volume in 20 equal steps, then stops.
    virtual host::Task<void> stop(double fadeOutDuration) = 0;
};

} // namespace platform
