#pragma once

#include "host/async/Spawn.hpp"

#include <memory>
#include <mutex>
#include <vector>

namespace host {

// A first-in-first-out queue of asynchronous jobs: each job starts only after the one added
// before it has finished (however it finished), so jobs run one after another in the order
// they were added. Each job is its own task; add() answers its handle, which can be awaited
// for the job's result. Destroying the queue does not stop jobs already added.
//     queue.add([this_weak]() -> host::Task<void> { ... });
class AsyncJobQueue {
public:
    explicit AsyncJobQueue(RunOn where = RunOn::mainLoop) : where_(where) {}

    template <TaskFactory F> TaskHandle<TaskValueOf<F>> add(F makeJob) {
        using T = TaskValueOf<F>;
        std::lock_guard lock(mutex_);
        AnyTask previous = last_;
        auto handle = spawn(
            [previous, makeJob = std::move(makeJob)]() mutable -> Task<T> {
                co_await previous.finished();
                co_return co_await makeJob();
            },
            where_);
        last_ = handle;
        std::erase_if(pending_, [](const AnyTask& job) { return job.isFinished(); });
        pending_.push_back(handle);
        return handle;
    }

    // Cancels every job not finished yet; the jobs still run in order, cancelled.
    void cancelAll() {
        std::vector<AnyTask> jobs;
        {
            std::lock_guard lock(mutex_);
            jobs = pending_;
        }
        for (auto& job : jobs) {
            job.cancel();
        }
    }

private:
    RunOn where_;
    std::mutex mutex_;
    AnyTask last_;
    std::vector<AnyTask> pending_;
};

} // namespace host
