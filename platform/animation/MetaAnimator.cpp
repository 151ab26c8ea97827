#include "platform/animation/MetaAnimator.hpp"

#include "platform/foundation/TextHelpers.hpp"

namespace platform {

void MetaAnimator::enqueue(MetaRigList group) {
    pendingAnimations_.insert(pendingAnimations_.begin(), std::move(group));
}

void MetaAnimator::cancelAll() {
    pendingAnimations_.clear();
    currentAnimation_.reset();
}

void MetaAnimator::update(double time) {
    while (true) {
        if (!currentAnimation_ && !pendingAnimations_.empty()) {
            MetaRigList group = std::move(pendingAnimations_.back());
            pendingAnimations_.pop_back();
            currentAnimation_ = std::make_shared<MetaInSequenceRunner>(std::move(group));
        }
        if (!currentAnimation_)
            return;
        // Held locally while it runs: a callback inside it may cancel this animator, and a
        // group it enqueues after the cancel starts at the finish time like any other.
        auto runner = currentAnimation_;
        MetaAnimationResult r = runner->run(time);
        if (!r.finished)
            return;
        currentAnimation_.reset();
        time = r.atTime;
    }
}

std::string MetaAnimator::description() const {
    std::string pending;
    bool first = true;
    for (const auto& group : pendingAnimations_) {
        for (const auto& rig : group) {
            if (!first)
                pending += "\n";
            first = false;
            pending += indented(4, rig->description());
        }
    }
    return "MetaAnimator {\n   current:\n" +
           indented(4, currentAnimation_ ? currentAnimation_->description() : "nil") + "\n   pending:\n" +
           pending + "\n}";
}

} // namespace platform
