/*
 * Drives one decoded sound through its own player node. The coroutines serve callers that wait,
 * and the start functions spawn those same coroutines for callers that do not. A playback waits on
 * a continuation that the scheduled buffer's completion resumes, so stopping the node is also what
 * releases its waiter. The coroutines hold a shared pointer to the sound while suspended, so a
 * shared pointer must already own it when they are called.
 */
#include "platform/assets/audio/AudioEngineSound.hpp"

#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/foundation/Logging.hpp"

#include "host/async/Async.hpp"

#include <cmath>

namespace platform {
namespace {

// A one-second fade therefore changes the volume every 0.05 s (1.0 / 20).
constexpr int fadeSteps = 20;

// A duration no caller should pass (negative or not finite) counts as none.
double usableDuration(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

} // namespace

// 0 dB gives 1.0, -20 dB gives 0.1 and -6 dB about 0.5.
float decibelsToLinear(double decibels) {
    return std::pow(10.0f, static_cast<float>(decibels) / 20.0f);
}

// 0.5 gives about -6 dB; zero gives minus infinity and a negative level NaN.
float linearToDecibels(float linear) {
    return 20.0f * std::log10(linear);
}

AudioEngineSound::AudioEngineSound(std::weak_ptr<AudioEnginePlayer> player,
                                   std::shared_ptr<host::AudioPlayerNode> node,
                                   std::shared_ptr<const host::AudioBuffer> buffer, QFAudioAsset asset)
    : player_(std::move(player)), node_(std::move(node)), buffer_(std::move(buffer)),
      asset_(std::move(asset)) {
    duration = buffer_->duration();
}

// A fade in progress overwrites this at its next step, since it works from the volume it read when
// it began.
void AudioEngineSound::applyGain() {
    node_->setVolume(decibelsToLinear(gain));
}

void AudioEngineSound::applySpeed() {
    node_->setRate(static_cast<float>(speed));
}

void AudioEngineSound::applyPosition() {
    node_->setPosition(position);
}

host::Task<void> AudioEngineSound::play(double fadeoutDurationOnCancel) {
    auto self = shared_from_this();
    // A cancelled waiter fades the sound out; the stop completes the buffer, which ends this call.
    std::weak_ptr<AudioEngineSound> weak = self;
    // The handler holds the sound weakly and only posts the stop, so the fade begins in a later
    // turn of the loop rather than inside the cancelling call.
    host::CancellationHandler onCancel([weak, fadeoutDurationOnCancel] {
        host::MainLoop* loop = host::MainLoop::currentOrNull();
        auto stop = [weak, fadeoutDurationOnCancel] {
            if (auto sound = weak.lock())
                sound->startStop(fadeoutDurationOnCancel);
        };
        if (loop)
            loop->post(stop);
    });
    const float volume = decibelsToLinear(gain);
    auto player = player_.lock();
    if (player && !player->ensureEngineRunning())
        co_return;
    co_await host::withCheckedContinuation<bool>("play(fadeoutDurationOnCancel:)", [&](auto continuation) {
        node_->stop(); // an earlier playback of this sound ends here
        // Set anew for each playback, because a fade-out leaves the node's volume at 0.
        node_->setVolume(volume);
        // Scheduled after the stop above: stopping completes whatever is scheduled, so the reverse
        // order would end this playback at once.
        node_->scheduleBuffer(buffer_, [continuation]() mutable { continuation.resume(true); });
        node_->play();
    });
}

host::Task<void> AudioEngineSound::fade(float target, double duration) {
    auto self = shared_from_this();
    const double step = usableDuration(duration) / fadeSteps;
    const float start = node_->volume();
    for (int i = 1; i <= fadeSteps; ++i) {
        // A sleep cut short by cancellation counts as done: the fade always completes.
        co_await host::trySleepFor(step);
        // Computed from the starting volume, so rounding does not add up over the steps: from 1.0
        // to 0.0, step 5 sets 0.75 and step 20 sets 0.
        node_->setVolume(start + ((target - start) * static_cast<float>(i)) / static_cast<float>(fadeSteps));
    }
}

host::Task<void> AudioEngineSound::stop(double fadeOutDuration) {
    auto self = shared_from_this();
    // A zero, negative or non-finite duration skips the fade and stops the node without
    // suspending.
    if (usableDuration(fadeOutDuration) > 0.0)
        co_await fade(0.0f, fadeOutDuration);
    node_->stop();
}

// The completion also runs when the engine could not start or the playback was cut short, so it
// does not mean the sound was heard to its end.
void AudioEngineSound::startPlayback(std::function<void()> completion) {
    host::spawn([self = shared_from_this(), completion = std::move(completion)]() -> host::Task<void> {
        co_await self->play(0.0);
        if (completion)
            completion();
    });
}

void AudioEngineSound::startStop(double fadeOutDuration, std::function<void()> completion) {
    host::spawn([self = shared_from_this(), fadeOutDuration,
                 completion = std::move(completion)]() -> host::Task<void> {
        co_await self->stop(fadeOutDuration);
        if (completion)
            completion();
    });
}

void AudioEngineSound::startFade(float target, double duration, std::function<void()> completion) {
    host::spawn([self = shared_from_this(), target, duration,
                 completion = std::move(completion)]() -> host::Task<void> {
        co_await self->fade(target, duration);
        if (completion)
            completion();
    });
}

} // namespace platform
