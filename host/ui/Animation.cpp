/*
 * Computes how far an animation has come at a given time, from either a cubic Bézier timing curve
 * or a damped spring. Animations are values: the modifiers return changed copies, and progress is
 * a function of elapsed time with no state kept between frames. A per-thread stack of transactions
 * tells code running inside a body which animation applies. Completions and the clock go through
 * the thread's main loop.
 */
#include "host/ui/Animation.hpp"

#include "host/async/MainLoop.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace host::ui {

namespace {

// One coordinate of a cubic Bézier whose ends are fixed at 0 and 1, so the first end's term drops
// out. With p1 = 0 and p2 = 1, t = 0.5 gives 0 + 0.375 + 0.125 = 0.5.
double bezierCoordinate(double t, double p1, double p2) {
    double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

// The derivative of bezierCoordinate in t, used for the Newton steps in `curve`. It is 0 at t = 0
// when p1 is 0.
double bezierSlope(double t, double p1, double p2) {
    double u = 1 - t;
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

// Displacement of a unit spring released from 0 towards 1, at time t.
double springPosition(double t, double response, double zeta) {
    // The floor keeps the division finite for a response of zero.
    double omega = 2 * std::numbers::pi / std::max(response, 1e-3);
    if (zeta < 1) {
        double wd = omega * std::sqrt(1 - zeta * zeta);
        return 1 - std::exp(-zeta * omega * t) * (std::cos(wd * t) + zeta * omega / wd * std::sin(wd * t));
    }
    // Critical damping needs its own formula: the other two divide by a root that is 0 here.
    if (zeta == 1) {
        return 1 - std::exp(-omega * t) * (1 + omega * t);
    }
    double s = omega * std::sqrt(zeta * zeta - 1);
    double r1 = -zeta * omega + s, r2 = -zeta * omega - s;
    // x(0) = 0, x'(0) = 0 for the displacement from 1.
    double a = r2 / (r2 - r1), b = -r1 / (r2 - r1);
    return 1 - (a * std::exp(r1 * t) + b * std::exp(r2 * t));
}

std::vector<Transaction>& transactionStack() {
    // One stack per thread, so transactions opened on one thread are not seen on another.
    thread_local std::vector<Transaction> stack;
    return stack;
}

} // namespace

Animation Animation::timingCurve(double c1x, double c1y, double c2x, double c2y, double duration) {
    Animation a;
    a.kind_ = Kind::bezier;
    // Keeping the control points' x within 0 to 1 makes x never decrease along the curve, so
    // `curve` can solve it for any time. The y values stay free, which lets a curve overshoot its
    // target.
    a.c1x_ = std::clamp(c1x, 0.0, 1.0);
    a.c1y_ = c1y;
    a.c2x_ = std::clamp(c2x, 0.0, 1.0);
    a.c2y_ = c2y;
    a.duration_ = std::isfinite(duration) ? std::max(0.0, duration) : 0.35;
    return a;
}

Animation Animation::linear(double duration) {
    return timingCurve(0, 0, 1, 1, duration);
}
Animation Animation::easeIn(double duration) {
    return timingCurve(0.42, 0, 1, 1, duration);
}
Animation Animation::easeOut(double duration) {
    return timingCurve(0, 0, 0.58, 1, duration);
}
Animation Animation::easeInOut(double duration) {
    return timingCurve(0.42, 0, 0.58, 1, duration);
}

Animation Animation::spring(double response, double dampingFraction, double blendDuration) {
    Animation a;
    a.kind_ = Kind::spring;
    a.response_ = std::isfinite(response) && response > 0 ? response : 0.5;
    a.damping_ = std::isfinite(dampingFraction) ? std::clamp(dampingFraction, 0.01, 10.0) : 0.825;
    a.blend_ = blendDuration;
    // Logically complete once it stays within a thousandth of the target.
    const double step = 1.0 / 240;
    // The scan covers the full 20 seconds instead of stopping at the first close sample, because
    // an underdamped spring passes through the target and swings out again. The last sample
    // outside the band decides.
    double last = 0;
    for (double t = 0; t < 20; t += step) {
        if (std::abs(1 - springPosition(t, a.response_, a.damping_)) >= 1e-3) {
            last = t;
        }
    }
    a.settle_ = last + step;
    return a;
}

Animation Animation::delay(double seconds) const {
    Animation a = *this;
    // Replaces an earlier delay and does not add to it: delay(1) then delay(2) waits 2 seconds.
    a.delay_ = std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
    return a;
}

Animation Animation::speed(double factor) const {
    Animation a = *this;
    a.speed_ = std::isfinite(factor) && factor > 0 ? factor : 1;
    return a;
}

Animation Animation::repeatCount(int count, bool autoreverses) const {
    Animation a = *this;
    // At least 1, because a stored 0 means repeating forever.
    a.repeats_ = std::max(1, count);
    a.autoreverses_ = autoreverses;
    return a;
}

Animation Animation::repeatForever(bool autoreverses) const {
    Animation a = *this;
    a.repeats_ = 0;
    a.autoreverses_ = autoreverses;
    return a;
}

double Animation::singleRunDuration() const {
    return kind_ == Kind::spring ? settle_ : duration_;
}

double Animation::curve(double t) const {
    if (kind_ == Kind::spring) {
        return springPosition(t, response_, damping_);
    }
    if (duration_ <= 0) {
        return 1;
    }
    double x = std::clamp(t / duration_, 0.0, 1.0);
    // Solve the curve's x for its parameter (Newton, then bisection as a fallback).
    double u = x;
    for (int i = 0; i < 8; ++i) {
        double err = bezierCoordinate(u, c1x_, c2x_) - x;
        double slope = bezierSlope(u, c1x_, c2x_);
        // Tested before the slope, so x = 0 on a curve that starts flat returns at once.
        if (std::abs(err) < 1e-7) {
            return bezierCoordinate(u, c1y_, c2y_);
        }
        // A Newton step divides by the slope, so a nearly flat spot is left to bisection.
        if (std::abs(slope) < 1e-6) {
            break;
        }
        u = std::clamp(u - err / slope, 0.0, 1.0);
    }
    // Bisection restarts from x with the whole range as its bracket. Each round moves one bound to
    // u, which is sound because x never decreases along the curve.
    double lo = 0, hi = 1;
    u = x;
    for (int i = 0; i < 40; ++i) {
        double v = bezierCoordinate(u, c1x_, c2x_);
        if (std::abs(v - x) < 1e-7) {
            break;
        }
        (v < x ? lo : hi) = u;
        u = (lo + hi) / 2;
    }
    return bezierCoordinate(u, c1y_, c2y_);
}

double Animation::progress(double elapsed) const {
    // The delay is taken off before the speed applies, so speeding up does not shorten the wait.
    // With delay 1, speed 2 and a linear 0.5 second run, 1.3 seconds elapsed gives e = 0.6: run 1,
    // 0.1 into it, progress 0.2, or 0.8 when that run is reversed.
    double e = (elapsed - delay_) * speed_;
    if (e <= 0) {
        return 0;
    }
    double run = singleRunDuration();
    // A zero-length curve is complete at once, and the division below needs a positive run.
    if (run <= 0) {
        return 1;
    }
    double index = std::floor(e / run);
    if (repeats_ > 0 && index >= repeats_) {
        return 1;
    }
    double local = e - index * run;
    double p = curve(kind_ == Kind::spring ? local : local);
    if (autoreverses_ && static_cast<long long>(index) % 2 == 1) {
        p = 1 - p;
    }
    return p;
}

std::optional<double> Animation::duration() const {
    if (repeats_ == 0) {
        return std::nullopt;
    }
    // The delay counts once, before the first run: delay 1 and three 0.5 second runs at speed 2
    // give 1.75.
    return delay_ + singleRunDuration() * repeats_ / speed_;
}

bool Animation::isFinished(double elapsed) const {
    auto d = duration();
    // An animation that repeats forever has no duration and so never finishes.
    return d && elapsed >= *d;
}

// Gives the innermost open transaction, or a shared empty one outside any. The reference points
// into the stack, so it must not be kept past the next push or pop.
const Transaction& Transaction::current() {
    static const Transaction none;
    auto& stack = transactionStack();
    return stack.empty() ? none : stack.back();
}

void withTransaction(const Transaction& transaction, const std::function<void()>& body) {
    transactionStack().push_back(transaction);
    // Popping in a destructor restores the outer transaction even when the body throws.
    struct Pop {
        ~Pop() { transactionStack().pop_back(); }
    } pop;
    body();
}

void withAnimation(const Animation& animation, const std::function<void()>& body,
                   std::function<void()> completion) {
    Transaction transaction;
    transaction.animation = animation;
    withTransaction(transaction, body);
    if (!completion) {
        return;
    }
    auto duration = animation.duration();
    // An endless animation has no end to report, so its completion is dropped.
    if (!duration) {
        return;
    }
    // The wait starts after the body has returned. Without a main loop on this thread the
    // completion is not run.
    if (MainLoop* loop = MainLoop::currentOrNull()) {
        loop->postAfter(*duration, std::move(completion));
    }
}

// Reads 0 where the thread has no main loop, so times are comparable only on a thread that has
// one.
double animationClock() {
    MainLoop* loop = MainLoop::currentOrNull();
    return loop ? loop->now() : 0;
}

} // namespace host::ui
