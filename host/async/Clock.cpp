/*
 * Measures seconds since a steady clock was made, and lets a manual clock move forward only.
 */
#include "host/async/Clock.hpp"

namespace host {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

double SteadyClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ManualClock::set(double time) {
    // At 5, set(3) changes nothing.
    if (time > now_.load()) {
        now_.store(time);
    }
}

} // namespace host
