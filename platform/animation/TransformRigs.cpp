/*
 * Builds the runners that move or turn an entity over a fixed time. Each makeRunner captures the
 * start pose it needs, turns its target into a delta from that pose and pairs it with a Timing. On
 * each run the time becomes eased progress, the progress becomes a translation and rotation delta,
 * and Timing decides between running and finished. All rigs but LinearRotation share TimedRunner
 * and supply only a delta function; LinearRotation has its own runner because its last step is
 * computed differently.
 */
#include "platform/animation/TransformRigs.hpp"

#include "platform/animation/QuaternionMath.hpp"

#include <cmath>
#include <functional>

namespace platform {

namespace {

using quatmath::identity;

// Shared timing of every timed runner: clamped progress, eased, and the finish rule.
struct Timing {
    double startTime;
    double endTime;
    Easer easing;

    // With start 2 and end 4, a call at 3 eases 0.5, one at 1 eases 0 and one at 5 eases 1.
    double easedProgress(double t) const {
        const double d = endTime - startTime;
        // A duration of zero skips the division and counts as complete.
        double p = 1.0;
        if (d != 0.0) {
            p = (t - startTime) / d;
            if (p <= 0.0)
                p = 0.0;
            else if (p > 1.0)
                p = 1.0;
        }
        return easing.ease(p);
    }
    AnimationResult result(double t, const glm::vec3& translation, const glm::quat& rotation) const {
        // The end itself counts as finished, and the planned end is reported instead of t: a late
        // call at 4.02 for an end of 4 still reports 4.
        if (endTime <= t)
            return AnimationResult::finished(translation, rotation, endTime);
        return AnimationResult::running(translation, rotation);
    }
};

// A runner whose delta is a function of the eased progress.
class TimedRunner final : public AnimationRunner {
public:
    using Delta = std::function<std::pair<glm::vec3, glm::quat>(float e)>;
    TimedRunner(std::string name, SourceLocation where, Timing timing, Delta delta)
        : name_(std::move(name)), where_(where), timing_(timing), delta_(std::move(delta)) {}

    // Keeps no state between calls, so the result depends only on t and late or skipped calls
    // don't add up to an error.
    AnimationResult run(double t) override {
        const auto e = static_cast<float>(timing_.easedProgress(t));
        auto [translation, rotation] = delta_(e);
        return timing_.result(t, translation, rotation);
    }
    std::string description() const override {
        return name_ + "Runner(at: " + where_.file + ":" + std::to_string(where_.line) + ")";
    }

private:
    std::string name_;
    SourceLocation where_;
    Timing timing_;
    Delta delta_;
};

std::unique_ptr<AnimationRunner> makeTimed(const char* name, SourceLocation where, double s, double duration,
                                           const Easer& easing, TimedRunner::Delta delta) {
    // The end time is fixed here as start plus duration; both are in the clock later passed to
    // run.
    return std::make_unique<TimedRunner>(name, where, Timing{s, s + duration, easing}, std::move(delta));
}

// Cubic Bezier from zero through p1, p2 to p3.
glm::vec3 cubic(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float e) {
    // The start point's term is left out because that point is zero. At e = 0.5 the weights are
    // 0.375, 0.375 and 0.125.
    const float u = 1.0f - e;
    return 3.0f * e * u * u * p1 + 3.0f * e * e * u * p2 + e * e * e * p3;
}

} // namespace

std::unique_ptr<AnimationRunner> LinearTranslation::makeRunner(double s, const glm::vec3& T,
                                                               const glm::quat&) const {
    // Copied into locals so the lambda holds values and doesn't refer back to the rig, which the
    // runner may outlive.
    const glm::vec3 S = T, E = endPosition_;
    return makeTimed("LinearTranslation", where_, s, duration_, easing_, [S, E](float e) {
        // fma rounds once per component. The point is computed in absolute terms and S is then
        // taken off to give the delta: from 2 to 6 at e = 0.25 it is 3, so the delta is 1.
        glm::vec3 p(std::fma(E.x - S.x, e, S.x), std::fma(E.y - S.y, e, S.y), std::fma(E.z - S.z, e, S.z));
        return std::make_pair(p - S, identity());
    });
}

std::unique_ptr<AnimationRunner> LinearRelativeTranslation::makeRunner(double s, const glm::vec3&,
                                                                       const glm::quat&) const {
    // The start position is ignored, as the rig's value already is a delta.
    const glm::vec3 d = deltaPosition_;
    return makeTimed("LinearRelativeTranslation", where_, s, duration_, easing_,
                     [d](float e) { return std::make_pair(d * e, identity()); });
}

std::unique_ptr<AnimationRunner> QuadraticTranslation::makeRunner(double s, const glm::vec3& T,
                                                                  const glm::quat&) const {
    // The curve begins at startPosition_, not at the entity's position, so the delta at e = 0 is
    // startPosition_ - T and is zero only if the two agree.
    const glm::vec3 p0 = startPosition_ - T, p1 = intermediatePosition1_ - T, p2 = endPosition_ - T;
    return makeTimed("QuadraticTranslation", where_, s, duration_, easing_, [p0, p1, p2](float e) {
        const float u = 1.0f - e;
        return std::make_pair(u * u * p0 + 2.0f * u * e * p1 + e * e * p2, identity());
    });
}

std::unique_ptr<AnimationRunner> CubicTranslation::makeRunner(double s, const glm::vec3& T,
                                                              const glm::quat&) const {
    // Has no start point of its own: the curve begins where the entity is, and the other points
    // are made relative to that.
    const glm::vec3 p1 = intermediatePosition1_ - T, p2 = intermediatePosition2_ - T, p3 = endPosition_ - T;
    return makeTimed("CubicTranslation", where_, s, duration_, easing_,
                     [p1, p2, p3](float e) { return std::make_pair(cubic(p1, p2, p3, e), identity()); });
}

std::unique_ptr<AnimationRunner> CubicBezierTranslation::makeRunner(double s, const glm::vec3& T,
                                                                    const glm::quat&) const {
    // The same curve as CubicTranslation; only the runner's name differs.
    const glm::vec3 p1 = intermediatePosition1_ - T, p2 = intermediatePosition2_ - T, p3 = endPosition_ - T;
    return makeTimed("CubicBezierTranslation", where_, s, duration_, easing_,
                     [p1, p2, p3](float e) { return std::make_pair(cubic(p1, p2, p3, e), identity()); });
}

namespace {

class LinearRotationRunner final : public AnimationRunner {
public:
    LinearRotationRunner(SourceLocation where, Timing timing, glm::quat start, glm::quat end, bool shortest)
        : where_(where), timing_(timing), start_(start), end_(end), shortest_(shortest) {}

