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

// Opens its latch once, when first run; works in both kinds of timeline and moves nothing.
class OpenLatch final : public AnimationRig, public MetaAnimationRig {
public:
    explicit OpenLatch(std::shared_ptr<AnimationLatch> latch,
                       std::source_location loc = std::source_location::current())
        : where_(SourceLocation::from(loc)), latch_(std::move(latch)) {}
    std::unique_ptr<AnimationRunner> makeRunner(double, const glm::vec3&, const glm::quat&) const override;
    std::shared_ptr<MetaAnimationRunner> makeRunner(double) override;
    const char* file() const override { return where_.file; }
    std::uint32_t line() const override { return where_.line; }
    std::string description() const override { return "OpenLatch{" + latch_->description() + "}"; }

    // Shared by both forms of the runner.
    struct Core {
        std::shared_ptr<AnimationLatch> latch;
        std::optional<double> openTime;
        MetaAnimationResult runMeta(double time);
        AnimationResult runTransform(double time) { return asTransformResult(runMeta(time)); }
        std::string description() const { return "OpenLatchRunner{ " + latch->description() + " }"; }
    };

private:
    SourceLocation where_;
    std::shared_ptr<AnimationLatch> latch_;
};

// Holds its timeline until the latch is open, then finishes at the latch's open time.
class WaitForLatch final : public AnimationRig, public MetaAnimationRig {
public:
    explicit WaitForLatch(std::shared_ptr<AnimationLatch> latch,
                          std::source_location loc = std::source_location::current())
        : where_(SourceLocation::from(loc)), latch_(std::move(latch)) {}
    std::unique_ptr<AnimationRunner> makeRunner(double, const glm::vec3&, const glm::quat&) const override;
    std::shared_ptr<MetaAnimationRunner> makeRunner(double) override;
    const char* file() const override { return where_.file; }
    std::uint32_t line() const override { return where_.line; }
    std::string description() const override;

    struct Core {
        SourceLocation where;
        std::shared_ptr<AnimationLatch> latch;
        MetaAnimationResult runMeta(double) {
            auto t = latch->openTime();
            return t ? MetaAnimationResult::finishedAt(*t) : MetaAnimationResult::running();
        }
        AnimationResult runTransform(double time) { return asTransformResult(runMeta(time)); }
        std::string description() const;
    };

private:
    SourceLocation where_;
    std::shared_ptr<AnimationLatch> latch_;
};

} // namespace platform
