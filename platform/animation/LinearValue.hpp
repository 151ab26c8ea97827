#pragma once

#include "platform/animation/AnimationRig.hpp"
#include "platform/animation/Easer.hpp"

#include <concepts>
#include <functional>

namespace platform {

// A floating-point value type that can be made from a double.
template <class V>
concept AssignableFromDouble = std::floating_point<V>;

// Moves one number from `from` to `to` along an easing curve, handing every value to a
// callback. Works as an orchestration step and as a transform step (moving nothing).
template <AssignableFromDouble V> class LinearValue final : public LocatedRig, public MetaAnimationRig {
public:
    LinearValue(double duration, V from, V to, Easer easing, std::function<void(V)> callback,
                std::source_location loc = std::source_location::current())
        : LocatedRig(SourceLocation::from(loc)), duration_(duration), from_(from), to_(to), easing_(easing),
          callback_(std::move(callback)) {}
    // From a closed range: its lower bound is `from`, its upper bound `to`.
    LinearValue(double duration, std::pair<V, V> range, Easer easing, std::function<void(V)> callback,
                std::source_location loc = std::source_location::current())
        : LinearValue(duration, range.first, range.second, easing, std::move(callback), loc) {}

    struct Core {
        SourceLocation where;
        double startTime, endTime;
        V from, to;
        Easer easing;
        std::function<void(V)> callback;

        MetaAnimationResult runMeta(double t) {
            const double d = endTime - startTime;
            double p = 1.0;
            // A zero duration is complete at once: never 0 / 0.
            if (d != 0.0) {
                const double h = (t - startTime) / d;
                p = h > 1.0 ? 1.0 : (h <= 0.0 ? 0.0 : h);
            }
            const V e = static_cast<V>(easing.ease(p));
            callback(from + (to - from) * e);
            return endTime <= t ? MetaAnimationResult::finishedAt(endTime) : MetaAnimationResult::running();
        }
        AnimationResult runTransform(double t) { return asTransformResult(runMeta(t)); }
        std::string description() const {
            return std::string("LinearValueRunner(at: ") + where.file + ":" + std::to_string(where.line) +
                   ")";
        }
    };

    std::unique_ptr<AnimationRunner> makeRunner(double s, const glm::vec3&, const glm::quat&) const override {
        return std::make_unique<TransformRunnerOf<Core>>(makeCore(s));
    }
    std::shared_ptr<MetaAnimationRunner> makeRunner(double s) override {
        return std::make_shared<MetaRunnerOf<Core>>(makeCore(s));
    }
    std::string description() const override { return located("LinearValue"); }

private:
    std::shared_ptr<Core> makeCore(double s) const {
        return std::make_shared<Core>(Core{where_, s, s + duration_, from_, to_, easing_, callback_});
    }

    double duration_;
    V from_, to_;
    Easer easing_;
    std::function<void(V)> callback_;
};

} // namespace platform
