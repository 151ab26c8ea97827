#pragma once

#include "host/async/CancellationError.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/TaskContext.hpp"

#include <coroutine>
#include <memory>
#include <mutex>

namespace host {

namespace detail {

// Suspends for a while on the task's loop timer, or until the task is cancelled.
class SleepAwaiter {
public:
    SleepAwaiter(double seconds, bool throwOnCancel) : seconds_(seconds), throwOnCancel_(throwOnCancel) {}
    SleepAwaiter(SleepAwaiter&&) = default;
    ~SleepAwaiter();

    bool await_ready();
    void await_suspend(std::coroutine_handle<> awaiting);
    bool await_resume();

private:
    struct Pending {
        std::mutex mutex; // held while registering, so cleanup never races the set-up
        std::shared_ptr<Waker> waker;
        TimerHandle timer;
        CancelRegistration onCancel;
    };
    void cleanUp();

    double seconds_;
    bool throwOnCancel_;
    bool cancelledBeforeStart_ = false;
    std::shared_ptr<Pending> pending_;
};

class YieldAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) const;
    void await_resume() const noexcept {}
};

} // namespace detail

// Suspends the current task for `seconds` of loop time. Ends early when the task is
// cancelled, before or during the sleep, by throwing CancellationError.
//     co_await host::sleepFor(0.5);
inline detail::SleepAwaiter sleepFor(double seconds) {
    return {seconds, true};
}

// Like sleepFor, but never throws: answers true after the full time, false when the
// sleep ended (or never began) because the task was cancelled.
inline detail::SleepAwaiter trySleepFor(double seconds) {
    return {seconds, false};
}

// Lets every job already queued on the task's executor run before the task goes on.
inline detail::YieldAwaiter yieldNow() {
    return {};
}

} // namespace host
