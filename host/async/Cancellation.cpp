/*
 * Reads the current task's cancelled flag, taking no current task as not cancelled, and ties a
 * handler to that task through the registration a guard holds.
 */
#include "host/async/Cancellation.hpp"

namespace host {

bool isCancelled() {
    auto* task = detail::TaskContext::current();
    return task != nullptr && task->isCancelled();
}

void checkCancellation() {
    if (isCancelled()) {
        throw CancellationError();
    }
}

CancellationHandler::CancellationHandler(std::function<void()> handler) {
    auto& task = detail::requireCurrentTask("CancellationHandler");
    registration_ = detail::CancelRegistration(task.shared_from_this(), std::move(handler));
}

} // namespace host
