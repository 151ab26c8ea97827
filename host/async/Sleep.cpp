/*
 * Suspends a task until a loop timer or its cancellation wakes it, and the reason given to the
 * waker decides what await_resume() reports. A task cancelled beforehand skips the suspension.
 */
#include "host/async/Sleep.hpp"

namespace host::detail {

namespace {
constexpr int wokeByTimer = 1;
constexpr int wokeByCancel = 2;
} // namespace

SleepAwaiter::~SleepAwaiter() {
    cleanUp();
}

bool SleepAwaiter::await_ready() {
    auto& task = requireCurrentTask("sleepFor");
    cancelledBeforeStart_ = task.isCancelled();
    return cancelledBeforeStart_;
}

void SleepAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    auto& task = *TaskContext::current();
    auto self = task.shared_from_this();
    pending_ = std::make_shared<Pending>();
    auto pending = pending_;
    // The timer may fire on another thread and resume the task before registration ends. Its
    // cleanUp() then blocks here until both registrations are stored; after the timer is posted
    // only locals are touched, as the awaiter may be going away.
    std::lock_guard lock(pending->mutex);
    pending->waker = std::make_shared<Waker>(self, awaiting);
    auto waker = pending->waker;
    MainLoop* loop = task.home();
    if (loop == nullptr) {
        return; // the loop is being torn down; nothing will resume this task
    }
    pending->timer = loop->postAfter(seconds_, [waker] { waker->wake(wokeByTimer); });
    pending->onCancel = CancelRegistration(self, [waker] { waker->wake(wokeByCancel); });
}

bool SleepAwaiter::await_resume() {
    // Read before cleanUp(), which empties pending_.
    const bool cancelled = cancelledBeforeStart_ || (pending_ && pending_->waker->reason() == wokeByCancel);
    cleanUp();
    if (cancelled && throwOnCancel_) {
        throw CancellationError();
    }
    return !cancelled;
}

void SleepAwaiter::cleanUp() {
    // Moving the pointer out makes the destructor's later call do nothing.
    auto pending = std::move(pending_);
    if (!pending) {
        return;
    }
    std::lock_guard lock(pending->mutex);
    pending->timer.cancel();
    pending->onCancel.reset();
}

void YieldAwaiter::await_suspend(std::coroutine_handle<> awaiting) const {
    auto& task = requireCurrentTask("yieldNow");
    task.resume(awaiting);
}

} // namespace host::detail
