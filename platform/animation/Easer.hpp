/*
 * Describes easing curves both as plain values and as objects that map progress to eased progress.
 * An EasingType holds one curve with its parameters, EasingMode pairs it with a direction, and
 * Easer wraps that pair in the form an animation keeps and calls with its progress. The
 * EasingFunction classes put such curves behind a virtual call, while the free easeIn takes an
 * EasingType directly.
 */
#pragma once

#include <variant>

namespace platform {

// The ten ease-in curves and their parameters.
struct EasingType {
    struct back {
        double amplitude;
    };
    struct bounce {
        double bounces;
        double bounciness;
    };
    struct elastic {
        double oscillations;
        double springiness;
    };
    struct power {
        double power;
    };
    struct linear {};
    struct circle {};
    struct cubic {};
    struct quadratic {};
    struct sine {};
    struct exponetial {};
    using Value =
        std::variant<back, bounce, elastic, power, linear, circle, cubic, quadratic, sine, exponetial>;
    Value value;

    EasingType(Value v = linear{}) : value(v) {}
    // Lets a bare case such as EasingType::linear{} convert in one step. Through the Value
    // constructor alone, an implicit conversion would need two user-defined conversions, case to
    // variant and variant to EasingType, which C++ does not allow.
    template <class Case> EasingType(Case c) : value(c) {}
};

// An ease-in curve f with f(0) = 0 and f(1) = 1.
class EasingFunction {
public:
    virtual ~EasingFunction() = default;
    virtual double ease(double t) const = 0;
};

struct BackEasingFunction final : EasingFunction {
    double amplitude;
    explicit BackEasingFunction(double a) : amplitude(a) {}
    double ease(double t) const override;
};
struct BounceEasingFunction final : EasingFunction {
    double bounces, bounciness;
    BounceEasingFunction(double n, double b) : bounces(n), bounciness(b) {}
    double ease(double t) const override;
};
struct CircleEasingFunction final : EasingFunction {
    double ease(double t) const override;
};
struct CubicEasingFunction final : EasingFunction {
    // Stays below the straight line between the ends: t = 0.5 gives 0.125, where the quadratic
    // curve gives 0.25.
    double ease(double t) const override { return t * t * t; }
};
struct ElasticEasingFunction final : EasingFunction {
    double oscillations, springiness;
    ElasticEasingFunction(double o, double s) : oscillations(o), springiness(s) {}
    double ease(double t) const override;
};
struct ExponentialEasingFunction final : EasingFunction {
    double ease(double t) const override;
};
struct LinearEasingFunction final : EasingFunction {
    double ease(double t) const override { return t; }
};
struct PowerEasingFunction final : EasingFunction {
    double power;
    explicit PowerEasingFunction(double p) : power(p) {}
    double ease(double t) const override;
};
struct QuadraticEasingFunction final : EasingFunction {
    double ease(double t) const override { return t * t; }
};
struct SineEasingFunction final : EasingFunction {
    double ease(double t) const override;
};

// The curve of an easing type, evaluated without building an object.
double easeIn(const EasingType& type, double t);

// One curve type serves three directions. The static functions only build the pair and evaluate
// nothing, unlike the free easeIn of the same name.
struct EasingMode {
    enum class Kind { easeIn, easeOut, easeInOut };
    Kind kind;
    EasingType type;
    static EasingMode easeIn(EasingType type) { return {Kind::easeIn, type}; }
    static EasingMode easeOut(EasingType type) { return {Kind::easeOut, type}; }
    static EasingMode easeInOut(EasingType type) { return {Kind::easeInOut, type}; }
};

// Maps linear progress (0 at the start, 1 at the end) to eased progress.
struct Easer {
    EasingMode mode = EasingMode::easeIn(EasingType::linear{});
    double ease(double t) const;
};

} // namespace platform
