#pragma once

#include "host/async/TaskContext.hpp"

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace host {

namespace detail {

// Logs the misuse of a continuation through the platform log.
void reportContinuationResumedTwice(const std::string& function);
void reportContinuationLeaked(const std::string& function);

template <class T> struct ContinuationState {
    explicit ContinuationState(std::string function) : function(std::move(function)) {}

    const std::string function;
    std::mutex mutex;
    bool resumed = false;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
    std::shared_ptr<Waker> waker;

    // Records the outcome once; a second outcome is reported and dropped.
    template <class Fill> bool complete(Fill fill, bool wake = true) {
        std::shared_ptr<Waker> toWake;
        {
            std::lock_guard lock(mutex);
            if (resumed) {
                reportContinuationResumedTwice(function);
                return false;
            }
            resumed = true;
            fill(*this);
            toWake = waker;
        }
        if (wake && toWake) {
            toWake->wake();
        }
        return true;
    }
};

// Shared by all copies of one continuation; notices when the last copy goes unresumed.
template <class T> struct ContinuationToken {
    explicit ContinuationToken(std::shared_ptr<ContinuationState<T>> state) : state(std::move(state)) {}
    ContinuationToken(const ContinuationToken&) = delete;
    ContinuationToken& operator=(const ContinuationToken&) = delete;

    std::shared_ptr<ContinuationState<T>> state;
    ~ContinuationToken() {
        bool resumed = false;
        {
            std::lock_guard lock(state->mutex);
            resumed = state->resumed;
        }
        if (!resumed) {
            reportContinuationLeaked(state->function);
        }
    }
};

} // namespace detail

// The resuming side of withCheckedContinuation. Copies share one continuation, which may be
// resumed once, from any thread; a second resume is logged as a fault and ignored.
template <class T> class CheckedContinuation {
public:
    explicit CheckedContinuation(std::shared_ptr<detail::ContinuationState<T>> state)
        : token_(std::make_shared<detail::ContinuationToken<T>>(std::move(state))) {}

    template <class... Value> void resume(Value&&... value) const {
        token_->state->complete([&](auto& state) {
            if constexpr (std::is_void_v<T>) {
                static_assert(sizeof...(Value) == 0, "a void continuation resumes without a value");
                state.value.emplace(true);
            } else {
                state.value.emplace(std::forward<Value>(value)...);
            }
        });
    }

    void resumeThrowing(std::exception_ptr error) const {
        token_->state->complete([&](auto& state) { state.error = std::move(error); });
    }

    // Resumes by throwing an exception object, e.g. resumeThrowing(std::runtime_error("...")).
    template <class E, class = std::enable_if_t<!std::is_same_v<std::decay_t<E>, std::exception_ptr>>>
    void resumeThrowing(E&& error) const {
        resumeThrowing(std::make_exception_ptr(std::forward<E>(error)));
    }

private:
    std::shared_ptr<detail::ContinuationToken<T>> token_;
};

namespace detail {

template <class T, class Body> class ContinuationAwaiter {
public:
    ContinuationAwaiter(std::string function, Body body)
        : state_(std::make_shared<ContinuationState<T>>(std::move(function))), body_(std::move(body)) {}

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> awaiting) {
        auto& task = requireCurrentTask("withCheckedContinuation");
        {
            std::lock_guard lock(state_->mutex);
            state_->waker = std::make_shared<Waker>(task.shared_from_this(), awaiting);
        }
        const CheckedContinuation<T> continuation(state_); // outlives the catch below
        try {
            body_(continuation);
        } catch (...) {
            // The body threw: that is the outcome, unless it resumed first (then the resume,
            // already on its way, wins and the exception is dropped).
            auto error = std::current_exception();
            const bool claimed = state_->complete([&](auto& state) { state.error = error; }, false);
            return !claimed;
        }
        return true;
    }

    T await_resume() {
        std::lock_guard lock(state_->mutex);
        if (state_->error) {
            std::rethrow_exception(state_->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*state_->value);
        }
    }

private:
    std::shared_ptr<ContinuationState<T>> state_;
    Body body_;
};

} // namespace detail

// Suspends the current task and hands `body` a continuation; the task resumes (later, on its
// own executor) with the value passed to resume(), or throws what resumeThrowing() passed.
// `function` names the caller in the log when the continuation is misused.
//     int answer = co_await host::withCheckedContinuation<int>("ask()", [&](auto continuation) {
//         service.ask([continuation](int value) { continuation.resume(value); });
//     });
template <class T, class Body>
detail::ContinuationAwaiter<T, Body> withCheckedContinuation(std::string function, Body body) {
    return {std::move(function), std::move(body)};
}

} // namespace host
