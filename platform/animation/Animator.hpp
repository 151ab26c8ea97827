#pragma once

#include "platform/animation/AnimationRig.hpp"
#include "platform/animation/CompositeRigs.hpp"

#include <deque>
#include <functional>

namespace platform {

// Turns a child's delta back into an absolute transform: translation + start, rotation
// applied after the start orientation.
class DeltaToTransform final : public LocatedRig {
public:
    DeltaToTransform(RigPtr child, SourceLocation where) : LocatedRig(where), child_(std::move(child)) {}
    std::unique_ptr<AnimationRunner> makeRunner(double startTime, const glm::vec3& startTranslation,
                                                const glm::quat& startOrientation) const override;
    std::string description() const override;

private:
    RigPtr child_;
};

// Plays one entity's rigs one after the other. The owner calls update on every tick with
// its accumulated clock and the entity's current transform, and writes back what the
// setters receive. Each queued entry starts exactly at the finish time of the one before.
class Animator {
public:
    explicit Animator(std::source_location loc = std::source_location::current())
        : where_(SourceLocation::from(loc)) {}

    void add(const InSequence& sequence);
    // Calls the builder once, now, and queues its list as one sequence.
    void addSequence(const RigBuilder& builder);
    void addSequence(RigList rigs);
    void cancelAll();
    bool isIdle() const { return !currentAnimation_ && queuedAnimations_.empty(); }

    void update(
        double time, const glm::vec3& translation, const glm::quat& orientation,
        const std::function<void(const glm::vec3&)>& setTranslation,
        const std::function<void(const glm::quat&)>& setOrientation,
        const std::function<void()>& onRigFinished = [] {});

    std::string description() const;

private:
    SourceLocation where_;
    std::deque<DeltaToTransform> queuedAnimations_;
    std::unique_ptr<AnimationRunner> currentAnimation_;
    std::uint64_t cancelGeneration_ = 0;
};

} // namespace platform
