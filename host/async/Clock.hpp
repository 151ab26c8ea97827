#pragma once

#include <atomic>
#include <chrono>

namespace host {

// A source of monotonic time in seconds. The main loop reads its timers from one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// The real monotonic clock; time zero is when the clock was made.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    double now() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to. Tests drive the main loop with it
// (MainLoop::advance), so every timer fires at an exact, repeatable time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0) : now_(start) {}
    double now() const override { return now_.load(); }
    // Moves the clock to an absolute time; time never goes backwards.
    void set(double time);
    void advance(double seconds) { set(now() + seconds); }

private:
    std::atomic<double> now_;
};

} // namespace host
