#pragma once

#include "platform/animation/AnimationLatch.hpp"
#include "platform/animation/MetaAnimator.hpp"

namespace platform {

// n independent timelines that end together: each animator gets groups over time, and the
// step finishes when every animator has played what was queued before sealGroups.
class MetaGroupsInParallel final : public MetaAnimationRig,
                                   public MetaAnimationRunner,
                                   public std::enable_shared_from_this<MetaGroupsInParallel> {
public:
    explicit MetaGroupsInParallel(std::int64_t groupCount);

    std::shared_ptr<MetaAnimationRunner> makeRunner(double) override { return shared_from_this(); }
    // Queues on every animator a group that opens the shared latch. Call once.
    void sealGroups();
    void enqueue(std::int64_t index, const MetaRigBuilder& builder) { enqueue(index, builder()); }
    void enqueue(std::int64_t index, MetaRigList rigs);
    const std::shared_ptr<MetaAnimator>& animator(std::int64_t index) const;
    AnimationResult runAsTransformStep(double time) { return asTransformResult(run(time)); }
    MetaAnimationResult run(double time) override;
    std::string description() const override { return "MetaGroupsInParallel"; }

private:
    std::shared_ptr<AnimationLatch> latch_;
    std::vector<std::shared_ptr<MetaAnimator>> animators_;
};

} // namespace platform
