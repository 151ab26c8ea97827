/*
 * Runs queued jobs on a fixed set of threads: execute() appends under the mutex and wakes one
 * thread, work() takes the oldest job and runs it unlocked.
 */
#include "host/async/WorkerPool.hpp"

#include "host/log/Log.hpp"

#include <algorithm>
#include <exception>

namespace host {

namespace {
thread_local const WorkerPool* currentPool = nullptr;
}

WorkerPool::WorkerPool(std::size_t threadCount) {
    threadCount = std::max<std::size_t>(threadCount, 1);
    threads_.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a thread between testing the predicate and sleeping cannot miss
        // the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
}

WorkerPool& WorkerPool::shared() {
    // hardware_concurrency() may return 0 when unknown; max then gives 2, so one thread. Eight
    // cores give seven.
    static WorkerPool pool(std::max(2u, std::thread::hardware_concurrency()) - 1);
    return pool;
}

void WorkerPool::execute(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool WorkerPool::isWorkerThread() const {
    return currentPool == this;
}

void WorkerPool::work() {
    currentPool = this;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Empty here means stopping, so jobs queued earlier still run before the thread exits.
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // An exception escaping a thread's function would terminate the program.
        try {
            job();
        } catch (const std::exception& error) {
            Logger("host", "async").error(std::string("a worker job threw: ") + error.what());
        } catch (...) {
            Logger("host", "async").error("a worker job threw a non-standard exception");
        }
    }
}

} // namespace host
