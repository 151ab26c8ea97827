#include "host/async/ParallelFor.hpp"

#include "host/async/WorkerPool.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace host {

namespace {

// Shared by the caller and its helpers. A helper that starts after every index was taken
// finds nothing to do and never touches the body, which may be gone by then.
class ParallelRun {
public:
    ParallelRun(std::size_t count, const std::function<void(std::size_t)>& body)
        : count_(count), body_(&body) {}

    // Takes and runs indices until none is left.
    void work() {
        for (std::size_t index = next_++; index < count_; index = next_++) {
            std::exception_ptr error;
            try {
                (*body_)(index);
            } catch (...) {
                error = std::current_exception();
            }
            finish(error);
        }
    }

    // Waits for every index, then rethrows the first error.
    void wait() {
        std::unique_lock lock(mutex_);
        allFinished_.wait(lock, [this] { return finished_ == count_; });
        if (error_) {
            std::rethrow_exception(error_);
        }
    }

private:
    void finish(const std::exception_ptr& error) {
        std::lock_guard lock(mutex_);
        if (error && !error_) {
            error_ = error;
        }
        if (++finished_ == count_) {
            allFinished_.notify_all();
        }
    }

    const std::size_t count_;
    const std::function<void(std::size_t)>* const body_;
    std::atomic<std::size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable allFinished_;
    std::size_t finished_ = 0;
    std::exception_ptr error_;
};

} // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body, WorkerPool& pool) {
    if (count == 0) {
        return;
    }
    auto run = std::make_shared<ParallelRun>(count, body);
    const std::size_t helpers = std::min(pool.threadCount(), count - 1);
    for (std::size_t i = 0; i < helpers; ++i) {
        pool.execute([run] { run->work(); });
    }
    run->work();
    run->wait();
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body) {
    parallelFor(count, body, WorkerPool::shared());
}

} // namespace host