    AnimationResult run(double t) override {
        // At the end the delta is taken straight from the end orientation, without easing or
        // slerp, so the result has no interpolation error and doesn't depend on what the easing
        // returns at 1.
        if (timing_.endTime <= t)
            return AnimationResult::finished(
                glm::vec3(0.0f), quatmath::product(end_, quatmath::inverse(start_)), timing_.endTime);
        const float e = static_cast<float>(timing_.easedProgress(t));
        // q and -q are the same rotation, but slerp takes a different way round to each. The sign
        // of the dot product tells which one is nearer to the start.
        const float dot = start_.x * end_.x + start_.y * end_.y + start_.z * end_.z + start_.w * end_.w;
        const glm::quat negated = quatmath::fromVec4(-quatmath::asVec4(end_));
        // Shortest with a dot of -0.3 picks the negated end, and so does the long way with a dot
        // of 0.8; in the other two cases end_ is used as it is.
        const glm::quat target = shortest_ == (dot >= 0.0f) ? end_ : negated;
        // Multiplying by the inverse start on the right gives a delta that, applied after the
        // start orientation, yields the interpolated one.
        return AnimationResult::running(glm::vec3(0.0f), quatmath::product(quatmath::slerp(start_, target, e),
                                                                           quatmath::inverse(start_)));
    }
    std::string description() const override {
        return std::string("LinearRotationRunner(at: ") + where_.file + ":" + std::to_string(where_.line) +
               ")";
    }

private:
    SourceLocation where_;
    Timing timing_;
    glm::quat start_, end_;
    bool shortest_;
};

} // namespace

std::unique_ptr<AnimationRunner> LinearRotation::makeRunner(double s, const glm::vec3&,
                                                            const glm::quat& Q) const {
    // Q, the orientation at the start, is kept because every delta is measured from it.
    return std::make_unique<LinearRotationRunner>(where_, Timing{s, s + duration_, easing_}, Q,
                                                  endOrientation_, useShortestPath_);
}

std::unique_ptr<AnimationRunner> LinearAxisRotation::makeRunner(double s, const glm::vec3&,
                                                                const glm::quat&) const {
    const float angle = angle_;
    const glm::vec3 axis = axis_;
    return makeTimed("LinearAxisRotation", where_, s, duration_, easing_, [angle, axis](float e) {
        // The angle is scaled, not the quaternion interpolated, so turns beyond a full circle are
        // kept: 4π at e = 0.5 has gone round once. The angle is in radians.
        return std::make_pair(glm::vec3(0.0f), quatmath::aboutAxis(angle * e, axis));
    });
}

std::unique_ptr<AnimationRunner> OrbitTranslation::makeRunner(double s, const glm::vec3&,
                                                              const glm::quat&) const {
    const float angle = angle_;
    const glm::vec3 axis = axis_;
    // The vector from the pivot to the start position, which is zero in delta terms; pivot_ is
    // therefore relative to where the entity starts.
    const glm::vec3 arm = glm::vec3(0.0f) - pivot_;
    return makeTimed("OrbitTranslation", where_, s, duration_, easing_, [angle, axis, arm](float e) {
        const glm::quat q = quatmath::aboutAxis(angle * e, axis);
        glm::quat armQ;
        armQ.x = arm.x;
        armQ.y = arm.y;
        armQ.z = arm.z;
        // A zero real part makes the arm a pure quaternion, the form needed to rotate a vector by
        // q · v · conjugate(q).
        armQ.w = 0.0f;
        // The conjugate equals the inverse only for a unit quaternion, so axis_ has to have length
        // 1 for the arm to keep its length.
        glm::quat conjugate;
        conjugate.x = -q.x;
        conjugate.y = -q.y;
        conjugate.z = -q.z;
        conjugate.w = q.w;
        const glm::quat v = quatmath::product(quatmath::product(q, armQ), conjugate);
        // Taking the arm off again gives the movement from the start. With the pivot at (1, 0, 0)
        // the arm is (-1, 0, 0); half a turn about y brings it to (1, 0, 0), a delta of (2, 0, 0).
        // Returning q as well turns the entity along with its orbit.
        return std::make_pair(glm::vec3(v.x, v.y, v.z) - arm, q);
    });
}

} // namespace platform
