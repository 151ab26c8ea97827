#pragma once

#include "platform/animation/AnimationRig.hpp"

#include <functional>

namespace platform {

// Runs game code at its moment in a sequence, once per runner; finishes at once.
class Call final : public LocatedRig {
public:
    explicit Call(std::function<void()> callback, std::source_location loc = std::source_location::current())
        : LocatedRig(SourceLocation::from(loc)), callback_(std::move(callback)) {}
    std::unique_ptr<AnimationRunner> makeRunner(double, const glm::vec3&, const glm::quat&) const override;
    std::string description() const override;

private:
    std::function<void()> callback_;
};

// Waits; finishes at the time of the first run that sees its end passed.
class Delay final : public LocatedRig {
public:
    explicit Delay(double duration, std::source_location loc = std::source_location::current())
        : LocatedRig(SourceLocation::from(loc)), duration_(duration) {}
    std::unique_ptr<AnimationRunner> makeRunner(double startTime, const glm::vec3&,
                                                const glm::quat&) const override;
    std::string description() const override;

private:
    double duration_;
};

// Plays rigs together on the same entity; their deltas add up (rotations in list order).
class InParallel final : public LocatedRig {
public:
    explicit InParallel(RigBuilder rigs, std::source_location loc = std::source_location::current())
        : LocatedRig(SourceLocation::from(loc)), rigs_(std::move(rigs)) {}
    explicit InParallel(RigList rigs, std::source_location loc = std::source_location::current());
    InParallel(RigBuilder rigs, SourceLocation where) : LocatedRig(where), rigs_(std::move(rigs)) {}
    std::unique_ptr<AnimationRunner> makeRunner(double startTime, const glm::vec3& startTranslation,
                                                const glm::quat& startOrientation) const override;
    std::string description() const override;

private:
    RigBuilder rigs_;
};

// Plays rigs one after the other; each starts at the finish time of the one before and
// from the transform at which it ended.
class InSequence final : public LocatedRig {
public:
    explicit InSequence(RigBuilder rigs, std::source_location loc = std::source_location::current())
        : LocatedRig(SourceLocation::from(loc)), rigs_(std::move(rigs)) {}
    explicit InSequence(RigList rigs, std::source_location loc = std::source_location::current());
    InSequence(RigBuilder rigs, SourceLocation where) : LocatedRig(where), rigs_(std::move(rigs)) {}
    InSequence(RigList rigs, SourceLocation where);
    std::unique_ptr<AnimationRunner> makeRunner(double startTime, const glm::vec3& startTranslation,
                                                const glm::quat& startOrientation) const override;
    std::string description() const override;

private:
    RigBuilder rigs_;
};

// Shorthands that make shared rig values.
inline RigPtr call(std::function<void()> callback,
                   std::source_location loc = std::source_location::current()) {
    return std::make_shared<Call>(std::move(callback), loc);
}
inline RigPtr delay(double duration, std::source_location loc = std::source_location::current()) {
    return std::make_shared<Delay>(duration, loc);
}
inline RigPtr inParallel(RigList rigs, std::source_location loc = std::source_location::current()) {
    return std::make_shared<InParallel>(std::move(rigs), loc);
}
inline RigPtr inSequence(RigList rigs, std::source_location loc = std::source_location::current()) {
    return std::make_shared<InSequence>(std::move(rigs), loc);
}

// Each description passed through indentation by three spaces, joined by line feeds.
std::string indentEach(const std::vector<std::string>& descriptions);

} // namespace platform
