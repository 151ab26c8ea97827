/*
 * Pairs senders with receivers under one mutex. Each side first looks for a waiting partner: if
 * there is one, the value moves straight across, the partner is woken and the arriving task goes
 * on without suspending. Otherwise the arriving task queues an entry with its waker and suspends
 * until a partner, close() or its own cancellation takes the entry out. Whoever removes an entry
 * from its queue is the one that wakes it, after letting go of the lock, so an entry is woken
 * once.
 */
#pragma once

#include "host/async/TaskContext.hpp"

#include <algorithm>
#include <coroutine>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace host {

// An unbuffered channel between tasks: `co_await send(value)` suspends until a receiver has
// taken the value; `co_await receive()` suspends until a value is sent. Values are taken in
// the order they were sent. After close(), pending and later sends answer false, and
// receivers answer nothing. A cancelled task's send answers false and its receive nothing.
// Copies of a channel share it. Safe from any thread.
template <class T> class Channel {
    // A waiting send. The awaiter and the queue share the entry, so a receiver can take the value
    // and set `delivered` through its own reference. `waker` stays null unless the entry was
    // queued.
    struct Sender {
        T value;
        std::shared_ptr<detail::Waker> waker;
        bool delivered = false;
    };
    // A waiting receive. `value` is filled under the channel's mutex by the sender that serves it;
    // if it is still empty on resumption, nothing was received.
    struct Receiver {
        std::optional<T> value;
        std::shared_ptr<detail::Waker> waker;
    };
    // At most one of the two queues has entries at any time, because a task queues itself only
    // after finding the other queue empty under the same lock. Once `closed` is set, nothing is
    // queued again.
    struct State {
        std::mutex mutex;
        bool closed = false;
        std::deque<std::shared_ptr<Sender>> senders;
        std::deque<std::shared_ptr<Receiver>> receivers;
    };

public:
    Channel() : state_(std::make_shared<State>()) {}

    // Answers true once a receiver has taken the value, false when it was never taken.
    auto send(T value) {
        struct Awaiter {
            std::shared_ptr<State> state;
            std::shared_ptr<Sender> entry;
            bool result = false;
            detail::CancelRegistration onCancel;

            bool await_ready() const noexcept { return false; }
            // Returning false resumes the caller at once, which covers a closed channel, a
            // cancelled task and a direct handover. Returning true leaves it suspended with its
            // entry queued.
            bool await_suspend(std::coroutine_handle<> awaiting) {
                auto& task = detail::requireCurrentTask("Channel::send");
                std::shared_ptr<Receiver> receiver;
                {
                    std::lock_guard lock(state->mutex);
                    if (state->closed || task.isCancelled()) {
                        return false;
                    }
                    if (!state->receivers.empty()) {
                        receiver = std::move(state->receivers.front());
                        state->receivers.pop_front();
                        // The receiver is still suspended, so its entry can be filled here; it
                        // reads the value only after the wake below.
                        receiver->value.emplace(std::move(entry->value));
                        result = true;
                    } else {
                        entry->waker = std::make_shared<detail::Waker>(task.shared_from_this(), awaiting);
                        state->senders.push_back(entry);
                    }
                }
                if (receiver) {
                    receiver->waker->wake();
                    return false;
                }
                // The cancel handler holds weak references, so a registration keeps neither the
                // channel state nor the entry alive.
                std::weak_ptr<State> weakState = state;
                std::weak_ptr<Sender> weakEntry = entry;
                onCancel = detail::CancelRegistration(task.shared_from_this(), [weakState, weakEntry] {
                    withdraw(weakState, weakEntry, &State::senders);
                });
                return true;
            }
            bool await_resume() {
                onCancel.reset();
                // A waker means the entry was queued, so the answer is what a receiver recorded in
                // `delivered`, read under the lock it was written under. Without one the outcome
                // was settled in await_suspend: `result` is true after a direct handover and false
                // for a closed channel or cancelled task.
                if (entry->waker) {
                    std::lock_guard lock(state->mutex);
                    return entry->delivered;
                }
                return result;
            }
        };
        // Calling send() only packs the value; it is offered to receivers when the result is
        // awaited.
        return Awaiter{state_, std::make_shared<Sender>(Sender{std::move(value), nullptr, false}), false, {}};
    }

    // The next value sent, or nothing once the channel is closed.
    auto receive() {
        struct Awaiter {
            std::shared_ptr<State> state;
            std::shared_ptr<Receiver> entry;
            detail::CancelRegistration onCancel;

            bool await_ready() const noexcept { return false; }
            bool await_suspend(std::coroutine_handle<> awaiting) {
                auto& task = detail::requireCurrentTask("Channel::receive");
                std::shared_ptr<Sender> sender;
                {
                    std::lock_guard lock(state->mutex);
                    if (state->closed || task.isCancelled()) {
                        return false;
                    }
                    if (!state->senders.empty()) {
                        sender = std::move(state->senders.front());
                        state->senders.pop_front();
                        // Both steps happen under the lock, so a cancellation arriving now finds
                        // the sender gone from the queue and its send still answers true.
                        entry->value.emplace(std::move(sender->value));
                        sender->delivered = true;
                    } else {
                        entry->waker = std::make_shared<detail::Waker>(task.shared_from_this(), awaiting);
                        state->receivers.push_back(entry);
                    }
                }
                if (sender) {
                    sender->waker->wake();
                    return false;
                }
                std::weak_ptr<State> weakState = state;
                std::weak_ptr<Receiver> weakEntry = entry;
                onCancel = detail::CancelRegistration(task.shared_from_this(), [weakState, weakEntry] {
                    withdraw(weakState, weakEntry, &State::receivers);
                });
                return true;
            }
            std::optional<T> await_resume() {
                onCancel.reset();
                std::lock_guard lock(state->mutex);
                // No separate flag is needed: closing, cancellation and withdrawal all leave the
                // optional empty.
                return std::move(entry->value);
            }
        };
        return Awaiter{state_, std::make_shared<Receiver>(), {}};
    }

    // Ends the channel: waiting senders answer false, waiting receivers nothing.
    void close() {
        // The queues are swapped out under the lock and woken after it, since woken tasks take the
        // same mutex in await_resume. A second close() finds both queues empty and wakes no one.
        std::deque<std::shared_ptr<Sender>> senders;
        std::deque<std::shared_ptr<Receiver>> receivers;
        {
            std::lock_guard lock(state_->mutex);
            state_->closed = true;
            senders.swap(state_->senders);
            receivers.swap(state_->receivers);
        }
        for (auto& sender : senders) {
            sender->waker->wake();
        }
        for (auto& receiver : receivers) {
            receiver->waker->wake();
        }
    }

    bool isClosed() const {
        std::lock_guard lock(state_->mutex);
        return state_->closed;
    }

private:
    // Takes a cancelled waiter out of its queue and wakes it, unless it was served already.
    template <class Entry>
    static void withdraw(const std::weak_ptr<State>& weakState, const std::weak_ptr<Entry>& weakEntry,
                         std::deque<std::shared_ptr<Entry>> State::*queue) {
        auto state = weakState.lock();
        auto entry = weakEntry.lock();
        if (!state || !entry) {
            return;
        }
        {
            std::lock_guard lock(state->mutex);
            // The member pointer picks the senders' or receivers' queue. The search compares
            // shared pointers, so it finds this very entry and not one with an equal value.
            auto& waiting = (*state).*queue;
            auto found = std::find(waiting.begin(), waiting.end(), entry);
            // A partner or close() has already removed the entry and does the wake; a wake from
            // here would be a second one for the same suspension.
            if (found == waiting.end()) {
                return;
            }
            waiting.erase(found);
        }
        entry->waker->wake();
    }

    std::shared_ptr<State> state_;
};

} // namespace host
