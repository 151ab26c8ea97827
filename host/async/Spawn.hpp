#pragma once

#include "host/async/MainLoop.hpp"
#include "host/async/Task.hpp"
#include "host/async/TaskContext.hpp"

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {

namespace detail {

// The frame that owns a spawned task's coroutine; it destroys itself when done.
struct RootCoroutine {
    struct promise_type {
        RootCoroutine get_return_object() noexcept {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

// A spawned task: its context plus its outcome and who waits for it.
template <class T> class SpawnedTask final : public TaskContext {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
    using TaskContext::TaskContext;

    bool isFinished() const override {
        std::lock_guard lock(mutex_);
        return finished_;
    }

    template <class... Value> void succeed(Value&&... value) {
        {
            std::lock_guard lock(mutex_);
            if constexpr (std::is_void_v<T>) {
                value_.emplace(true);
            } else {
                value_.emplace(std::forward<Value>(value)...);
            }
        }
        finish();
    }

    void fail(std::exception_ptr error) {
        {
            std::lock_guard lock(mutex_);
            error_ = std::move(error);
        }
        finish();
    }

    // Registers `callback` to run once the task finishes, on the thread that finishes it.
    // Returns false, without registering, when the task has finished already.
    bool whenFinished(std::function<void()> callback) override {
        std::lock_guard lock(mutex_);
        if (finished_) {
            return false;
        }
        callbacks_.push_back(std::move(callback));
        return true;
    }

    // The outcome of a finished task: its value (a copy when copyable) or its error rethrown.
    T result() {
        std::lock_guard lock(mutex_);
        if (!finished_) {
            throw std::logic_error("the task has not finished");
        }
        if (error_) {
            std::rethrow_exception(error_);
        }
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_copy_constructible_v<T>) {
            return *value_;
        } else {
            return std::move(*value_);
        }
    }

private:
    void finish() {
        std::vector<std::function<void()>> callbacks;
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
            callbacks.swap(callbacks_);
        }
        for (auto& callback : callbacks) {
            callback();
        }
    }

    mutable std::mutex mutex_;
    bool finished_ = false;
    std::optional<Stored> value_;
    std::exception_ptr error_;
    std::vector<std::function<void()>> callbacks_;
};

template <class T, class F> RootCoroutine runSpawned(std::shared_ptr<SpawnedTask<T>> task, F makeTask) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await makeTask();
            task->succeed();
        } else {
            task->succeed(co_await makeTask());
        }
    } catch (...) {
        task->fail(std::current_exception());
    }
    task->rootFinished();
}

template <class T> RootCoroutine runSpawnedTask(std::shared_ptr<SpawnedTask<T>> task, Task<T> body) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(body);
            task->succeed();
        } else {
            task->succeed(co_await std::move(body));
        }
    } catch (...) {
        task->fail(std::current_exception());
    }
    task->rootFinished();
}

// Awaits a spawned task's outcome.
template <class T> struct TaskValueAwaiter {
    std::shared_ptr<SpawnedTask<T>> task;

    bool await_ready() const { return task->isFinished(); }
    bool await_suspend(std::coroutine_handle<> awaiting) {
        auto& current = requireCurrentTask("TaskHandle::value");
        auto waker = std::make_shared<Waker>(current.shared_from_this(), awaiting);
        return task->whenFinished([waker] { waker->wake(); });
    }
    T await_resume() { return task->result(); }
};

} // namespace detail

// A type-erased handle on a spawned task: enough to cancel it or see whether it ended.
class AnyTask {
public:
    AnyTask() = default;
    explicit AnyTask(std::shared_ptr<detail::TaskContext> task) : task_(std::move(task)) {}

    bool isValid() const { return static_cast<bool>(task_); }
    void cancel() const {
        if (task_) {
            task_->cancel();
        }
    }
    bool isCancelled() const { return task_ && task_->isCancelled(); }
    bool isFinished() const { return task_ && task_->isFinished(); }
    std::shared_ptr<detail::TaskContext> context() const { return task_; }

    // `co_await task.finished()` waits until the task has ended, however it ended.
    auto finished() const {
        struct Awaiter {
            std::shared_ptr<detail::TaskContext> task;
            bool await_ready() const { return !task || task->isFinished(); }
            bool await_suspend(std::coroutine_handle<> awaiting) {
                auto& current = detail::requireCurrentTask("AnyTask::finished");
                auto waker = std::make_shared<detail::Waker>(current.shared_from_this(), awaiting);
                return task->whenFinished([waker] { waker->wake(); });
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{task_};
    }

private:
    std::shared_ptr<detail::TaskContext> task_;
};

// The handle spawn() returns. Dropping it neither cancels nor stops the task.
// `co_await handle.value()` (or `co_await handle`) gives the task's result or rethrows its
// error, and may be awaited any number of times.
template <class T> class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::SpawnedTask<T>> task) : task_(std::move(task)) {}

    bool isValid() const { return static_cast<bool>(task_); }
    // Asks the task to stop: its sleeps end early, isCancelled() answers true inside it, its
    // streams and channel waits end. The task's cancellation handlers run inside this call, on
    // the calling thread (cancel main-loop tasks from the main loop).
    void cancel() const { task_->cancel(); }
    bool isCancelled() const { return task_->isCancelled(); }
    bool isFinished() const { return task_->isFinished(); }

    // Waits for the task's end even when the awaiting task is cancelled meanwhile.
    detail::TaskValueAwaiter<T> value() const { return {task_}; }
    detail::TaskValueAwaiter<T> operator co_await() const { return {task_}; }
    // The outcome of a finished task, without awaiting; std::logic_error if unfinished.
    T get() const { return task_->result(); }
    // Runs `callback` when the task ends (on the thread that ends it); false if it had already.
    bool whenFinished(std::function<void()> callback) const {
        return task_->whenFinished(std::move(callback));
    }

    operator AnyTask() const { return AnyTask(task_); }
    std::shared_ptr<detail::SpawnedTask<T>> state() const { return task_; }

private:
    std::shared_ptr<detail::SpawnedTask<T>> task_;
};

template <class F>
concept TaskFactory = std::invocable<F&> && detail::IsTask<std::invoke_result_t<F&>>::value;

// Starts a task, bound to the current main loop (default) or on the worker pool. Its first
// step runs later, never inside the call. The callable is kept alive while the task runs,
// so a capturing coroutine lambda is safe here:
//     auto handle = host::spawn([model]() -> host::Task<int> { co_await host::sleepFor(1); co_return 3; });
// The task is not a child of the caller: cancelling the caller does not cancel it.
template <TaskFactory F> TaskHandle<TaskValueOf<F>> spawn(F makeTask, RunOn where = RunOn::mainLoop) {
    using T = TaskValueOf<F>;
    auto task = std::make_shared<detail::SpawnedTask<T>>(where, MainLoop::current());
    auto root = detail::runSpawned<T>(task, std::move(makeTask));
    task->start(root.handle);
    return TaskHandle<T>(task);
}

// Starts an already made task; its coroutine must not capture anything that may die first.
template <class T> TaskHandle<T> spawn(Task<T> body, RunOn where = RunOn::mainLoop) {
    auto task = std::make_shared<detail::SpawnedTask<T>>(where, MainLoop::current());
    auto root = detail::runSpawnedTask<T>(task, std::move(body));
    task->start(root.handle);
    return TaskHandle<T>(task);
}

} // namespace host
