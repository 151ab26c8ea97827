#include "platform/animation/PlayAnimation.hpp"

namespace platform {

MetaAnimationResult PlayAnimation::Runner::runMeta(double t) {
    const double duration = animationResource_ ? animationResource_->duration() : 0.0;
    const double endTime = startTime_ + duration;
    if (isFinished_)
        return MetaAnimationResult::finishedAt(endTime);
    if (startTime_ <= t && t < endTime && !isStarted_) {
        animationController_ = entity_->playAnimation(animationResource_, 0.0, false);
        isStarted_ = true;
    }
    if (animationController_ && t > endTime) {
        animationController_->stop();
        animationController_->setTime(duration);
        isFinished_ = true;
        return MetaAnimationResult::finishedAt(endTime);
    }
    // First run at or after the end (a late start, or a clip of no length): nothing will ever
    // start the playback, so show the clip's end pose and finish at its end instead of waiting.
    if (!isStarted_ && t >= endTime) {
        isStarted_ = true;
        isFinished_ = true;
        if (animationResource_) {
            animationController_ = entity_->playAnimation(animationResource_, 0.0, false);
            animationController_->stop();
            animationController_->setTime(duration);
        }
        return MetaAnimationResult::finishedAt(endTime);
    }
    return MetaAnimationResult::running();
}

std::string PlayAnimation::Runner::description() const {
    return std::string("PlayAnimationRunner(at: ") + where_.file + ":" + std::to_string(where_.line) + ")";
}

std::unique_ptr<AnimationRunner> PlayAnimation::makeRunner(double startTime, const glm::vec3&,
                                                           const glm::quat&) const {
    return std::make_unique<TransformRunnerOf<Runner>>(
        std::make_shared<Runner>(where_, entity_, animationResource_, startTime));
}

std::shared_ptr<MetaAnimationRunner> PlayAnimation::makeRunner(double startTime) {
    return std::make_shared<MetaRunnerOf<Runner>>(
        std::make_shared<Runner>(where_, entity_, animationResource_, startTime));
}

} // namespace platform
