#pragma once

#include "host/async/Executor.hpp"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

// A fixed set of worker threads for CPU-heavy work (bot searches, decoding, database I/O).
// Jobs start in submission order but run in parallel. A job works on copies or immutable
// data, never on objects the main loop may change; results go back to the main loop
// (see runOnWorker).
class WorkerPool final : public Executor {
public:
    explicit WorkerPool(std::size_t threadCount);
    // Finishes the jobs already submitted, then joins the threads.
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The pool shared by the whole program: one thread per core but one (the main loop's), at least one.
    static WorkerPool& shared();

    void execute(std::function<void()> job) override;
    std::size_t threadCount() const { return threads_.size(); }
    // True on one of this pool's threads.
    bool isWorkerThread() const;

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace host
