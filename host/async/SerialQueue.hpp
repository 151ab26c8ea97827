#pragma once

#include "host/async/Executor.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/WorkerPool.hpp"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace host {

// An item scheduled with SerialQueue::asyncAfter. cancel() stops it if it has not started.
class DelayedItem {
public:
    DelayedItem() = default;
    void cancel() const;
    bool isCancelled() const { return cancelled_ && cancelled_->load(); }

private:
    friend class SerialQueue;
    DelayedItem(TimerHandle timer, std::shared_ptr<std::atomic<bool>> cancelled)
        : timer_(std::move(timer)), cancelled_(std::move(cancelled)) {}
    TimerHandle timer_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

// Runs items one at a time in the order they were added, on a target executor (the worker
// pool by default, or the main loop). Items on one queue never overlap; a thrown exception
// is logged and the queue goes on.
class SerialQueue {
public:
    explicit SerialQueue(std::string label, Executor& target = WorkerPool::shared());
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;
    // Items already added still run.
    ~SerialQueue();

    const std::string& label() const;

    void async(std::function<void()> item);

    // Runs the item after the ones added before it and waits for it; answers its result
    // or rethrows its exception. Called from one of this queue's own items it runs at once;
    // on the main loop's thread with the main loop as target it runs the waiting items inline.
    template <class F> std::invoke_result_t<F&> sync(F item) {
        using R = std::invoke_result_t<F&>;
        std::exception_ptr error;
        if constexpr (std::is_void_v<R>) {
            runSync([&] {
                try {
                    item();
                } catch (...) {
                    error = std::current_exception();
                }
            });
            if (error) {
                std::rethrow_exception(error);
            }
        } else {
            std::optional<R> result;
            runSync([&] {
                try {
                    result.emplace(item());
                } catch (...) {
                    error = std::current_exception();
                }
            });
            if (error) {
                std::rethrow_exception(error);
            }
            return std::move(*result);
        }
    }

    // Adds the item after `seconds` of main-loop time, unless cancelled first.
    DelayedItem asyncAfter(double seconds, std::function<void()> item);

    // True while one of this queue's items runs on the calling thread.
    bool isCurrent() const;

    struct State;

private:
    void runSync(const std::function<void()>& item);

    std::shared_ptr<State> state_;
};

} // namespace host
