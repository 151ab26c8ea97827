#pragma once

#include "platform/entities/QFAudioGroup.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include "host/scene/Entity.hpp"

#include <memory>

namespace platform {

// The handle of one playback: the group it came from and the sound chosen for it. Dropping it
// does not stop the sound; only stop does.
class QFAudioGroupPlaybackController {
public:
    QFAudioGroupPlaybackController(std::shared_ptr<QFAudioGroup> group,
                                   std::shared_ptr<AudioEngineAudio> audio)
        : sourceAudioGroup(std::move(group)), sourceAudio(std::move(audio)) {}

    const std::shared_ptr<QFAudioGroup> sourceAudioGroup;
    std::shared_ptr<AudioEngineAudio> sourceAudio;

    // Asks the sound to stop, fading out over the given seconds, from a new main-loop task.
    void stop(double fadeOutDuration) const;
};

namespace detail {
// A random range that cannot be drawn from (negative or not finite) counts as 0.
double drawableRange(double range, const char* what);
void applyPreparedTuning(AudioEngineAudio& audio, double gain, double speed);
} // namespace detail

// Chooses the group's next sound and tunes it: the gain lowered by up to the random gain range,
// the speed moved within [-range * mid, range * (1 - mid)], both ends included. Both are drawn at
// every playback, the gain first, also from a range of 0. Starts nothing.
template <RandomNumberGenerator G>
std::shared_ptr<QFAudioGroupPlaybackController> prepareAudio(const std::shared_ptr<QFAudioGroup>& group,
                                                             G& generator) {
    auto audio = group->nextAudio();
    const double gainRange = detail::drawableRange(group->randomGainRange(), "gain");
    const double x = randomClosedUnitDouble(generator) * gainRange;
    const double gain = group->gain();
    const double speedRange = detail::drawableRange(group->randomSpeedRange(), "speed");
    const double mid = group->randomSpeedMidPercent();
    const double y = randomClosedUnitDouble(generator) * speedRange;
    const double speed = group->speed();
    auto controller = std::make_shared<QFAudioGroupPlaybackController>(group, audio);
    if (audio)
        detail::applyPreparedTuning(*audio, gain - x, speed + y - speedRange * mid);
    return controller;
}

std::shared_ptr<QFAudioGroupPlaybackController> prepareAudio(const std::shared_ptr<QFAudioGroup>& group);

// Plays a non-looping group once; nobody waits for it. A looping group ends the program.
void playAudio(host::Entity& entity, const std::shared_ptr<QFAudioGroup>& group);
// Plays a looping group and hands back the handle to stop it. A non-looping group ends the program.
std::shared_ptr<QFAudioGroupPlaybackController> playLoopingAudio(host::Entity& entity,
                                                                 const std::shared_ptr<QFAudioGroup>& group);

// Starts the sound in a new main-loop task that nobody keeps, waits for or cancels.
void startPlaying(const std::shared_ptr<AudioEngineAudio>& audio);
// Stops the sound with a fade in a new main-loop task.
void startStopping(const std::shared_ptr<AudioEngineAudio>& audio, double fadeOutDuration);

} // namespace platform
