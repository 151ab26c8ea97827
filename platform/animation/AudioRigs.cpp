/*
 * Turns a sound into a timeline step: by itself, as a start the timeline does not wait for, or as
 * company to a sequence of other steps. A rig holds the settings; its makeRunner prepares the
 * sound and returns an object that is run repeatedly with the current time. Transform and
 * orchestration timelines share the same sound runners, wrapped differently for each. The
 * accompanying runners run their sequence first and then call accompany, which changes the sound
 * runner's length and fade from outside, so that runner reads both again on each run.
 */
#include "platform/animation/AudioRigs.hpp"

#include <algorithm>

namespace platform {

namespace {

// With a gain of 0, a linear fade in therefore stands at -25 halfway through.
constexpr double silentFloor = 50.0; // decibels below the step's gain
constexpr double cutFade = 0.1;      // the accompanying steps' cut after the sequence
constexpr double stopFade = 0.2;     // the fade of the stop a finished sound asks for

std::string at(const char* name, SourceLocation where) {
    return std::string(name) + "(at: " + where.file + ":" + std::to_string(where.line) + ")";
}

// Shared by the accompanying rigs and their runners, so both describe themselves in the same
// layout.
std::string accompanying(const std::string& head, const std::string& audio, const std::string& sequence) {
    return head + "{\naudio: " + audio + " \nsequence: " + sequence + " \n\n}";
}

// Runs the sequence, then the sound, cutting the sound 0.1 s after the sequence's end.
std::optional<double> accompany(PlayAudioRunner& audio, bool sequenceFinished, double sequenceEnd,
                                double time, MetaAnimationResult& audioResult) {
    if (sequenceFinished) {
        // The length counts from the sound's own start: a start at 2 and a sequence end at 5 give
        // 5 - 2 + 0.1 = 3.1. The minimum keeps a sound that is already shorter. This repeats on
        // later runs without effect, as long as the caller passes the same sequenceEnd each time.
        audio.setDuration(std::min(sequenceEnd - audio.startTime() + cutFade, audio.duration()));
        // Replaces the step's own fade out. Its length equals the added 0.1 s, so the fade begins
        // just when the sequence ends.
        audio.setFadeOut(Fade::withDuration(cutFade, EasingType::linear{}));
    }
    // Runs after the cut is set, so the new length and fade already count for this time.
    audioResult = audio.runMeta(time);
    // Both must be over. With the sequence ending at 5, a sound cut at 5.1 gives 5.1, while a
    // sound that ended at 4 gives 5.
    if (sequenceFinished && audioResult.finished)
        return std::max(sequenceEnd, audioResult.atTime);
    return std::nullopt;
}

// Takes its movement from the sequence alone; the sound only decides how long the step stays
// unfinished.
class PlayAudioWhileRunner final : public AnimationRunner {
public:
    PlayAudioWhileRunner(SourceLocation where, std::shared_ptr<PlayAudioRunner> audio,
                         std::unique_ptr<AnimationRunner> sequence)
        : where_(where), audio_(std::move(audio)), sequence_(std::move(sequence)) {}

    AnimationResult run(double time) override {
        // A finished sequence is not run again: its finish time must not move on.
        if (!sequenceResult_ || !sequenceResult_->isFinished())
            sequenceResult_ = sequence_->run(time);
        const AnimationResult& r = *sequenceResult_;
        MetaAnimationResult audioResult;
        // The 0.0 is only a filler: accompany reads the end time only when the sequence is
        // finished.
        const auto end =
            accompany(*audio_, r.isFinished(), r.isFinished() ? r.atTime() : 0.0, time, audioResult);
        if (end)
            return AnimationResult::finished(r.translation(), r.orientation(), *end);
        // Also reached while the sound is still fading after the sequence: the kept result holds
        // the entity at the sequence's final transform.
        return AnimationResult::running(r.translation(), r.orientation());
    }
    std::string description() const override {
        return accompanying(at("PlayAudioWhile", where_), audio_->description(), sequence_->description());
    }

private:
    SourceLocation where_;
    std::shared_ptr<PlayAudioRunner> audio_;
    std::unique_ptr<AnimationRunner> sequence_;
    // Empty until the first run. Once it holds a finished result it is no longer replaced.
    std::optional<AnimationResult> sequenceResult_;
};

class MetaPlayAudioWhileRunner final : public MetaAnimationRunner {
public:
    MetaPlayAudioWhileRunner(std::shared_ptr<PlayAudioRunner> audio,
                             std::shared_ptr<MetaAnimationRunner> sequence)
        : audio_(std::move(audio)), sequence_(std::move(sequence)) {}

