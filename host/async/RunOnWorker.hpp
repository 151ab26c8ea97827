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

template <class R>
class WorkerAwaiter {
public:
    WorkerAwaiter(std::function<R()> job, WorkerPool& pool) : job_(std::move(job)), pool_(&pool) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        auto& task = requireCurrentTask("runOnWorker");
        outcome_ = std::make_shared<Outcome>();
        outcome_->waker = std::make_shared<Waker>(task.shared_from_this(), awaiting);
        MainLoop* loop = task.home();
        if (loop == nullptr) {
            return; // the loop is being torn down
        }
        auto work = std::make_shared<ExternalWork>(loop->beginExternalWork());
        // Nothing of this awaiter is touched after execute(): the task may resume at once.
        pool_->execute([outcome = outcome_, job = std::move(job_), work] {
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

    R await_resume()
    {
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
    WorkerPool* pool_;
    std::shared_ptr<Outcome> outcome_;
};

} // namespace detail

// Runs `job` on the worker pool and resumes the awaiting task on its own executor (the main
// loop for main-loop tasks) with the job's result, or rethrows the job's exception there.
// The job is copied onto the worker: hand it copies or immutable data, never objects the
// main loop may change meanwhile. Cancelling the task does not stop a running job.
//     int best = co_await host::runOnWorker([board] { return search(board); });
template <class F>
detail::WorkerAwaiter<std::invoke_result_t<F&>> runOnWorker(F job, WorkerPool& pool = WorkerPool::shared())
{
    return {std::function<std::invoke_result_t<F&>()>(std::move(job)), pool};
}

} // namespace host
