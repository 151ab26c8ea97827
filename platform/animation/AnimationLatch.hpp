#pragma once

#include "platform/animation/AnimationRig.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

// A one-shot meeting point of timelines: open after `openAtCount` openings, remembering the
// time passed to the opening that completed the count.
class AnimationLatch {
public:
    AnimationLatch() : AnimationLatch(1) {}
    explicit AnimationLatch(std::int64_t openAtCount);

    // One opening; more openings than the count is a broken invariant.
    void open(double atTime);
    bool isOpen() const { return openTime_.has_value(); }
    std::optional<double> openTime() const { return openTime_; }
    std::int64_t count() const { return count_; }
    std::int64_t openAtCount() const { return openAtCount_; }
    const std::string& id() const { return id_; }
    std::string description() const;

private:
    std::string id_;
    std::optional<double> openTime_;
    std::int64_t openAtCount_;
    std::int64_t count_ = 0;
};

// The running state of OpenLatch: it opens the latch on its first run.
struct OpenLatchCore {
    std::shared_ptr<AnimationLatch> latch;
    std::optional<double> openTime;
    MetaAnimationResult runMeta(double time);
    AnimationResult runTransform(double time) { return asTransformResult(runMeta(time)); }
    std::string description() const { return "OpenLatchRunner{ " + latch->description() + " }"; }
};

// The running state of WaitForLatch: running until the latch is open.
struct WaitForLatchCore {
    SourceLocation where;
    std::shared_ptr<AnimationLatch> latch;
    MetaAnimationResult runMeta(double) {
        auto t = latch->openTime();
        return t ? MetaAnimationResult::finishedAt(*t) : MetaAnimationResult::running();
    }
    AnimationResult runTransform(double time) { return asTransformResult(runMeta(time)); }
    std::string description() const;
};

// A step over one latch that works in both kinds of timeline and moves nothing; each start runs
// a fresh Core (both forms of runner share it) made by the step.
template <class Core> class LatchStep : public LocatedRig, public MetaAnimationRig {
public:
    std::unique_ptr<AnimationRunner> makeRunner(double, const glm::vec3&, const glm::quat&) const override {
        return std::make_unique<TransformRunnerOf<Core>>(std::make_shared<Core>(makeCore()));
    }
    std::shared_ptr<MetaAnimationRunner> makeRunner(double) override {
        return std::make_shared<MetaRunnerOf<Core>>(std::make_shared<Core>(makeCore()));
    }

protected:
    LatchStep(std::shared_ptr<AnimationLatch> latch, std::source_location loc)
        : LocatedRig(SourceLocation::from(loc)), latch_(std::move(latch)) {}
    virtual Core makeCore() const = 0;

    std::shared_ptr<AnimationLatch> latch_;
};

// Opens its latch once, when first run.
class OpenLatch final : public LatchStep<OpenLatchCore> {
public:
    explicit OpenLatch(std::shared_ptr<AnimationLatch> latch,
                       std::source_location loc = std::source_location::current())
        : LatchStep(std::move(latch), loc) {}
    std::string description() const override { return "OpenLatch{" + latch_->description() + "}"; }

private:
    OpenLatchCore makeCore() const override { return {latch_, std::nullopt}; }
};

// Holds its timeline until the latch is open, then finishes at the latch's open time.
class WaitForLatch final : public LatchStep<WaitForLatchCore> {
public:
    explicit WaitForLatch(std::shared_ptr<AnimationLatch> latch,
                          std::source_location loc = std::source_location::current())
        : LatchStep(std::move(latch), loc) {}
    std::string description() const override;

private:
    WaitForLatchCore makeCore() const override { return {where_, latch_}; }
};

} // namespace platform
