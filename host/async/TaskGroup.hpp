#pragma once

#include "host/async/Spawn.hpp"

#include <coroutine>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace host {

// Child tasks whose results are taken in the order the children complete.
//
// Made inside a task, the group's children are cancelled when that task is cancelled.
// cancelAll() cancels the children (and those added later). Destroying the group cancels
// the children still running; to wait for them first, `co_await group.waitForAll()`.
//     host::TaskGroup<int> group;
//     group.add([]() -> host::Task<int> { co_return 1; });
//     while (auto result = co_await group.next()) { ... }
// For TaskGroup<void>, next() answers true per finished child and false when none is left.
template <class T> class TaskGroup {
public:
    using NextResult = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

    TaskGroup() : state_(std::make_shared<State>()) {
        if (auto* parent = detail::TaskContext::current()) {
            state_->parent = parent->shared_from_this();
        }
    }
    ~TaskGroup() { cancelAll(); }
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    // Starts a child task (on the main loop unless told otherwise).
    template <TaskFactory F>
    requires std::is_same_v<TaskValueOf<F>, T>
    void add(F makeTask, RunOn where = RunOn::mainLoop) {
        auto child = std::make_shared<detail::SpawnedTask<T>>(where, MainLoop::current());
        bool cancelled = false;
        {
            std::lock_guard lock(state_->mutex);
            ++state_->running;
            state_->children.push_back(child);
            cancelled = state_->cancelled;
        }
        if (auto parent = state_->parent.lock()) {
            parent->addChild(child);
        }
        if (cancelled) {
            child->cancel();
        }
        std::weak_ptr<State> weakState = state_;
        auto root = detail::runSpawned<T>(child, std::move(makeTask));
        // Weak both ways: a child torn down with its loop must not keep itself alive.
        std::weak_ptr<detail::SpawnedTask<T>> weakChild = child;
        child->whenFinished([weakState, weakChild] {
            auto state = weakState.lock();
            auto finished = weakChild.lock();
            if (state && finished) {
                state->childFinished(finished);
            }
        });
        child->start(root.handle);
    }

    // Cancels every child, running or added later.
    void cancelAll() {
        std::vector<std::weak_ptr<detail::TaskContext>> children;
        {
            std::lock_guard lock(state_->mutex);
            state_->cancelled = true;
            children = state_->children;
        }
        for (auto& weak : children) {
            if (auto child = weak.lock()) {
                child->cancel();
            }
        }
    }

    bool isCancelled() const {
        std::lock_guard lock(state_->mutex);
        return state_->cancelled;
    }

    // True when no child is running and no result waits to be taken.
    bool isEmpty() const {
        std::lock_guard lock(state_->mutex);
        return state_->running == 0 && state_->finished.empty();
    }

    // The next child to complete: its value, or its error rethrown. Empty (false for void)
    // when the group has no children left.
    auto next() {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const {
                std::lock_guard lock(state->mutex);
                return !state->finished.empty() || state->running == 0;
            }
            bool await_suspend(std::coroutine_handle<> awaiting) {
                auto& task = detail::requireCurrentTask("TaskGroup::next");
                std::lock_guard lock(state->mutex);
                if (!state->finished.empty() || state->running == 0) {
                    return false;
                }
                state->waiter = std::make_shared<detail::Waker>(task.shared_from_this(), awaiting);
                return true;
            }
            NextResult await_resume() {
                std::shared_ptr<detail::SpawnedTask<T>> child;
                {
                    std::lock_guard lock(state->mutex);
                    if (state->finished.empty()) {
                        return NextResult{};
                    }
                    child = std::move(state->finished.front());
                    state->finished.pop_front();
                }
                if constexpr (std::is_void_v<T>) {
                    child->result();
                    return true;
                } else {
                    return NextResult(child->result());
                }
            }
        };
        return Awaiter{state_};
    }

    // Waits for every child, dropping results; rethrows the first error met, after all ended.
    Task<void> waitForAll() {
        std::exception_ptr firstError;
        for (;;) {
            try {
                if (!co_await next()) {
                    break;
                }
            } catch (...) {
                if (!firstError) {
                    firstError = std::current_exception();
                }
            }
        }
        if (firstError) {
            std::rethrow_exception(firstError);
        }
    }

private:
    struct State {
        std::mutex mutex;
        std::weak_ptr<detail::TaskContext> parent;
        bool cancelled = false;
        std::size_t running = 0;
        std::vector<std::weak_ptr<detail::TaskContext>> children;
        std::deque<std::shared_ptr<detail::SpawnedTask<T>>> finished;
        std::shared_ptr<detail::Waker> waiter;

        void childFinished(const std::shared_ptr<detail::SpawnedTask<T>>& child) {
            std::shared_ptr<detail::Waker> waker;
            {
                std::lock_guard lock(mutex);
                --running;
                finished.push_back(child);
                std::erase_if(children,
                              [&](const auto& weak) { return weak.expired() || weak.lock() == child; });
                waker = std::move(waiter);
            }
            if (waker) {
                waker->wake();
            }
        }
    };

    std::shared_ptr<State> state_;
};

} // namespace host
