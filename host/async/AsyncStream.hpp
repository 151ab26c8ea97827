#pragma once

#include "host/async/TaskContext.hpp"

#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace host {

// Why a stream's termination handler ran.
enum class StreamTermination { finished, cancelled };

// What happened to an element handed to AsyncStream::Continuation::yield.
enum class YieldResult { enqueued, terminated };

// An asynchronous single-consumer sequence with an unbounded buffer.
//
// Producers push through a Continuation (copyable, safe from any thread; yield never blocks
// and never drops while the stream is open). The one consumer awaits next() in a loop:
//     while (auto event = co_await stream.next()) { use(*event); }
// next() answers the elements in order and then nothing once the stream has finished.
//
// The termination handler runs exactly once: on finish() (even with elements still buffered,
// which the consumer goes on reading), when the consumer's task is cancelled (before or while
// it awaits next()), or when the consumer destroys the stream. In the last two cases the
// buffered elements are dropped and next() answers nothing from then on.
template <class T> class AsyncStream {
    struct State;

public:
    class Continuation {
    public:
        Continuation() = default;

        // Buffers the element for the consumer; `terminated` once the stream has ended.
        YieldResult yield(T element) const {
            std::shared_ptr<detail::Waker> waiter;
            {
                std::lock_guard lock(state_->mutex);
                if (state_->terminated) {
                    return YieldResult::terminated;
                }
                state_->buffer.push_back(std::move(element));
                waiter = std::move(state_->waiter);
            }
            if (waiter) {
                waiter->wake();
            }
            return YieldResult::enqueued;
        }

        // Ends the stream after the elements already buffered. Later calls do nothing.
        void finish() const { state_->terminate(StreamTermination::finished); }

        // Installs the termination handler (replacing any earlier one, or removing it with
        // null). When the stream has already terminated, the handler runs at once.
        void setOnTermination(std::function<void(StreamTermination)> handler) const {
            std::optional<StreamTermination> already;
            {
                std::lock_guard lock(state_->mutex);
                if (!state_->terminated) {
                    state_->onTermination = std::move(handler);
                    return;
                }
                already = state_->termination;
            }
            if (handler && already) {
                handler(*already);
            }
        }

        bool isValid() const { return static_cast<bool>(state_); }
        friend bool operator==(const Continuation& a, const Continuation& b) { return a.state_ == b.state_; }

    private:
        friend class AsyncStream;
        explicit Continuation(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    // Makes the stream and runs `build` with its continuation at once, before returning.
    explicit AsyncStream(const std::function<void(Continuation)>& build) : state_(std::make_shared<State>()) {
        build(Continuation(state_));
    }

    // A stream and its continuation, for producers that are set up after the stream.
    static std::pair<AsyncStream, Continuation> makeStream() {
        AsyncStream stream([](Continuation) {});
        Continuation continuation(stream.state_);
        return {std::move(stream), std::move(continuation)};
    }

    AsyncStream(AsyncStream&& other) noexcept : state_(std::move(other.state_)) {}
    AsyncStream& operator=(AsyncStream&& other) noexcept {
        if (this != &other) {
            discard();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    AsyncStream(const AsyncStream&) = delete;
    AsyncStream& operator=(const AsyncStream&) = delete;
    ~AsyncStream() { discard(); }

    // The next element, or nothing once the stream has ended (or the consumer's task was
    // cancelled). Only one next() may be pending at a time.
    auto next() {
        struct Awaiter {
            std::shared_ptr<State> state;
            detail::CancelRegistration onCancel;

            bool await_ready() {
                auto& task = detail::requireCurrentTask("AsyncStream::next");
                if (task.isCancelled()) {
                    state->terminate(StreamTermination::cancelled);
                    return true;
                }
                std::lock_guard lock(state->mutex);
                return !state->buffer.empty() || state->terminated;
            }

            bool await_suspend(std::coroutine_handle<> awaiting) {
                auto task = detail::TaskContext::current()->shared_from_this();
                {
                    std::lock_guard lock(state->mutex);
                    if (!state->buffer.empty() || state->terminated) {
                        return false;
                    }
                    if (state->waiter) {
                        throw std::logic_error("an AsyncStream has only one consumer at a time");
                    }
                    state->waiter = std::make_shared<detail::Waker>(task, awaiting);
                }
                std::weak_ptr<State> weakState = state;
                onCancel = detail::CancelRegistration(task, [weakState] {
                    if (auto cancelled = weakState.lock()) {
                        cancelled->terminate(StreamTermination::cancelled);
                    }
                });
                return true;
            }

            std::optional<T> await_resume() {
                onCancel.reset();
                std::lock_guard lock(state->mutex);
                if (state->buffer.empty()) {
                    return std::nullopt;
                }
                std::optional<T> element(std::move(state->buffer.front()));
                state->buffer.pop_front();
                return element;
            }
        };
        if (!state_) {
            throw std::logic_error("AsyncStream used after it was moved from");
        }
        return Awaiter{state_, {}};
    }

private:
    struct State {
        std::mutex mutex;
        std::deque<T> buffer;
        bool terminated = false;
        std::optional<StreamTermination> termination;
        std::function<void(StreamTermination)> onTermination;
        std::shared_ptr<detail::Waker> waiter;

        void terminate(StreamTermination reason) {
            std::function<void(StreamTermination)> handler;
            std::shared_ptr<detail::Waker> waker;
            std::deque<T> dropped;
            {
                std::lock_guard lock(mutex);
                if (reason == StreamTermination::cancelled) {
                    dropped.swap(buffer);
                }
                if (terminated) {
                    return;
                }
                terminated = true;
                termination = reason;
                handler = std::move(onTermination);
                onTermination = nullptr;
                waker = std::move(waiter);
            }
            if (handler) {
                handler(reason);
            }
            if (waker) {
                waker->wake();
            }
        }
    };

    void discard() {
        if (state_) {
            state_->terminate(StreamTermination::cancelled);
            state_.reset();
        }
    }

    std::shared_ptr<State> state_;
};

} // namespace host
