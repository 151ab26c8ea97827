/*
 * Runs the app's audio engine: it owns a music and a sound effects mixer, applies and publishes
 * the stored volumes, loads files into playable sounds and follows interruptions of the audio
 * session. Volume changes go through one rule object that drives both mixers, and the resulting
 * state is then sent to the publishers. Loading decodes on a worker and attaches a player node to
 * the mixer of the group's category. Interruption notices are moved to the main loop, where they
 * pause the engine and, if the notice allows it, resume it.
 */
#include "platform/assets/audio/AudioEnginePlayer.hpp"

#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/foundation/Logging.hpp"

#include "host/async/Async.hpp"
#include "host/audio/AudioDecoder.hpp"
#include "host/storage/ResourceURL.hpp"

#include <cmath>
#include <iostream>

namespace platform {
namespace {

// A host mixer seen as the volume rule's mixer.
class MixerOutput final : public AudioMixer {
public:
    // Shares ownership of the mixer node, so the node lasts as long as the volume rule can write
    // to it.
    explicit MixerOutput(std::shared_ptr<host::AudioMixerNode> mixer) : mixer_(std::move(mixer)) {}
    void setOutputVolume(float volume) override { mixer_->setOutputVolume(volume); }

private:
    std::shared_ptr<host::AudioMixerNode> mixer_;
};

// A volume that is not a number would silence or blow up its mixer and could not be stored.
std::optional<float> usableVolume(float volume) {
    // Rejects NaN and both infinities but checks no range: 1.5 passes through unchanged.
    if (!std::isfinite(volume))
        return std::nullopt;
    return volume;
}

} // namespace

// Creation takes two steps because observing needs a weak pointer to the player, and
// weak_from_this() is still empty while the constructor runs.
std::shared_ptr<AudioEnginePlayer> AudioEnginePlayer::make(std::unique_ptr<host::AudioEngine> engine,
                                                           std::shared_ptr<AppSettings> settings,
                                                           host::MainLoop& loop,
                                                           std::shared_ptr<host::AudioSession> session) {
    auto player = std::shared_ptr<AudioEnginePlayer>(
        new AudioEnginePlayer(std::move(engine), std::move(settings), loop, std::move(session)));
    player->observeInterruptions(loop);
    return player;
}

// The mixers come from engine_, and members are initialised in declaration order, so the class
// must declare engine_ before them. A null session falls back to the shared one.
AudioEnginePlayer::AudioEnginePlayer(std::unique_ptr<host::AudioEngine> engine,
                                     std::shared_ptr<AppSettings> settings, host::MainLoop& loop,
                                     std::shared_ptr<host::AudioSession> session)
    : engine_(std::move(engine)), soundMixer_(engine_->makeMixer()), musicMixer_(engine_->makeMixer()),
      session_(session ? std::move(session) : host::sharedAudioSession()) {
    // The stored volumes are read before the settings pointer is moved away two lines below;
    // afterwards it would be null.
    auto stored = PersistedVolumes::decode(settings->value(AppSettings::volumes()));
    // The music mixer goes first and the sound effects mixer second. Both have the same type, so
    // the compiler would not notice a swap.
    volumes_.emplace(std::make_shared<MixerOutput>(musicMixer_), std::make_shared<MixerOutput>(soundMixer_),
                     PersistedVolumes(std::move(settings), loop, std::move(stored)));
    publish();
}

// Sends all four values whichever one changed, and reads them back from the volume rule instead of
// repeating the caller's argument.
void AudioEnginePlayer::publish() {
    musicVolumePublisher_.send(volumes_->musicVolume());
    soundEffectsVolumePublisher_.send(volumes_->soundEffectsVolume());
    musicMutedPublisher_.send(volumes_->musicMuted());
    soundEffectsMutedPublisher_.send(volumes_->soundEffectsMuted());
}

void AudioEnginePlayer::setMusicVolume(float volume) {
    // An unusable volume is dropped silently: the old value stays and nothing is published.
    const auto usable = usableVolume(volume);
    if (!usable)
        return;
    volumes_->setMusicVolume(*usable);
    publish();
}

void AudioEnginePlayer::setSoundEffectsVolume(float volume) {
    const auto usable = usableVolume(volume);
    if (!usable)
        return;
    volumes_->setSoundEffectsVolume(*usable);
    publish();
}

void AudioEnginePlayer::setMusicMuted(bool muted) {
    volumes_->setMusicMuted(muted);
    publish();
}

void AudioEnginePlayer::setSoundEffectsMuted(bool muted) {
    volumes_->setSoundEffectsMuted(muted);
    publish();
}

host::Task<std::shared_ptr<AudioEngineSound>> AudioEnginePlayer::loadAudio(QFAudioAsset asset,
                                                                           QFAudioGroupCategory category) {
    // Keeps the player alive while the coroutine is suspended, even if every other owner lets go
    // during decoding.
    auto self = shared_from_this();
    std::string path = host::resourceFilePath(asset.url).string();
    // The worker hands back a shared buffer or the reason there is none.
    struct Decoded {
        std::shared_ptr<const host::AudioBuffer> buffer;
        host::AudioDecodeError error;
    };
    // Captures a copy of the path and touches no member, because it runs on a worker thread.
    std::function<Decoded()> decode = [path] {
        auto result = host::decodeAudioFile(path);
        if (auto* error = std::get_if<host::AudioDecodeError>(&result))
            return Decoded{nullptr, std::move(*error)};
        return Decoded{
            std::make_shared<const host::AudioBuffer>(std::move(std::get<host::AudioBuffer>(result))), {}};
    };
    Decoded decoded = co_await host::runOnWorker(std::move(decode));
    if (!decoded.buffer) {
        // An unplayable file has its message logged and throws a preparation failure without
        // details. Any other decode error throws an internal error that carries the path and the
        // message.
        if (decoded.error.kind == host::AudioDecodeError::Kind::unplayable) {
            logMessage(decoded.error.message, LogCategory::music);
            throw QFAssetLoadError(QFAssetLoadError::assetPreparationFailed{});
        }
        throw QFAssetLoadError(QFAssetLoadError::internalError{path, decoded.error.message});
    }
    auto buffer = std::move(decoded.buffer);
    // The node is attached only after decoding has succeeded, so a failed load leaves no idle node
    // in the engine.
    auto node = engine_->attachPlayer(mixer(category));
    co_return std::make_shared<AudioEngineSound>(self, std::move(node), std::move(buffer), std::move(asset));
}

// Returns whether the engine runs afterwards. It is cheap to call before each playback, as a
// running engine returns at once without touching the session.
bool AudioEnginePlayer::ensureEngineRunning() {
    if (engine_->isRunning())
        return true;
    // Checked before any start, so that a late sound cannot bring the engine back while the
    // application ends.
    if (engine_->isShutDown())
        return false; // the application is ending
    logMessage("Engine is not runnning so start it", LogCategory::music);
    // A refused session is told and the engine started all the same.
    auto refusal = session_->setCategoryAmbientMixingWithOthers();
    // Activation is tried only if the category was accepted, so the message logged below reports
    // the first refusal.
    if (!refusal)
        refusal = session_->setActive(true);
    if (refusal)
        logMessage("Error setting AVAudioSession: " + *refusal, LogCategory::music);
    engine_->prepare();
    if (!engine_->start()) {
        logMessage("Error starting the audio engine: the output did not start", LogCategory::music);
        return false;
    }
    return true;
}

void AudioEnginePlayer::prepareEngine() {
    engine_->prepare();
}

void AudioEnginePlayer::resumeIfAppropriate() {
    logMessage("resume if appropriate", LogCategory::music);
    resume();
}

// The session's category is left as it is.
void AudioEnginePlayer::resume() {
    // Said on standard output, as the audio session's own failures are.
    if (const auto refusal = session_->setActive(true)) {
        std::cout << "Audio resume failed: " << *refusal << std::endl;
        // Here a refused session stops the attempt, whereas ensureEngineRunning() starts the
        // engine regardless.
        return;
    }
    if (!engine_->start()) {
        std::cout << "Audio resume failed: the output did not start" << std::endl;
        return;
    }
    // Reached only when both the session and the engine have started; the volumes are then applied
    // to the mixers again.
    volumes_->applyOutputVolumes();
}

// Notices may come from any thread; each is followed on the main loop while the player lives.
void AudioEnginePlayer::observeInterruptions(host::MainLoop& loop) {
    observingInterruptions_ = true;
    // The player owns the observation, so a strong pointer in its callback would form a cycle and
    // the player would never be destroyed. The loop is held as a plain pointer and must outlive
    // the observation.
    std::weak_ptr<AudioEnginePlayer> weak = weak_from_this();
    interruptionObservation_ =
        session_->interruptions().sink([weak, loop = &loop](const host::AudioInterruption& notice) {
            // The notice is copied into the posted task, since the reference need not outlive the
            // callback.
            loop->post([weak, notice] {
                if (auto player = weak.lock())
                    player->followInterruption(notice);
            });
        });
}

// A notice without a type, of an unknown type, or an ending without its options ends the
// observation: later interruptions are not followed.
void AudioEnginePlayer::followInterruption(const host::AudioInterruption& notice) {
    // A notice posted before the observation ended may still be waiting in the main loop; the flag
    // discards it.
    if (!observingInterruptions_)
        return;
    if (notice.type == host::AudioInterruption::began) {
        logMessage("interrupt started. pause playback", LogCategory::music);
        // The engine is paused first, then the session is given up. A refusal is only printed, and
        // the engine stays paused.
        engine_->pause();
        auto refusal = session_->setCategoryAmbientMixingWithOthers();
        if (!refusal)
            refusal = session_->setActive(false);
        if (refusal)
            std::cout << "Error setting AVAudioSession: " << *refusal << std::endl;
        return;
    }
    if (notice.type != host::AudioInterruption::ended) {
        endInterruptionObservation();
        return;
    }
    logMessage("interrupt ended", LogCategory::music);
    if (!notice.options) {
        endInterruptionObservation();
        return;
    }
    // Options that are present but lack this bit leave the engine paused, yet the observation goes
    // on and the next interruption is still followed.
    if ((*notice.options & host::AudioInterruption::shouldResumeBit) != 0) {
        logMessage("interrupt ended. resume playback", LogCategory::music);
        resumeIfAppropriate();
    } else {
        logMessage("interrupt ended. do not resume playback", LogCategory::music);
    }
}

// Both steps are needed: cancelling stops new notices, while the flag stops those already posted.
void AudioEnginePlayer::endInterruptionObservation() {
    observingInterruptions_ = false;
    interruptionObservation_.cancel();
}

void AudioEnginePlayer::shutDown() {
    logMessage("the application ends: the audio engine stops", LogCategory::music);
    engine_->shutDown();
}

// Leaves the session active and the volumes untouched; an engine that is not running is left as it
// is.
void AudioEnginePlayer::pauseEngine() {
    logMessage("application will resign", LogCategory::music);
    if (engine_->isRunning())
        engine_->pause();
}

} // namespace platform