    MetaAnimationResult run(double time) override {
        // As in the transform form, a finished result is kept, so the end time given to accompany
        // stays fixed and the cut does not move.
        if (!sequenceResult_.finished)
            sequenceResult_ = sequence_->run(time);
        const MetaAnimationResult r = sequenceResult_;
        MetaAnimationResult audioResult;
        const auto end = accompany(*audio_, r.finished, r.atTime, time, audioResult);
        return end ? MetaAnimationResult::finishedAt(*end) : MetaAnimationResult::running();
    }
    std::string description() const override {
        return accompanying("PlayAudioWhile ", audio_->description(), sequence_->description());
    }

private:
    std::shared_ptr<PlayAudioRunner> audio_;
    std::shared_ptr<MetaAnimationRunner> sequence_;
    MetaAnimationResult sequenceResult_;
};

} // namespace

// The sound is prepared here but first played in runMeta. The length is set in the body because it
// depends on the sound the controller holds.
PlayAudioRunner::PlayAudioRunner(SourceLocation where, const std::shared_ptr<QFAudioGroup>& audio,
                                 double gain, Fade fadeIn, Fade fadeOut, std::optional<double> maxDuration,
                                 double startTime)
    : where_(where), audioController_(prepareAudio(audio)), startTime_(startTime), gain_(gain),
      fadeIn_(std::move(fadeIn)), fadeOut_(std::move(fadeOut)) {
    const auto& sound = audioController_->sourceAudio;
    // Without a sound the length is 0, so the start window in runMeta is empty and the step
    // finishes on the first run after its start time.
    const double length = sound ? sound->duration * sound->speed : 0.0;
    // The maximum can only shorten: a length of 3 stays 3 under a maximum of 5 and becomes 2 under
    // a maximum of 2.
    duration_ = maxDuration ? std::min(length, *maxDuration) : length;
}

void PlayAudioRunner::applyLevel(double level) {
    if (const auto& sound = audioController_->sourceAudio) {
        sound->gain = level;
        sound->applyGain();
    }
}

// Starts the sound when its time comes, sets its level from the fades, then checks for the end.
// The level is computed from the time alone, so runs may come at uneven intervals.
MetaAnimationResult PlayAudioRunner::runMeta(double t) {
    // Computed on each run because setDuration may have shortened the sound since the last one.
    const double endTime = startTime_ + duration_;
    // Once finished the sound is left alone: a later run must not stop it again.
    if (isFinished_)
        return MetaAnimationResult::finishedAt(endTime);
    const double e = t - startTime_;
    // The end is excluded: with a start at 2 and a length of 3, a first run at 5 or later never
    // starts the sound, yet the step still finishes at 5.
    if (startTime_ <= t && t < endTime && !isStarted_) {
        startPlaying(audioController_->sourceAudio);
        applyLevel(gain_);
        isStarted_ = true;
    }
    // A sound this step never started may be another playback's: its level and stop are not ours.
    if (isStarted_) {
        // A fade of no length is no fade: never 0 / 0.
        if (const auto* in = fadeIn_.asFade(); in && in->duration > 0.0) {
            // Example: gain 0, a linear fade of 2 s and e = 0.5 give 0 - 50 * (1 - 0.25) = -37.5.
            // On the starting run this replaces the full gain set just above.
            if (0.0 <= e && e <= in->duration) {
                applyLevel(gain_ - silentFloor * (1.0 - easeIn(in->easing, e / in->duration)));
            } else if (e > in->duration) {
                applyLevel(gain_);
            }
        }
        // Comes after the fade in, so where the two overlap the fade out sets the final level.
        if (const auto* out = fadeOut_.asFade(); out && out->duration > 0.0) {
            // The curve runs backwards over the time left. With a length of 3.1, a linear fade of
            // 0.1 and e = 3.05, half the fade is left and the level is 25 below the gain.
            if (duration_ - out->duration <= e && e <= duration_) {
                applyLevel(gain_ -
                           silentFloor * (1.0 - easeIn(out->easing, (duration_ - e) / out->duration)));
            } else if (e > duration_) {
                applyLevel(gain_ - silentFloor);
            }
        }
    }
    // A run exactly at the end still counts as running. The result carries endTime rather than t:
    // an end at 5 seen by a run at 5.02 is reported as 5, so a following step in a sequence starts
    // without drift.
    if (t > endTime) {
        isFinished_ = true;
        if (isStarted_) {
            applyLevel(0.0);
            startStopping(audioController_->sourceAudio, stopFade);
        }
        return MetaAnimationResult::finishedAt(endTime);
    }
    return MetaAnimationResult::running();
}

std::string PlayAudioRunner::description() const {
    return at("PlayAudioRunner", where_);
}

// Returns the concrete runner type because the accompanying steps need its setters. Each call
// makes a separate runner with its own started and finished state.
std::shared_ptr<PlayAudioRunner> PlayAudio::makeAudioRunner(double startTime) const {
    return std::make_shared<PlayAudioRunner>(where_, audio_, gain_, fadeIn_, fadeOut_, maxDuration_,
                                             startTime);
}

// The start transform is ignored, since a sound does not depend on where the entity is.
std::unique_ptr<AnimationRunner> PlayAudio::makeRunner(double startTime, const glm::vec3&,
                                                       const glm::quat&) const {
    return std::make_unique<TransformRunnerOf<PlayAudioRunner>>(makeAudioRunner(startTime));
}

std::shared_ptr<MetaAnimationRunner> PlayAudio::makeRunner(double startTime) {
    return std::make_shared<MetaRunnerOf<PlayAudioRunner>>(makeAudioRunner(startTime));
}

PlayAudioFireAndForget::Runner::Runner(SourceLocation where, const std::shared_ptr<QFAudioGroup>& audio,
                                       double gain, double startTime)
    : where_(where), audioController_(prepareAudio(audio)), startTime_(startTime), gain_(gain) {}

// Has no upper limit on the start: with a start time of 4, a first run at 10 still plays the sound
// and reports 4 as the end. A run exactly at 4 starts it but reports running; the next later run
// finishes.
MetaAnimationResult PlayAudioFireAndForget::Runner::runMeta(double t) {
    if (startTime_ <= t && !isStarted_) {
        const auto& sound = audioController_->sourceAudio;
        startPlaying(sound);
        if (sound) {
            sound->gain = gain_;
            sound->applyGain();
        }
        isStarted_ = true;
    }
    return t > startTime_ ? MetaAnimationResult::finishedAt(startTime_) : MetaAnimationResult::running();
}

std::string PlayAudioFireAndForget::Runner::description() const {
    return at("PlayAudioFireAndForgetRunner", where_);
}

std::unique_ptr<AnimationRunner> PlayAudioFireAndForget::makeRunner(double startTime, const glm::vec3&,
                                                                    const glm::quat&) const {
    return std::make_unique<TransformRunnerOf<Runner>>(
        std::make_shared<Runner>(where_, audio_, gain_, startTime));
}

std::shared_ptr<MetaAnimationRunner> PlayAudioFireAndForget::makeRunner(double startTime) {
    return std::make_shared<MetaRunnerOf<Runner>>(std::make_shared<Runner>(where_, audio_, gain_, startTime));
}

// LocatedRig is initialized before the members, so where_ can already be handed to both inner
// rigs.
PlayAudioWhile::PlayAudioWhile(std::shared_ptr<QFAudioGroup> audio, double gain, Fade fadeIn, Fade fadeOut,
                               std::shared_ptr<host::Entity> entity, std::optional<double> maxDuration,
                               RigBuilder rigs, std::source_location loc)
    : LocatedRig(SourceLocation::from(loc)),
      audioRig_(std::move(audio), gain, std::move(fadeIn), std::move(fadeOut), std::move(entity), maxDuration,
                where_),
      sequenceRig_(std::move(rigs), where_) {}

// The sound's start is fixed to startTime here, whereas InSequence ignores that value and begins
// at the time of its first run.
std::unique_ptr<AnimationRunner> PlayAudioWhile::makeRunner(double startTime,
                                                            const glm::vec3& startTranslation,
                                                            const glm::quat& startOrientation) const {
    return std::make_unique<PlayAudioWhileRunner>(
        where_, audioRig_.makeAudioRunner(startTime),
        sequenceRig_.makeRunner(startTime, startTranslation, startOrientation));
}

std::string PlayAudioWhile::description() const {
    return accompanying(located("PlayAudioWhile"), audioRig_.description(), sequenceRig_.description());
}

MetaPlayAudioWhile::MetaPlayAudioWhile(std::shared_ptr<QFAudioGroup> audio, double gain, Fade fadeIn,
                                       Fade fadeOut, std::shared_ptr<host::Entity> entity,
                                       std::optional<double> maxDuration, MetaRigBuilder rigs,
                                       std::source_location loc)
    : audioRig_(std::move(audio), gain, std::move(fadeIn), std::move(fadeOut), std::move(entity), maxDuration,
                SourceLocation::from(loc)),
      sequenceRig_(std::move(rigs)) {}

// Only the sound receives startTime; the sequence runner is made without one.
std::shared_ptr<MetaAnimationRunner> MetaPlayAudioWhile::makeRunner(double startTime) {
    return std::make_shared<MetaPlayAudioWhileRunner>(audioRig_.makeAudioRunner(startTime),
                                                      sequenceRig_.makeSequenceRunner());
}

std::string MetaPlayAudioWhile::description() const {
    return accompanying("PlayAudioWhile ", audioRig_.description(), sequenceRig_.description());
}

} // namespace platform
