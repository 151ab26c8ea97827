/*
 * Turns a sound group into playback: a sound is chosen and tuned by prepareAudio, then started or
 * stopped in a spawned task so the caller never waits. The group's loop flag decides which of the
 * two play functions may be used. A group that yields no sound passes through as a null pointer,
 * which starting and stopping both ignore.
 */
#include "platform/entities/EntityAudio.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include "host/async/Spawn.hpp"

#include <cmath>

namespace platform {

void QFAudioGroupPlaybackController::stop(double fadeOutDuration) const {
    startStopping(sourceAudio, fadeOutDuration);
}

double detail::drawableRange(double range, const char* what) {
    // NaN fails the first comparison and infinity the second, so both end up as 0 along with
    // negative ranges.
    if (range >= 0.0 && std::isfinite(range))
        return range;
    loggerFor(LogCategory::assetLoader)
        .error(std::string("sound group has an unusable random ") + what +
               " range; playing without variation");
    return 0.0;
}

// Each field must be set before its apply call, since the apply methods take their value from the
// field.
void detail::applyPreparedTuning(AudioEngineAudio& audio, double gain, double speed) {
    audio.gain = gain;
    audio.applyGain();
    audio.speed = speed;
    audio.applySpeed();
}

std::shared_ptr<QFAudioGroupPlaybackController> prepareAudio(const std::shared_ptr<QFAudioGroup>& group) {
    PsuedoRandomNumberGenerator generator;
    return prepareAudio(group, generator);
}

void startPlaying(const std::shared_ptr<AudioEngineAudio>& audio) {
    if (!audio)
        return;
    host::spawn([audio]() -> host::Task<void> { co_await audio->play(); });
}

void startStopping(const std::shared_ptr<AudioEngineAudio>& audio, double fadeOutDuration) {
    if (!audio)
        return;
    host::spawn([audio, fadeOutDuration]() -> host::Task<void> { co_await audio->stop(fadeOutDuration); });
}

void playAudio(host::Entity&, const std::shared_ptr<QFAudioGroup>& group) {
    if (group->shouldLoop())
        fatalError("Tried playing a looping audio with the non-looping function");
    // The controller is dropped at once, so this playback can't be stopped through it.
    startPlaying(prepareAudio(group)->sourceAudio);
}

std::shared_ptr<QFAudioGroupPlaybackController> playLoopingAudio(host::Entity&,
                                                                 const std::shared_ptr<QFAudioGroup>& group) {
    if (!group->shouldLoop())
        fatalError("Tried playing a non-looping audio with the looping function");
    auto controller = prepareAudio(group);
    startPlaying(controller->sourceAudio);
    // Returned even when no sound was chosen; its stop then does nothing.
    return controller;
}

} // namespace platform
