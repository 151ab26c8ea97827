#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace host {

template <class T = void> class Task;

namespace detail {

// Awaiting a task runs it inside the awaiter's await_suspend. A task that ends before that call
// returns lets the awaiting coroutine go on without suspending, so a loop of awaits that finish at
// once never deepens the stack (GCC does not turn symmetric transfer into tail calls in debug
// builds). A task that ends later resumes its awaiter from its final suspension. `handedOver`
// settles which of the two sides came second, also when they run on different worker threads.
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
        auto& promise = self.promise();
        if (promise.continuation && promise.handedOver.exchange(true, std::memory_order_acq_rel)) {
            return promise.continuation;
        }
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::atomic<bool> handedOver{false};
    std::exception_ptr error;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T> struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;

    Task<T> get_return_object() noexcept;
    template <class U> void return_value(U&& result) { value.emplace(std::forward<U>(result)); }
    T takeResult() {
        if (error) {
            std::rethrow_exception(error);
        }
        return std::move(*value);
    }
};

template <> struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void takeResult() const {
        if (error) {
            std::rethrow_exception(error);
        }
    }
};

} // namespace detail

// A lazily started coroutine producing a T (or throwing). Nothing runs until it is
// awaited by another task (`co_await someTask()`) or handed to spawn(). Awaiting a task
// runs it inside the awaiting task: same executor, same cancellation.
//
// Coroutine lambdas: pass the lambda itself to spawn()/TaskGroup::add (they keep it alive
// while its task runs); calling a capturing lambda in place and keeping only the Task
// leaves the captures dangling.
template <class T> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool isValid() const { return static_cast<bool>(handle_); }

    auto operator co_await() && noexcept {
        struct Awaiter {
            std::coroutine_handle<promise_type> handle;
            bool await_ready() const noexcept { return !handle || handle.done(); }
            bool await_suspend(std::coroutine_handle<> awaiting) noexcept {
                auto& promise = handle.promise();
                promise.continuation = awaiting;
                handle.resume();
                // True: the task is still running and will resume us. False: it has finished.
                return !promise.handedOver.exchange(true, std::memory_order_acq_rel);
            }
            T await_resume() { return handle.promise().takeResult(); }
        };
        return Awaiter{handle_};
    }

private:
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
template <class T> Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

template <class> struct IsTask : std::false_type {};
template <class T> struct IsTask<Task<T>> : std::true_type {};
} // namespace detail

// The Task type a callable returns, and its value type.
template <class F> using TaskOf = std::invoke_result_t<F&>;
template <class F> using TaskValueOf = typename TaskOf<F>::ValueType;

} // namespace host
