#pragma once

#include "host/async/CancellationError.hpp"
#include "host/async/TaskContext.hpp"

#include <functional>

namespace host {

// True inside a task that has been cancelled (false outside any task).
bool isCancelled();
// Throws CancellationError inside a cancelled task.
void checkCancellation();

// Runs a handler once if the current task is cancelled while the guard lives (at once,
// when it is cancelled already). For wrapping callback-style work that can be stopped.
// The handler may run on another thread and must not block.
class CancellationHandler {
public:
    explicit CancellationHandler(std::function<void()> handler);
    CancellationHandler(const CancellationHandler&) = delete;
    CancellationHandler& operator=(const CancellationHandler&) = delete;

private:
    detail::CancelRegistration registration_;
};

} // namespace host
