#pragma once

#include "platform/animation/AnimationRig.hpp"
#include "platform/animation/Easer.hpp"

namespace platform {

// The timed motions: each has a duration and an easing, and its runner reports the delta
// from the transform it was started at. Positions are in the entity's parent space.
class TimedRig : public LocatedRig {
public:
    TimedRig(SourceLocation where, double duration, Easer easing)
        : LocatedRig(where), duration_(duration), easing_(easing) {}
    double duration() const { return duration_; }
    const Easer& easing() const { return easing_; }

protected:
    double duration_;
    Easer easing_;
};

#define PLAYDEN_TIMED_RIG_MEMBERS(Name)                                                                      \
    std::unique_ptr<AnimationRunner> makeRunner(double startTime, const glm::vec3& startTranslation,         \
                                                const glm::quat& startOrientation) const override;           \
    std::string description() const override {                                                               \
        return located(#Name);                                                                               \
    }

// Moves to an absolute position.
class LinearTranslation final : public TimedRig {
public:
    LinearTranslation(double duration, glm::vec3 endPosition, Easer easing = {},
                      std::source_location loc = std::source_location::current())
        : TimedRig(SourceLocation::from(loc), duration, easing), endPosition_(endPosition) {}
    PLAYDEN_TIMED_RIG_MEMBERS(LinearTranslation)
private:
    glm::vec3 endPosition_;
};

// Moves by an offset.
class LinearRelativeTranslation final : public TimedRig {
public:
    LinearRelativeTranslation(double duration, glm::vec3 deltaPosition, Easer easing = {},
                              std::source_location loc = std::source_location::current())
        : TimedRig(SourceLocation::from(loc), duration, easing), deltaPosition_(deltaPosition) {}
    PLAYDEN_TIMED_RIG_MEMBERS(LinearRelativeTranslation)
private:
    glm::vec3 deltaPosition_;
};

// A quadratic Bezier arc from `startPosition` (jumped to at once) to `endPosition`.
class QuadraticTranslation final : public TimedRig {
public:
    QuadraticTranslation(double duration, glm::vec3 startPosition, glm::vec3 intermediatePosition1,
                         glm::vec3 endPosition, Easer easing = {},
                         std::source_location loc = std::source_location::current())
        : TimedRig(SourceLocation::from(loc), duration, easing), startPosition_(startPosition),
          intermediatePosition1_(intermediatePosition1), endPosition_(endPosition) {}
    PLAYDEN_TIMED_RIG_MEMBERS(QuadraticTranslation)
private:
    glm::vec3 startPosition_, intermediatePosition1_, endPosition_;
};

// A cubic Bezier arc from the entity's position through two control points to `endPosition`.
class CubicTranslation final : public TimedRig {
public:
    CubicTranslation(double duration, glm::vec3 intermediatePosition1, glm::vec3 intermediatePosition2,
                     glm::vec3 endPosition, Easer easing = {},
                     std::source_location loc = std::source_location::current())
        : TimedRig(SourceLocation::from(loc), duration, easing),
          intermediatePosition1_(intermediatePosition1), intermediatePosition2_(intermediatePosition2),
          endPosition_(endPosition) {}
    PLAYDEN_TIMED_RIG_MEMBERS(CubicTranslation)
private:
    glm::vec3 intermediatePosition1_, intermediatePosition2_, endPosition_;
};

// The same curve as CubicTranslation under its other name.
class CubicBezierTranslation final : public TimedRig {
public:
    CubicBezierTranslation(double duration, glm::vec3 intermediatePosition1, glm::vec3 intermediatePosition2,
                           glm::vec3 endPosition, Easer easing = {},
                           std::source_location loc = std::source_location::current())
        : TimedRig(SourceLocation::from(loc), duration, easing),
          intermediatePosition1_(intermediatePosition1), intermediatePosition2_(intermediatePosition2),
          endPosition_(endPosition) {}
    PLAYDEN_TIMED_RIG_MEMBERS(CubicBezierTranslation)
private:
    glm::vec3 intermediatePosition1_, intermediatePosition2_, endPosition_;
};

// Turns to an absolute orientation, by the shorter arc or, when asked, the longer one.
class LinearRotation final : public TimedRig {
public:
    LinearRotation(double duration, glm::quat endOrientation, Easer easing = {}, bool useShortestPath = true,
                   std::source_location loc = std::source_location::current())
        : TimedRig(SourceLocation::from(loc), duration, easing), endOrientation_(endOrientation),
          useShortestPath_(useShortestPath) {}
    PLAYDEN_TIMED_RIG_MEMBERS(LinearRotation)
private:
    glm::quat endOrientation_;
    bool useShortestPath_;
};

// Turns by an angle (radians) about an axis; pass a unit axis.
class LinearAxisRotation final : public TimedRig {
public:
    LinearAxisRotation(double duration, float angle, glm::vec3 axis, Easer easing = {},
                       std::source_location loc = std::source_location::current())
        : TimedRig(SourceLocation::from(loc), duration, easing), angle_(angle), axis_(axis) {}
    PLAYDEN_TIMED_RIG_MEMBERS(LinearAxisRotation)
private:
    float angle_;
    glm::vec3 axis_;
};

// Swings about a pivot (relative to the start position) by an angle, turning with it.
class OrbitTranslation final : public TimedRig {
public:
    OrbitTranslation(double duration, float angle, glm::vec3 axis, glm::vec3 pivot, Easer easing = {},
                     std::source_location loc = std::source_location::current())
        : TimedRig(SourceLocation::from(loc), duration, easing), angle_(angle), axis_(axis), pivot_(pivot) {}
    PLAYDEN_TIMED_RIG_MEMBERS(OrbitTranslation)
private:
    float angle_;
    glm::vec3 axis_, pivot_;
};

#undef PLAYDEN_TIMED_RIG_MEMBERS

} // namespace platform
