#pragma once

#include "host/async/MainLoop.hpp"

#include <functional>

namespace app {

// SIGTERM and SIGINT ask the application to close, as closing its window does, instead of
// killing it mid-save. The handler only raises a flag; the main loop looks at it.
class TerminationRequest {
public:
    // Installs the handlers (once per process).
    static void install();
    static bool isRaised();
    // Tests: forget an earlier signal.
    static void clear();
    // Calls `close` on the main loop soon after a signal came, looking every `interval`.
    static void watch(host::MainLoop& loop, std::function<void()> close, double interval = 0.1);
};

// The end of the process, in an order where nothing needs a main loop that is gone: first
// `release` drops the views (every lobby, match and group session with them, which leave
// their sessions), while the loop is still current; then what they posted (saves) runs, for
// at most `settleSeconds` of real time; then the tasks still suspended are torn down, their
// destructors also running with the loop current. Only then may the loop itself go.
void exitInOrder(host::MainLoop& loop, const std::function<void()>& release, double settleSeconds = 3.0);

} // namespace app
