#pragma once

#include "host/async/MainLoop.hpp"
#include "host/async/TaskContext.hpp"
#include "host/async/WorkerPool.hpp"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace host {

namespace detail {

// Runs a job on another executor (a worker pool, or the task's main loop when no pool is given)
// and resumes the awaiting task on its own executor with the outcome.
template <class R> class WorkerAwaiter {
public:
    WorkerAwaiter(std::function<R()> job, WorkerPool* pool) : job_(std::move(job)), pool_(pool) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> awaiting) {
        auto& task = requireCurrentTask(pool_ != nullptr ? "runOnWorker" : "runOnMainLoop");
        outcome_ = std::make_shared<Outcome>();
        outcome_->waker = std::make_shared<Waker>(task.shared_from_this(), awaiting);
        MainLoop* loop = task.home();
        if (loop == nullptr) {
            return; // the loop is being torn down
        }
        // Work on a pool posts back later: the loop counts it as pending outside work meanwhile.
        auto work =
            std::make_shared<ExternalWork>(pool_ != nullptr ? loop->beginExternalWork() : ExternalWork());
        Executor& target = pool_ != nullptr ? static_cast<Executor&>(*pool_) : static_cast<Executor&>(*loop);
        // Nothing of this awaiter is touched after execute(): the task may resume at once.
        target.execute([outcome = outcome_, job = std::move(job_), work] {
            try {
                if constexpr (std::is_void_v<R>) {
                    job();
                    outcome->value.emplace(true);
                } else {
                    outcome->value.emplace(job());
                }
            } catch (...) {
                outcome->error = std::current_exception();
            }
            outcome->waker->wake();
            work->release();
        });
    }

    R await_resume() {
        if (outcome_->error) {
            std::rethrow_exception(outcome_->error);
        }
        if constexpr (!std::is_void_v<R>) {
            return std::move(*outcome_->value);
        }
    }

private:
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> value;
        std::exception_ptr error;
        std::shared_ptr<Waker> waker;
    };

    std::function<R()> job_;
    WorkerPool* pool_; // null: the task's main loop
    std::shared_ptr<Outcome> outcome_;
};

} // namespace detail

// Runs `job` on the worker pool and resumes the awaiting task on its own executor (the main
// loop for main-loop tasks) with the job's result, or rethrows the job's exception there.
// The job is copied onto the worker: hand it copies or immutable data, never objects the
// main loop may change meanwhile. Cancelling the task does not stop a running job.
//     int best = co_await host::runOnWorker([board] { return search(board); });
template <class F>
detail::WorkerAwaiter<std::invoke_result_t<F&>> runOnWorker(F job, WorkerPool& pool = WorkerPool::shared()) {
    return {std::function<std::invoke_result_t<F&>()>(std::move(job)), &pool};
}

// Runs `job` on the task's main loop and resumes the awaiting task (on its own executor) with
// the result: how a task on the worker pool touches main-loop state.
//     co_await host::runOnMainLoop([weakModel, move] { if (auto model = weakModel.lock()) model->apply(move);
//     });
template <class F> detail::WorkerAwaiter<std::invoke_result_t<F&>> runOnMainLoop(F job) {
    return {std::function<std::invoke_result_t<F&>()>(std::move(job)), nullptr};
}

} // namespace host
