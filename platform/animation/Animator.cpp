/*
 * Plays queued sequences one at a time and hands absolute transforms to the caller's setters.
 * Child runners report deltas from their start, and a wrapper adds the start transform back. Each
 * update runs the current entry or starts the next one until an entry is still running or the
 * queue is empty, passing the end transform and finish time of one entry on as the start of the
 * next.
 */
#include "platform/animation/Animator.hpp"

#include "platform/animation/QuaternionMath.hpp"
#include "platform/foundation/TextHelpers.hpp"

namespace platform {

namespace {

// Keeps the start transform fixed for the whole motion, so every result is computed from the start
// and errors do not build up from tick to tick.
class DeltaToTransformRunner final : public AnimationRunner {
public:
    DeltaToTransformRunner(SourceLocation where, std::unique_ptr<AnimationRunner> child, const glm::vec3& t,
                           const glm::quat& q)
        : where_(where), child_(std::move(child)), startPosition_(t), startOrientation_(q) {}

    AnimationResult run(double time) override {
        AnimationResult r = child_->run(time);
        const glm::vec3 translation = r.translation() + startPosition_;
        const glm::quat orientation = quatmath::product(r.orientation(), startOrientation_);
        if (r.isFinished())
            return AnimationResult::finished(translation, orientation, r.atTime());
        return AnimationResult::running(translation, orientation);
    }

    std::string description() const override {
        return std::string("DeltaToTransformRunner(at: ") + where_.file + ":" + std::to_string(where_.line) +
               "){\n" + indented(3, child_->description()) + "\n}";
    }

private:
    SourceLocation where_;
    std::unique_ptr<AnimationRunner> child_;
    glm::vec3 startPosition_;
    glm::quat startOrientation_;
};

} // namespace

std::unique_ptr<AnimationRunner> DeltaToTransform::makeRunner(double startTime, const glm::vec3& t,
                                                              const glm::quat& q) const {
    // The child and the wrapper must get the same start transform, as the child's deltas are
    // relative to it.
    return std::make_unique<DeltaToTransformRunner>(where_, child_->makeRunner(startTime, t, q), t, q);
}

std::string DeltaToTransform::description() const {
    return located("DeltaToTransform") + "{\n" + indented(3, child_->description()) + "\n}";
}

void Animator::add(const InSequence& sequence) {
    queuedAnimations_.emplace_back(std::make_shared<InSequence>(sequence), where_);
}

void Animator::addSequence(const RigBuilder& builder) {
    addSequence(builder());
}

void Animator::addSequence(RigList rigs) {
    add(InSequence(std::move(rigs), where_));
}

void Animator::cancelAll() {
    queuedAnimations_.clear();
    currentAnimation_.reset();
    // Resetting the pointer cannot reach a runner that update holds at this moment; the changed
    // number tells update not to put it back.
    ++cancelGeneration_;
}

void Animator::update(double time, const glm::vec3& translation, const glm::quat& orientation,
                      const std::function<void(const glm::vec3&)>& setTranslation,
                      const std::function<void(const glm::quat&)>& setOrientation,
                      const std::function<void()>& onRigFinished) {
    // Written as a loop; every pass starts an entry or finishes one, as a recursion would.
    glm::vec3 t = translation;
    glm::quat q = orientation;
    while (true) {
        if (currentAnimation_) {
            // Held locally while it runs: a callback inside it may cancel this animator. Its
            // result is still written, as a cancel between updates keeps the last written one,
            // and entries queued after the cancel start at its finish time.
            std::unique_ptr<AnimationRunner> runner = std::move(currentAnimation_);
            const std::uint64_t generation = cancelGeneration_;
            AnimationResult r = runner->run(time);
            if (!r.isFinished()) {
                // Equal numbers mean nobody cancelled during the run. Otherwise the runner is
                // dropped at the return, after its last transform has been written.
                if (generation == cancelGeneration_)
                    currentAnimation_ = std::move(runner);
                setTranslation(r.translation());
                setOrientation(r.orientation());
                return;
            }
            runner.reset();
            t = r.translation();
            q = r.orientation();
            // The rest of this update works at the finish time. If it was called with 1.25 and the
            // entry ended at 1.0, the next entry starts at 1.0 and is first run at 1.0; a later
            // update brings it up to the clock.
            time = r.atTime();
            setTranslation(t);
            setOrientation(q);
            // Runs after both setters and with no current entry, so the callback may add or cancel
            // entries and the next pass sees the changed queue.
            onRigFinished();
            continue;
        }
        if (queuedAnimations_.empty())
            return;
        DeltaToTransform entry = std::move(queuedAnimations_.front());
        queuedAnimations_.pop_front();
        currentAnimation_ = entry.makeRunner(time, t, q);
    }
}

std::string Animator::description() const {
    std::string queued;
    for (std::size_t i = 0; i < queuedAnimations_.size(); ++i) {
        if (i > 0)
            queued += "\n";
        queued += queuedAnimations_[i].description();
    }
    return "Animator {\ncurrent:\n" +
           indented(3, currentAnimation_ ? currentAnimation_->description() : "nil") + "\nqueued:\n" +
           indented(3, queued) + "\n}";
}

} // namespace platform
