/*
 * Holds an entity and a clip and turns them into runners that start the clip, watch the clock and
 * report its end. Both makeRunner overloads build the same Runner and differ only in the wrapper
 * around it, so the timing rules live in one place, runMeta. A Runner changes state only inside
 * runMeta, so it has to be called repeatedly with the current time.
 */
#pragma once

#include "platform/animation/AnimationRig.hpp"
#include "platform/animation/Fade.hpp"

#include "host/scene/AnimationPlaybackController.hpp"
#include "host/scene/AnimationResource.hpp"
#include "host/scene/Entity.hpp"

#include <memory>

namespace platform {

// Plays an authored animation on an entity and finishes at the clip's end. Works as an
// orchestration step and as a transform step (moving nothing itself).
class PlayAnimation final : public LocatedRig, public MetaAnimationRig {
public:
    // Declared for callers; no field of the step uses it.
    using Fade = platform::Fade;

    PlayAnimation(std::shared_ptr<const host::AnimationResource> animationResource,
                  std::shared_ptr<host::Entity> entity,
                  std::source_location loc = std::source_location::current())
        : LocatedRig(SourceLocation::from(loc)), entity_(std::move(entity)),
          animationResource_(std::move(animationResource)) {}

    class Runner {
    public:
        // startTime is on the same clock as the time later given to the run methods, since the two
        // are compared directly.
        Runner(SourceLocation where, std::shared_ptr<host::Entity> entity,
               std::shared_ptr<const host::AnimationResource> resource, double startTime)
            : where_(where), entity_(std::move(entity)), animationResource_(std::move(resource)),
              startTime_(startTime) {}
        // With startTime 10 and a 2 s clip, a call at 10.5 starts playback, one at exactly 12
        // still reports running, and one at 12.1 stops the clip, poses it at 2 s and reports the
        // finish at 12. A null resource counts as a clip of length 0.
        MetaAnimationResult runMeta(double time);
        AnimationResult runTransform(double time) { return asTransformResult(runMeta(time)); }
        std::string description() const;
        bool isStarted() const { return isStarted_; }
        // Null until runMeta has started the clip, and for good when there is no resource.
        const std::shared_ptr<host::AnimationPlaybackController>& animationController() const {
            return animationController_;
        }

    private:
        SourceLocation where_;
        std::shared_ptr<host::Entity> entity_;
        std::shared_ptr<const host::AnimationResource> animationResource_;
        std::shared_ptr<host::AnimationPlaybackController> animationController_;
        // Keeps later calls from starting the clip a second time.
        bool isStarted_ = false;
        // Once set, runMeta returns the same end time and no longer touches the entity.
        bool isFinished_ = false;
        double startTime_;
    };

    std::unique_ptr<AnimationRunner> makeRunner(double startTime, const glm::vec3&,
                                                const glm::quat&) const override;
    std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) override;
    std::string description() const override { return located("PlayAnimation"); }

private:
    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<const host::AnimationResource> animationResource_;
};

} // namespace platform
