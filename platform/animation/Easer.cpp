/*
 * Computes easing curves, which map a progress from 0 to 1 to an eased value. Each curve is
 * written in its ease-in form only; easeIn picks the curve for a type, and Easer::ease derives the
 * other modes by mirroring and halving it. The curves and easeIn do not limit their input, so a
 * direct caller must keep t between 0 and 1, while Easer::ease does so itself.
 */
#include "platform/animation/Easer.hpp"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double pi = std::numbers::pi;

// A parameter that must not be negative: negatives and NaN become 0.
double nonNegative(double v) {
    // A comparison with NaN is false, which sends it to 0 as well.
    return v >= 0.0 ? v : 0.0;
}

} // namespace

double BackEasingFunction::ease(double t) const {
    const double a = nonNegative(amplitude);
    // The sine term pulls the curve below 0 first: amplitude 1 at t = 0.5 gives 0.125 - 0.5 =
    // -0.375.
    return std::pow(t, 3.0) + a * t * std::sin(t * -pi);
}

// Finds the arc that contains t, then evaluates a parabola over it. Each arc is b times as wide as
// the one before, and the last is cut at its peak. Example with 3 bounces and b = 2: widths 1, 2,
// 4 and half of 8 make 11 units. At t = 0.5, k is log2(6.5), about 2.7, so the arc runs from 3/11
// to 7/11 with height 0.5, and the result is 0.46875.
double BounceEasingFunction::ease(double t) const {
    const double n = nonNegative(bounces);
    // The lower limit keeps log(b) and 1 / b finite.
    double b = bounciness <= 0.001 ? 0.001 : bounciness;
    // A bounciness of exactly 1 divides by 1 - b; nudge it so the curve stays finite and
    // keeps the shape of its neighbours.
    if (b == 1.0)
        b = 1.0 - 1e-6;
    const double p = std::pow(b, n);
    const double units = (1.0 - p) / (1.0 - b) + p * 0.5;
    const double k = std::log(1.0 - t * units * (1.0 - b)) / std::log(b);
    const double start = std::floor(k);
    const double end = start + 1.0;
    const double tStart = (1.0 - std::pow(b, start)) / ((1.0 - b) * units);
    const double tEnd = (1.0 - std::pow(b, end)) / ((1.0 - b) * units);
    const double mid = (tStart + tEnd) * 0.5;
    const double rel = t - mid;
    const double radius = mid - tStart;
    const double height = std::pow(1.0 / b, n - start);
    return (rel - radius) * (-height / (radius * radius)) * (rel + radius);
}

double CircleEasingFunction::ease(double t) const {
    // Needs t within -1 to 1; beyond that the root is NaN.
    return 1.0 - std::sqrt(1.0 - t * t);
}

double ElasticEasingFunction::ease(double t) const {
    const double o = nonNegative(oscillations);
    const double s = springiness > 0.0 ? springiness : 0.0;
    // With s = 0 the fraction would be 0 / 0, so its limit t is used.
    const double e = s == 0.0 ? t : (std::pow(2.71828, s * t) - 1.0) / (std::pow(2.71828, s) - 1.0);
    // The extra quarter turn makes the sine 1 at t = 1 for whole oscillation counts, so the curve
    // ends at 1.
    return e * std::sin((2.0 * pi * o + pi / 2.0) * t);
}

double ExponentialEasingFunction::ease(double t) const {
    // The formula alone would stop at 1 - 1/1024, so the end is set to exactly 1.
    return t >= 1.0 ? 1.0 : 1.0 - std::exp2(-10.0 * t);
}

double PowerEasingFunction::ease(double t) const {
    // A power of 0, including a negative one raised to 0, gives 1 for every t, even t = 0.
    return std::pow(t, nonNegative(power));
}

double SineEasingFunction::ease(double t) const {
    return std::sin((1.0 - t) * (-pi / 2.0)) + 1.0;
}

// The final branch takes each alternative not named above it, so a new curve type needs its own
// branch or it silently becomes exponential.
double easeIn(const EasingType& type, double t) {
    return std::visit(
        [t](const auto& c) -> double {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, EasingType::back>)
                return BackEasingFunction(c.amplitude).ease(t);
            else if constexpr (std::is_same_v<C, EasingType::bounce>)
                return BounceEasingFunction(c.bounces, c.bounciness).ease(t);
            else if constexpr (std::is_same_v<C, EasingType::elastic>)
                return ElasticEasingFunction(c.oscillations, c.springiness).ease(t);
            else if constexpr (std::is_same_v<C, EasingType::power>)
                return PowerEasingFunction(c.power).ease(t);
            else if constexpr (std::is_same_v<C, EasingType::linear>)
                return LinearEasingFunction().ease(t);
            else if constexpr (std::is_same_v<C, EasingType::circle>)
                return CircleEasingFunction().ease(t);
            else if constexpr (std::is_same_v<C, EasingType::cubic>)
                return CubicEasingFunction().ease(t);
            else if constexpr (std::is_same_v<C, EasingType::quadratic>)
                return QuadraticEasingFunction().ease(t);
            else if constexpr (std::is_same_v<C, EasingType::sine>)
                return SineEasingFunction().ease(t);
            else
                return ExponentialEasingFunction().ease(t);
        },
        type.value);
}

double Easer::ease(double t) const {
    // The ends are exact whatever the curve; a NaN passes both checks.
    if (t <= 0.0)
        return 0.0;
    if (t >= 1.0)
        return 1.0;
    switch (mode.kind) {
    case EasingMode::Kind::easeIn:
        return easeIn(mode.type, t);
    case EasingMode::Kind::easeOut:
        // The ease-in curve turned by half a turn: power 2 at t = 0.25 gives 1 - 0.75 * 0.75 =
        // 0.4375.
        return 1.0 - easeIn(mode.type, 1.0 - t);
    case EasingMode::Kind::easeInOut:
        // Each half runs the whole curve at half height. Power 2 gives 0.125 at t = 0.25 and 0.875
        // at t = 0.75, and the halves meet at 0.5.
        if (t < 0.5)
            return easeIn(mode.type, t + t) * 0.5;
        return (1.0 - easeIn(mode.type, (1.0 - t) + (1.0 - t))) * 0.5 + 0.5;
    }
    // Reached only for a kind outside the three cases; the progress is then returned unchanged.
    return t;
}

} // namespace platform
