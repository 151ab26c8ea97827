/*
 * Bridges orchestration steps to transform animators: a step queues its rigs on an Animator with a
 * latch opener behind them, and its runner finishes once that latch is open. WithAnimator queues
 * on a shared animator and only watches the latch, since the animator's owner drives it.
 * WithEntity creates its own animator, which its runner updates, writing the results into the
 * entity. Both report the latch's open time rather than the time of the current call.
 */
#include "platform/animation/EntitySteps.hpp"

#include "platform/foundation/Logging.hpp"
#include "platform/foundation/TextHelpers.hpp"

#include <cmath>

namespace platform {

namespace {

std::string rigsText(const RigList& rigs) {
    std::string joined;
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        if (i > 0)
            joined += "\n";
        joined += rigs[i]->description();
    }
    return indented(3, joined);
}

// Queues the rigs followed by the opening of a fresh completion latch.
std::shared_ptr<AnimationLatch> queueWithLatch(Animator& animator, RigList rigs) {
    // One latch per call, so a runner waits for its own batch and not for others queued on the
    // same animator.
    auto latch = std::make_shared<AnimationLatch>();
    // Must come last: the latch may open only after the rigs before it have played. The list is a
    // by-value copy, so the step's own rigs do not gain the opener.
    rigs.push_back(std::make_shared<OpenLatch>(latch));
    animator.addSequence(std::move(rigs));
    return latch;
}

class WithAnimatorRunner final : public MetaAnimationRunner {
public:
    WithAnimatorRunner(std::shared_ptr<AnimationLatch> latch, std::shared_ptr<Animator> animator)
        : completionLatch_(std::move(latch)), animator_(std::move(animator)) {}
    // Ignores the time it is given, because the latch opens on the clock of the animator's owner.
    MetaAnimationResult run(double) override {
        auto t = completionLatch_->openTime();
        return t ? MetaAnimationResult::finishedAt(*t) : MetaAnimationResult::running();
    }
    std::string description() const override {
        return "WithAnimatorRunner {\n" + indented(3, animator_->description()) + "\n}";
    }

private:
    std::shared_ptr<AnimationLatch> completionLatch_;
    std::shared_ptr<Animator> animator_;
};

class WithEntityRunner final : public MetaAnimationRunner {
public:
    WithEntityRunner(std::unique_ptr<Animator> animator, std::shared_ptr<EntityLike> entity,
                     std::shared_ptr<AnimationLatch> latch)
        : animator_(std::move(animator)), entity_(std::move(entity)), completionLatch_(std::move(latch)) {}

    MetaAnimationResult run(double time) override {
        EntityLike& entity = *entity_;
        animator_->update(
            time, entity.position(), entity.orientation(),
            [&entity](const glm::vec3& p) {
                if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z))
                    logMessage("updated animated position of " + entity.name() + " is NaN",
                               LogCategory::spam);
                entity.setPosition(p);
            },
            [&entity](const glm::quat& q) {
                if (std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w))
                    logMessage("updated animated orientation of " + entity.name() + " is NaN",
                               LogCategory::spam);
                entity.setOrientation(q);
            },
            [] {});
        // Checked after the update, so a sequence that ends in this call is reported now instead
        // of one frame later.
        auto t = completionLatch_->openTime();
        return t ? MetaAnimationResult::finishedAt(*t) : MetaAnimationResult::running();
    }
    std::string description() const override {
        return "WithEntityRunner {\n" + indented(3, animator_->description()) + "\n}";
    }

private:
    std::unique_ptr<Animator> animator_;
    std::shared_ptr<EntityLike> entity_;
    std::shared_ptr<AnimationLatch> completionLatch_;
};

} // namespace

std::shared_ptr<MetaAnimationRunner> WithAnimator::makeRunner(double) {
    // Queuing happens here, not when the step is built. The rigs are copied, so a second runner
    // would queue them again behind a new latch.
    auto latch = queueWithLatch(*animator_, rigs_);
    return std::make_shared<WithAnimatorRunner>(std::move(latch), animator_);
}

std::string WithAnimator::description() const {
    return "WithAnimator {\n" + rigsText(rigs_) + "\n}";
}

std::shared_ptr<MetaAnimationRunner> WithEntity::makeRunner(double) {
    auto animator = std::make_unique<Animator>();
    auto latch = queueWithLatch(*animator, rigs_);
    return std::make_shared<WithEntityRunner>(std::move(animator), entity_, std::move(latch));
}

std::string WithEntity::description() const {
    return "WithEntity {\n" + rigsText(rigs_) + "\n}";
}

} // namespace platform
