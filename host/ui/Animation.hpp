#pragma once

#include "host/graphics/Geometry.hpp"
#include "host/graphics/Rgba.hpp"

#include <functional>
#include <optional>
#include <utility>

namespace host::ui {

// How a change moves from its old to its new value over time: a timing curve or a spring,
// with an optional delay, speed and repetition. A value type; time is in seconds.
class Animation {
public:
    static Animation linear(double duration = 0.35);
    static Animation easeIn(double duration = 0.35);
    static Animation easeOut(double duration = 0.35);
    static Animation easeInOut(double duration = 0.35);
    static Animation timingCurve(double c1x, double c1y, double c2x, double c2y, double duration = 0.35);
    // A damped spring: `response` is the period of the undamped spring, `dampingFraction` 1 is
    // critically damped (no overshoot), lower values overshoot. `blendDuration` eases the
    // handover when the spring is retargeted.
    static Animation spring(double response = 0.5, double dampingFraction = 0.825, double blendDuration = 0);
    static Animation interactiveSpring() { return spring(0.15, 0.86, 0.25); }
    // The animation used where none is named (a critically damped spring).
    static Animation standard() { return spring(0.5, 1.0, 0); }

    Animation delay(double seconds) const;
    Animation speed(double factor) const;
    Animation repeatCount(int count, bool autoreverses = true) const;
    Animation repeatForever(bool autoreverses = true) const;

    // Progress at `elapsed` seconds after the start: 0 at the start, 1 at the end (springs
    // overshoot past 1 on the way).
    double progress(double elapsed) const;
    // When the animation is logically complete (a spring: when it has settled to within a
    // thousandth); nothing for one that repeats forever.
    std::optional<double> duration() const;
    bool isFinished(double elapsed) const;

    bool operator==(const Animation&) const = default;

private:
    enum class Kind { bezier, spring };
    double curve(double t) const; // one run, t in 0..1 for beziers, seconds for springs
    double singleRunDuration() const;

    Kind kind_ = Kind::bezier;
    double c1x_ = 0, c1y_ = 0, c2x_ = 1, c2y_ = 1;
    double duration_ = 0.35;
    double response_ = 0.5, damping_ = 0.825, blend_ = 0;
    double settle_ = 0; // springs: time to settle
    double delay_ = 0;
    double speed_ = 1;
    int repeats_ = 1; // total runs; 0 forever
    bool autoreverses_ = false;
};

// The context of one state change: whether and how it animates.
struct Transaction {
    std::optional<Animation> animation;
    bool disablesAnimations = false;

    // The transaction of the change being made now (an empty one outside withAnimation).
    static const Transaction& current();
    bool animates() const { return animation.has_value() && !disablesAnimations; }
};

// Runs `body` so that the state changes it makes animate with `animation`. `completion` runs
// on the main loop when the animation is logically complete (never for one that repeats forever).
void withAnimation(const Animation& animation, const std::function<void()>& body,
                   std::function<void()> completion = nullptr);
void withTransaction(const Transaction& transaction, const std::function<void()>& body);

// Linear mixing of animatable values.
inline double mix(double a, double b, double t) {
    return a + (b - a) * t;
}
inline Point mix(Point a, Point b, double t) {
    return {mix(a.x, b.x, t), mix(a.y, b.y, t)};
}
inline Size mix(Size a, Size b, double t) {
    return {mix(a.width, b.width, t), mix(a.height, b.height, t)};
}
inline Rect mix(const Rect& a, const Rect& b, double t) {
    return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.width, b.width, t), mix(a.height, b.height, t)};
}
inline Rgba mix(const Rgba& a, const Rgba& b, double t) {
    return a.mixed(b, static_cast<float>(t));
}

// The current time of the animations: the main loop's clock (0 without a loop).
double animationClock();

// A value that moves to each new target as the transaction of the change says.
template <class T> class Animated {
public:
    Animated() = default;
    explicit Animated(T initial) : target_(initial), from_(initial) {}

    const T& target() const { return target_; }
    void set(const T& value, const Transaction& transaction, double now) {
        if (value == target_) {
            return;
        }
        if (transaction.animates()) {
            from_ = presented(now);
            animation_ = transaction.animation;
            start_ = now;
        } else {
            animation_.reset();
        }
        target_ = value;
    }
    // Jumps to the value with no animation.
    void reset(const T& value) {
        target_ = value;
        animation_.reset();
    }
    T presented(double now) const {
        if (!animation_ || animation_->isFinished(now - start_)) {
            return target_;
        }
        return mix(from_, target_, animation_->progress(now - start_));
    }
    bool isAnimating(double now) const { return animation_ && !animation_->isFinished(now - start_); }

private:
    T target_{};
    T from_{};
    std::optional<Animation> animation_;
    double start_ = 0;
};

// A parameter of an element that animates its changes: the first value shows at once (there is
// nothing to move from), each later one is reached as the transaction of its change says.
template <class T> class AnimatedParameter : public Animated<T> {
public:
    using Animated<T>::Animated;

    void update(const T& value, const Transaction& transaction, double now) {
        if (std::exchange(started_, true)) {
            this->set(value, transaction, now);
        } else {
            this->reset(value);
        }
    }

private:
    bool started_ = false;
};

} // namespace host::ui
