/*
 * Gives an executor strict ordering: items wait in a shared State, and a drain job posted to the
 * target runs them one after another. That job shares ownership of the State, so items already
 * added outlive the SerialQueue object. Delayed items first wait on the current main loop's timer,
 * then join the queue like others. A thread-local pointer records which queue is running, so
 * runSync() can call an item directly instead of waiting for itself.
 */
#include "host/async/SerialQueue.hpp"

#include "host/log/Log.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace host {

namespace {
thread_local const SerialQueue::State* runningQueue = nullptr;
}

struct SerialQueue::State : std::enable_shared_from_this<SerialQueue::State> {
    State(std::string label, Executor& target) : label(std::move(label)), target(target) {}

    const std::string label;
    Executor& target;
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    // Guarded by mutex; true from the add() that posts a drain until a drain finds the queue
    // empty. Three quick adds to an idle queue thus post one drain, not three.
    bool scheduled = false;

    void add(std::function<void()> item) {
        bool schedule = false;
        {
            std::lock_guard lock(mutex);
            items.push_back(std::move(item));
            schedule = !std::exchange(scheduled, true);
        }
        // Called after the lock is released, since drain() takes the same mutex and a target may
        // run the job in place.
        if (schedule) {
            target.execute([self = shared_from_this()] { self->drain(); });
        }
    }

    // Runs the waiting items in order until none is left.
    void drain() {
        // Drains can nest: when an item of queue A on the main loop syncs on queue B, the pointer
        // goes A, B, then back to A.
        const auto* previous = runningQueue;
        runningQueue = this;
        for (;;) {
            std::function<void()> item;
            {
                std::lock_guard lock(mutex);
                if (items.empty()) {
                    // Cleared under the same lock as the empty check, so a concurrent add() is
                    // either seen by this loop or posts a new drain.
                    scheduled = false;
                    break;
                }
                item = std::move(items.front());
                items.pop_front();
            }
            runItem(item);
        }
        runningQueue = previous;
    }

    // Nothing may escape from here: an exception leaving drain() would keep scheduled true, and
    // later adds would never post another drain.
    void runItem(const std::function<void()>& item) const {
        try {
            item();
        } catch (const std::exception& error) {
            Logger("host", "async").error("an item of queue " + label + " threw: " + error.what());
        } catch (...) {
            Logger("host", "async").error("an item of queue " + label + " threw");
        }
    }
};

void DelayedItem::cancel() const {
    if (cancelled_) {
        // The flag also stops an item that has left the timer and waits in the queue, where
        // cancelling the timer no longer reaches it.
        cancelled_->store(true);
        timer_.cancel();
    }
}

SerialQueue::SerialQueue(std::string label, Executor& target)
    : state_(std::make_shared<State>(std::move(label), target)) {}

SerialQueue::~SerialQueue() = default;

const std::string& SerialQueue::label() const {
    return state_->label;
}

void SerialQueue::async(std::function<void()> item) {
    state_->add(std::move(item));
}

DelayedItem SerialQueue::asyncAfter(double seconds, std::function<void()> item) {
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<State> weakState = state_;
    // The weak pointer lets a pending delay expire without effect once the queue's State is gone.
    auto timer = MainLoop::current().postAfter(seconds, [weakState, cancelled, item = std::move(item)] {
        auto state = weakState.lock();
        if (!state || cancelled->load()) {
            return;
        }
        state->add([cancelled, item] {
            if (!cancelled->load()) {
                item();
            }
        });
    });
    return DelayedItem(std::move(timer), std::move(cancelled));
}

bool SerialQueue::isCurrent() const {
    return runningQueue == state_.get();
}

void SerialQueue::runSync(const std::function<void()>& item) {
    if (isCurrent()) {
        item();
        return;
    }
    auto* loop = dynamic_cast<MainLoop*>(&state_->target);
    if (loop != nullptr && loop->isLoopThread()) {
        // Waiting here would block the very thread that runs the queue: run it inline.
        state_->drain();
        const auto* previous = runningQueue;
        runningQueue = state_.get();
        item();
        runningQueue = previous;
        return;
    }
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    // Capturing by reference works because this call blocks until done is set. The item must not
    // throw: runItem() would swallow the exception and the wait would never end, which is why
    // sync() catches inside the item.
    state_->add([&] {
        item();
        // Notified under the lock: the waiter owns the condition variable and may return
        // (destroying it) as soon as it sees `done`.
        std::lock_guard lock(doneMutex);
        done = true;
        doneSignal.notify_all();
    });
    std::unique_lock lock(doneMutex);
    doneSignal.wait(lock, [&] { return done; });
}

} // namespace host
