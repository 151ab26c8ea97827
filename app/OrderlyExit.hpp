#pragma once

#include "host/async/MainLoop.hpp"

#include <atomic>
#include <functional>
#include <thread>

namespace app {

// SIGTERM and SIGINT ask the application to close, as closing its window does, instead of
// killing it mid-save. The handler only raises a flag and wakes a TerminationWatch.
class TerminationRequest {
public:
    // Installs the handlers (once per process).
    static void install();
    static bool isRaised();
    // Tests: forget an earlier signal.
    static void clear();
};

// Calls `close` on the main loop once a signal came (or at once when one came before). A thread
// of its own waits for the signal's handler, so that the main loop is not woken to look for
// one: a still screen sleeps. Stops waiting when destroyed; the loop must outlive it.
class TerminationWatch {
public:
    TerminationWatch(host::MainLoop& loop, std::function<void()> close);
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

private:
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// The end of the process, in an order where nothing needs a main loop that is gone: first
// `release` drops the views (every lobby, match and group session with them, which leave
// their sessions), while the loop is still current; then what they posted (saves) runs, for
// at most `settleSeconds` of real time; then the tasks still suspended are torn down, their
// destructors also running with the loop current. Only then may the loop itself go.
void exitInOrder(host::MainLoop& loop, const std::function<void()>& release, double settleSeconds = 3.0);

} // namespace app
