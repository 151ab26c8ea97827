/*
 * Alternates between settling all ready work and jumping a hand-set clock to the next timer.
 */
#include "host/async/TestMainLoop.hpp"

namespace host {

TestMainLoop::TestMainLoop(double startTime)
    : clock_(std::make_shared<ManualClock>(startTime)), loop_(clock_), scope_(loop_) {}

bool TestMainLoop::runUntil(const std::function<bool()>& done, double maxSeconds) {
    const double limit = now() + maxSeconds;
    for (;;) {
        if (!loop_.runUntilSettled()) {
            return done();
        }
        if (done()) {
            return true;
        }
        auto due = loop_.nextTimerDue();
        // A timer due exactly at the limit still counts: from 10 with maxSeconds 5, 15 is reached,
        // 15.1 is not.
        if (!due || *due > limit) {
            return false;
        }
        clock_->set(*due);
    }
}

} // namespace host
