#pragma once

#include "platform/animation/AnimationRig.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/Fade.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/entities/EntityAudio.hpp"

#include "host/scene/Entity.hpp"

#include <memory>
#include <optional>

namespace platform {

// The running state of one sound in a timeline. Its length D is the chosen sound's length at its
// speed, cut to the step's maximum; levels run between `gain` - 50 dB (silent) and `gain`.
// The two accompanying steps shorten `duration` and set `fadeOut` while it runs.
class PlayAudioRunner {
public:
    PlayAudioRunner(SourceLocation where, const std::shared_ptr<QFAudioGroup>& audio, double gain,
                    Fade fadeIn, Fade fadeOut, std::optional<double> maxDuration, double startTime);

    bool isStarted() const { return isStarted_; }
    double duration() const { return duration_; }
    void setDuration(double duration) { duration_ = duration; }
    const Fade& fadeOut() const { return fadeOut_; }
    void setFadeOut(Fade fade) { fadeOut_ = std::move(fade); }
    double startTime() const { return startTime_; }
    const std::shared_ptr<QFAudioGroupPlaybackController>& audioController() const {
        return audioController_;
    }

    MetaAnimationResult runMeta(double time);
    AnimationResult runTransform(double time) { return asTransformResult(runMeta(time)); }
    std::string description() const;

private:
    void applyLevel(double level);

    SourceLocation where_;
    std::shared_ptr<QFAudioGroupPlaybackController> audioController_;
    bool isStarted_ = false;
    bool isFinished_ = false;
    double startTime_;
    double duration_;
    double gain_;
    Fade fadeIn_;
    Fade fadeOut_;
};

// Plays one sound of a group, optionally faded in and out and cut at a maximum length, and
// finishes when the sound's time is over. Works in both kinds of timeline.
class PlayAudio final : public LocatedRig, public MetaAnimationRig {
public:
    using Fade = platform::Fade;

    PlayAudio(std::shared_ptr<QFAudioGroup> audio, double gain = 0.0, Fade fadeIn = Fade::noFade(),
              Fade fadeOut = Fade::noFade(), std::shared_ptr<host::Entity> entity = nullptr,
              std::optional<double> maxDuration = std::nullopt,
              std::source_location loc = std::source_location::current())
        : PlayAudio(std::move(audio), gain, std::move(fadeIn), std::move(fadeOut), std::move(entity),
                    maxDuration, SourceLocation::from(loc)) {}
    PlayAudio(std::shared_ptr<QFAudioGroup> audio, double gain, Fade fadeIn, Fade fadeOut,
              std::shared_ptr<host::Entity> entity, std::optional<double> maxDuration, SourceLocation where)
        : LocatedRig(where), audio_(std::move(audio)), gain_(gain), fadeIn_(std::move(fadeIn)),
          fadeOut_(std::move(fadeOut)), entity_(std::move(entity)), maxDuration_(maxDuration) {}

    // Prepares the sound (its choice and tuning) now.
    std::shared_ptr<PlayAudioRunner> makeAudioRunner(double startTime) const;
    std::unique_ptr<AnimationRunner> makeRunner(double startTime, const glm::vec3&,
                                                const glm::quat&) const override;
    std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) override;
    std::string description() const override { return located("PlayAudio"); }

private:
    std::shared_ptr<QFAudioGroup> audio_;
    double gain_;
    Fade fadeIn_;
    Fade fadeOut_;
    std::shared_ptr<host::Entity> entity_; // carried for the code that builds the step
    std::optional<double> maxDuration_;
};

// Starts a sound and lets the timeline go on at once: it reports its own start as its end.
class PlayAudioFireAndForget final : public LocatedRig, public MetaAnimationRig {
public:
    PlayAudioFireAndForget(std::shared_ptr<QFAudioGroup> audio, double gain = 0.0,
                           std::shared_ptr<host::Entity> entity = nullptr,
                           std::optional<double> maxDuration = std::nullopt,
                           std::source_location loc = std::source_location::current())
        : LocatedRig(SourceLocation::from(loc)), audio_(std::move(audio)), gain_(gain),
          entity_(std::move(entity)), maxDuration_(maxDuration) {}

    class Runner {
    public:
        Runner(SourceLocation where, const std::shared_ptr<QFAudioGroup>& audio, double gain,
               double startTime);
        MetaAnimationResult runMeta(double time);
        AnimationResult runTransform(double time) { return asTransformResult(runMeta(time)); }
        std::string description() const;
        bool isStarted() const { return isStarted_; }

    private:
        SourceLocation where_;
        std::shared_ptr<QFAudioGroupPlaybackController> audioController_;
        bool isStarted_ = false;
        double startTime_;
        double gain_;
    };

    std::unique_ptr<AnimationRunner> makeRunner(double startTime, const glm::vec3&,
                                                const glm::quat&) const override;
    std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) override;
    std::string description() const override { return located("PlayAudioFireAndForget"); }

private:
    std::shared_ptr<QFAudioGroup> audio_;
    double gain_;
    std::shared_ptr<host::Entity> entity_;
    std::optional<double> maxDuration_;
};

// Accompanies a sequence of transform rigs with a sound that is cut, with a 0.1 s linear fade,
// 0.1 s after the sequence ends (unless it ended by itself before).
class PlayAudioWhile final : public LocatedRig {
public:
    PlayAudioWhile(std::shared_ptr<QFAudioGroup> audio, double gain, Fade fadeIn, Fade fadeOut,
                   std::shared_ptr<host::Entity> entity, std::optional<double> maxDuration, RigBuilder rigs,
                   std::source_location loc = std::source_location::current());
    std::unique_ptr<AnimationRunner> makeRunner(double startTime, const glm::vec3& startTranslation,
                                                const glm::quat& startOrientation) const override;
    std::string description() const override;

private:
    PlayAudio audioRig_;
    InSequence sequenceRig_;
};

// The orchestration form of PlayAudioWhile, over a sequence of orchestration steps.
class MetaPlayAudioWhile final : public MetaAnimationRig {
public:
    MetaPlayAudioWhile(std::shared_ptr<QFAudioGroup> audio, double gain, Fade fadeIn, Fade fadeOut,
                       std::shared_ptr<host::Entity> entity, std::optional<double> maxDuration,
                       MetaRigBuilder rigs, std::source_location loc = std::source_location::current());
    std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) override;
    std::string description() const override;

private:
    PlayAudio audioRig_;
    MetaInSequence sequenceRig_;
};

} // namespace platform
