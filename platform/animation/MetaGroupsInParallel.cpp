/*
 * Drives a fixed set of animators that share one latch and finishes when the latch opens. Groups
 * are queued per index, sealGroups puts an opener behind them on each animator, and run updates
 * all animators before it reads the latch.
 */
#include "platform/animation/MetaGroupsInParallel.hpp"

#include "platform/foundation/FatalError.hpp"

namespace platform {

MetaGroupsInParallel::MetaGroupsInParallel(std::int64_t groupCount) {
    if (groupCount < 0)
        fatalError("a group set needs a non-negative number of groups");
    // With zero groups no animator would open the latch, so it gets a count of one, which run
    // supplies itself on its first call.
    latch_ = std::make_shared<AnimationLatch>(groupCount == 0 ? 1 : groupCount);
    for (std::int64_t i = 0; i < groupCount; ++i)
        animators_.push_back(std::make_shared<MetaAnimator>());
}

void MetaGroupsInParallel::sealGroups() {
    for (auto& animator : animators_)
        animator->enqueue(MetaRigList{std::make_shared<OpenLatch>(latch_)});
}

void MetaGroupsInParallel::enqueue(std::int64_t index, MetaRigList rigs) {
    animator(index)->enqueue(std::move(rigs));
}

const std::shared_ptr<MetaAnimator>& MetaGroupsInParallel::animator(std::int64_t index) const {
    if (index < 0 || index >= static_cast<std::int64_t>(animators_.size()))
        fatalError("group index out of range");
    return animators_[static_cast<std::size_t>(index)];
}

MetaAnimationResult MetaGroupsInParallel::run(double time) {
    if (animators_.empty() && !latch_->isOpen())
        latch_->open(time);
    for (auto& animator : animators_)
        animator->update(time);
    if (auto t = latch_->openTime())
        return MetaAnimationResult::finishedAt(*t);
    return MetaAnimationResult::running();
}

} // namespace platform
