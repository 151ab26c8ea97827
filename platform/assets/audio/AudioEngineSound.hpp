#pragma once

#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/entities/AudioEngineAudio.hpp"

#include "host/audio/AudioBuffer.hpp"
#include "host/audio/AudioPlayerNode.hpp"

#include <functional>
#include <memory>

namespace platform {

class AudioEnginePlayer;

// 10^(dB/20) in 32-bit floats, and back.
float decibelsToLinear(double decibels);
float linearToDecibels(float linear);

// One decoded sound with a player node of its own on its category's mixer. Shared by every
// requester of the file; a new playback restarts it. Main loop only; the node's volume and rate
// are atomics, so a fade reads them without a race.
class AudioEngineSound final : public AudioEngineAudio,
                               public std::enable_shared_from_this<AudioEngineSound> {
public:
    AudioEngineSound(std::weak_ptr<AudioEnginePlayer> player, std::shared_ptr<host::AudioPlayerNode> node,
                     std::shared_ptr<const host::AudioBuffer> buffer, QFAudioAsset asset);

    const QFAudioAsset& asset() const { return asset_; }
    host::AudioPlayerNode& node() { return *node_; }

    void applyGain() override;
    void applySpeed() override;
    void applyPosition() override;
    // Plays from the start, without a fade when cancelled.
    host::Task<void> play() override { return play(0.0); }
    // Plays from the start and returns when the sound has ended or its node was stopped (by a
    // newer playback, by stop, or after a cancellation's fade-out), or at once when the engine
    // cannot start. Cancelling the waiting task fades out over the given seconds, then stops.
    host::Task<void> play(double fadeoutDurationOnCancel);
    // Fades to silence over the duration in 20 steps, then stops the node.
    host::Task<void> stop(double fadeOutDuration) override;
    // Moves the node's volume to the target in 20 equal steps over the duration.
    host::Task<void> fade(float target, double duration);

    // Fire and forget: each starts its own main-loop task; completions run on the main loop.
    void startPlayback(std::function<void()> completion = {});
    void startStop(double fadeOutDuration, std::function<void()> completion = {});
    void startFade(float target, double duration, std::function<void()> completion = {});

private:
    std::weak_ptr<AudioEnginePlayer> player_;
    std::shared_ptr<host::AudioPlayerNode> node_;
    std::shared_ptr<const host::AudioBuffer> buffer_;
    QFAudioAsset asset_;
};

} // namespace platform
