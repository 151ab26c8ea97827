#pragma once

#include "platform/animation/AnimationRig.hpp"

#include <functional>

namespace platform {

// Calls game code; it is its own runner, so its callback runs at most once in its life.
class MetaCall final : public MetaAnimationRig,
                       public MetaAnimationRunner,
                       public std::enable_shared_from_this<MetaCall> {
public:
    explicit MetaCall(std::function<void()> callback) : callback_(std::move(callback)) {}
    std::shared_ptr<MetaAnimationRunner> makeRunner(double) override { return shared_from_this(); }
    MetaAnimationResult run(double time) override;
    std::string description() const override { return "MetaCall"; }

private:
    std::function<void()> callback_;
};

// Waits and reports its nominal end, not the later frame time.
class MetaDelay final : public MetaAnimationRig {
public:
    explicit MetaDelay(double duration) : duration_(duration) {}
    std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) override;
    std::string description() const override {
        return "MetaDelay(duration: " + formatSeconds(duration_) + ")";
    }

private:
    double duration_;
};

class MetaInSequenceRunner;

// Plays steps one after the other; the builder runs when the runner is made.
class MetaInSequence final : public MetaAnimationRig {
public:
    explicit MetaInSequence(MetaRigBuilder rigs) : rigs_(std::move(rigs)) {}
    explicit MetaInSequence(MetaRigList rigs) : rigs_([list = std::move(rigs)] { return list; }) {}
    std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) override;
    std::shared_ptr<MetaInSequenceRunner> makeSequenceRunner();
    std::string description() const override;

private:
    MetaRigBuilder rigs_;
};

class MetaInSequenceRunner final : public MetaAnimationRunner {
public:
    explicit MetaInSequenceRunner(MetaRigList rigs) : pendingRigs_(std::move(rigs)) {}
    MetaAnimationResult run(double time) override;
    // Starts the next pending step at `time` and runs it there, chaining steps that end at once.
    MetaAnimationResult startNext(double time);
    std::string description() const override;

private:
    std::shared_ptr<MetaAnimationRunner> runner_;
    MetaRigList pendingRigs_;
    std::size_t next_ = 0;
};

// Plays steps together; finishes at the latest finish time seen in the call that ends it.
class MetaInParallel final : public MetaAnimationRig {
public:
    explicit MetaInParallel(MetaRigBuilder rigs) : rigs_(std::move(rigs)) {}
    explicit MetaInParallel(MetaRigList rigs) : rigs_([list = std::move(rigs)] { return list; }) {}
    std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) override;
    std::string description() const override;

private:
    MetaRigBuilder rigs_;
};

// Starts step i exactly i * delay after the step is first run.
class MetaInStaggeredSequence final : public MetaAnimationRig {
public:
    MetaInStaggeredSequence(MetaRigList rigs, double delay) : rigs_(std::move(rigs)), delay_(delay) {}
    std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) override;
    std::string description() const override;

private:
    MetaRigList rigs_;
    double delay_;
};

// Shorthands.
inline MetaRigPtr metaCall(std::function<void()> callback) {
    return std::make_shared<MetaCall>(std::move(callback));
}
inline MetaRigPtr metaDelay(double duration) {
    return std::make_shared<MetaDelay>(duration);
}
inline MetaRigPtr metaInSequence(MetaRigList rigs) {
    return std::make_shared<MetaInSequence>(std::move(rigs));
}
inline MetaRigPtr metaInParallel(MetaRigList rigs) {
    return std::make_shared<MetaInParallel>(std::move(rigs));
}

} // namespace platform
