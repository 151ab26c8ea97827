#pragma once

#include "platform/animation/MetaRigs.hpp"

#include <vector>

namespace platform {

// Queues groups of orchestration steps and plays the groups one after the other on the
// owner's clock. A group that ends at T is followed by the next group started at T, within
// the same update.
class MetaAnimator {
public:
    MetaAnimator() = default;

    // Evaluates the builder now and queues its steps as one group.
    void enqueue(const MetaRigBuilder& builder) { enqueue(builder()); }
    void enqueue(MetaRigList group);
    // Drops every pending group and the current runner; what they started goes on.
    void cancelAll();
    void update(double time);
    std::string description() const;

    bool isIdle() const { return !currentAnimation_ && pendingAnimations_.empty(); }
    // Most recently enqueued group first.
    const std::vector<MetaRigList>& pendingAnimations() const { return pendingAnimations_; }

private:
    std::vector<MetaRigList> pendingAnimations_;
    std::shared_ptr<MetaAnimationRunner> currentAnimation_;
};

} // namespace platform
