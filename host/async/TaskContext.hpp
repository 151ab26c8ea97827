#pragma once

#include "host/async/Executor.hpp"

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace host {
class MainLoop;
}

namespace host::detail {

// What one spawned task owns besides its coroutine frames: its cancellation state,
// the executor it runs on and the loop it belongs to. Every coroutine of the task
// (the root and the tasks it awaits) runs with this context as TaskContext::current().
//
// All resumptions go through resume(), which posts to the task's executor, so a
// coroutine is never resumed inside the code that woke it, and never after tear-down.
class TaskContext : public std::enable_shared_from_this<TaskContext> {
public:
    TaskContext(RunOn where, MainLoop& home);
    virtual ~TaskContext();
    TaskContext(const TaskContext&) = delete;
    TaskContext& operator=(const TaskContext&) = delete;

    // The context of the task whose code runs on this thread right now, or null.
    static TaskContext* current();

    RunOn runsOn() const { return where_; }
    // True once the task's coroutine has returned or thrown.
    virtual bool isFinished() const = 0;
    // Runs `callback` once the task finishes, on the thread that finishes it. Returns false,
    // without registering, when the task has finished already.
    virtual bool whenFinished(std::function<void()> callback) = 0;
    // The loop the task belongs to; null once that loop is gone.
    MainLoop* home() const;

    bool isCancelled() const { return cancelled_.load(std::memory_order_acquire); }
    // Sets the flag, runs the cancellation handlers once and cancels the children.
    void cancel();
    // Runs `handler` once when the task is cancelled. When it is cancelled already the
    // handler runs now and 0 is returned. Handlers must not block.
    std::uint64_t addCancelHandler(std::function<void()> handler);
    void removeCancelHandler(std::uint64_t id);
    // The child is cancelled with this task (at once, when this one is cancelled already).
    void addChild(const std::shared_ptr<TaskContext>& child);

    // Resumes a suspended coroutine of this task later, on the task's executor.
    void resume(std::coroutine_handle<> handle);

    // The root frame is owned here until it finishes; start() schedules its first run.
    void start(std::coroutine_handle<> rootFrame);
    // Called by the root coroutine as it ends.
    void rootFinished();
    // Called by the home loop as it is destroyed: destroys the suspended frame.
    void tearDown();

private:
    void run(std::coroutine_handle<> handle);

    const RunOn where_;
    std::atomic<bool> cancelled_{false};
    mutable std::mutex mutex_;
    MainLoop* home_;
    std::coroutine_handle<> rootFrame_;
    bool tornDown_ = false;
    bool running_ = false;
    std::uint64_t nextHandlerId_ = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> handlers_;
    std::vector<std::weak_ptr<TaskContext>> children_;
};

// The context of the running task; throws std::logic_error outside any task.
TaskContext& requireCurrentTask(const char* operation);

// A one-shot wake-up for a coroutine suspended in some awaiter. Whoever calls wake()
// first wins and resumes the coroutine through its task; later calls do nothing.
// Holds the task weakly, so registrations that outlive a torn-down task leak nothing.
class Waker {
public:
    Waker(const std::shared_ptr<TaskContext>& task, std::coroutine_handle<> handle)
        : task_(task), handle_(handle) {}
    // Returns true when this call woke the coroutine. `reason` is kept for the awaiter.
    bool wake(int reason = 1) {
        int expected = 0;
        if (!reason_.compare_exchange_strong(expected, reason, std::memory_order_acq_rel)) {
            return false;
        }
        if (auto task = task_.lock()) {
            task->resume(handle_);
        }
        return true;
    }
    bool isWoken() const { return reason_.load(std::memory_order_acquire) != 0; }
    int reason() const { return reason_.load(std::memory_order_acquire); }
    std::shared_ptr<TaskContext> task() const { return task_.lock(); }

private:
    std::weak_ptr<TaskContext> task_;
    std::coroutine_handle<> handle_;
    std::atomic<int> reason_{0};
};

// Registers a cancellation handler on a task and removes it again on destruction.
class CancelRegistration {
public:
    CancelRegistration() = default;
    CancelRegistration(const std::shared_ptr<TaskContext>& task, std::function<void()> handler);
    CancelRegistration(CancelRegistration&& other) noexcept { *this = std::move(other); }
    CancelRegistration& operator=(CancelRegistration&& other) noexcept;
    ~CancelRegistration() { reset(); }
    void reset();

private:
    std::weak_ptr<TaskContext> task_;
    std::uint64_t id_ = 0;
};

} // namespace host::detail
