#pragma once

#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/assets/audio/AudioEngineSound.hpp"
#include "platform/foundation/AppSettings.hpp"
#include "platform/foundation/PersistedVolumes.hpp"

#include "host/async/MainLoop.hpp"
#include "host/async/Task.hpp"
#include "host/audio/AudioEngine.hpp"
#include "host/audio/AudioSession.hpp"
#include "host/reactive/Cancellable.hpp"
#include "host/reactive/CurrentValueSubject.hpp"

#include <memory>
#include <optional>

namespace platform {

// The application's one sound engine: a mixer per sound category (music, sound effects) on the
// engine's main mixer, the user's two volumes (persisted under "volumes") and two mutes, and
// the making of sounds from files. The engine starts at the first playback or on resume; it
// follows the sound session's interruptions (paused when one begins, resumed when one ends with
// the hint to resume) until a notice it cannot read. Main loop only.
class AudioEnginePlayer : public std::enable_shared_from_this<AudioEnginePlayer> {
public:
    static std::shared_ptr<AudioEnginePlayer>
    make(std::unique_ptr<host::AudioEngine> engine, std::shared_ptr<AppSettings> settings,
         host::MainLoop& loop, std::shared_ptr<host::AudioSession> session = host::sharedAudioSession());

    // Linear volumes. A stored one starts clamped to 0...1; a written one reaches the mixer and
    // the store as it is, and one that is not finite is refused. Each write applies and persists
    // at once.
    float musicVolume() const { return volumes_->musicVolume(); }
    float soundEffectsVolume() const { return volumes_->soundEffectsVolume(); }
    bool musicMuted() const { return volumes_->musicMuted(); }
    bool soundEffectsMuted() const { return volumes_->soundEffectsMuted(); }
    void setMusicVolume(float volume);
    void setSoundEffectsVolume(float volume);
    void setMusicMuted(bool muted);
    void setSoundEffectsMuted(bool muted);
    // Each value as it changes, for screens that show them.
    const host::CurrentValueSubject<float>& musicVolumePublisher() const { return musicVolumePublisher_; }
    const host::CurrentValueSubject<float>& soundEffectsVolumePublisher() const {
        return soundEffectsVolumePublisher_;
    }
    const host::CurrentValueSubject<bool>& musicMutedPublisher() const { return musicMutedPublisher_; }
    const host::CurrentValueSubject<bool>& soundEffectsMutedPublisher() const {
        return soundEffectsMutedPublisher_;
    }

    // Decodes the file (the URL mapped to its stand-in) on a worker thread and makes a new sound
    // on the category's mixer. Throws QFAssetLoadError: internalError for a file that cannot be
    // read, assetPreparationFailed for one that cannot be played.
    host::Task<std::shared_ptr<AudioEngineSound>> loadAudio(QFAudioAsset asset,
                                                            QFAudioGroupCategory category);

    // Starts the engine when it is not running, the session first made ambient (mixed with other
    // programs' sound) and active; false (logged) when it cannot start.
    bool ensureEngineRunning();
    // Opens the sound device ahead of the first sound (which would otherwise open it): an
    // application does so once its first screen is up.
    void prepareEngine();
    // The application became active again, or an interruption ended with the hint to resume:
    // activate the session, start the engine and re-apply both mixer volumes.
    void resumeIfAppropriate();
    // The application will resign being active: pause the engine if it runs.
    void pauseEngine();
    // The application ends: every sound stops and every playback being waited for completes
    // (on the main loop); nothing plays afterwards.
    void shutDown();

    host::AudioEngine& engine() { return *engine_; }
    host::AudioMixerNode& mixer(QFAudioGroupCategory category) {
        return category == QFAudioGroupCategory::music ? *musicMixer_ : *soundMixer_;
    }

private:
    AudioEnginePlayer(std::unique_ptr<host::AudioEngine> engine, std::shared_ptr<AppSettings> settings,
                      host::MainLoop& loop, std::shared_ptr<host::AudioSession> session);
    void publish();
    void resume();
    void observeInterruptions(host::MainLoop& loop);
    void followInterruption(const host::AudioInterruption& notice);
    void endInterruptionObservation();

    std::unique_ptr<host::AudioEngine> engine_;
    std::shared_ptr<host::AudioMixerNode> soundMixer_;
    std::shared_ptr<host::AudioMixerNode> musicMixer_;
    std::optional<AudioVolumes> volumes_;
    std::shared_ptr<host::AudioSession> session_;
    host::AnyCancellable interruptionObservation_;
    bool observingInterruptions_ = false;
    host::CurrentValueSubject<float> musicVolumePublisher_{1.0f};
    host::CurrentValueSubject<float> soundEffectsVolumePublisher_{1.0f};
    host::CurrentValueSubject<bool> musicMutedPublisher_{false};
    host::CurrentValueSubject<bool> soundEffectsMutedPublisher_{false};
};

} // namespace platform
