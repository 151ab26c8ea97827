#pragma once

#include "host/async/MainLoop.hpp"
#include "host/reactive/Publisher.hpp"

#include <deque>
#include <memory>
#include <mutex>

namespace platform {

namespace detail {

// One subscriber's buffer and timer. Values may arrive on any thread; the mutex orders every
// change to the buffer and the timer, and the loop delivers.
template <class T> class ConstantRateInner : public std::enable_shared_from_this<ConstantRateInner<T>> {
public:
    ConstantRateInner(std::function<void(const T&)> downstream, double rate, host::MainLoop& scheduler)
        : downstream_(std::move(downstream)), rate_(rate), scheduler_(scheduler) {}

    void receive(const T& value) {
        std::lock_guard lock(mutex_);
        buffer_.push_back(value);
        if (!ticking_) {
            ticking_ = true;
            schedule(0.0);
        }
    }

    // The subscriber is gone: as complete(), and nothing already handed to the loop goes out.
    void cancel() {
        complete();
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }

    // The upstream ended: stop for good, drop what waits and tell the downstream nothing.
    void complete() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        ticking_ = false;
        buffer_.clear();
        timer_.cancel();
    }

private:
    bool isCancelled() {
        std::lock_guard lock(mutex_);
        return cancelled_;
    }

    void schedule(double delay) {
        std::weak_ptr<ConstantRateInner> weak = this->shared_from_this();
        timer_ = scheduler_.postAfter(delay, [weak] {
            if (auto inner = weak.lock()) {
                inner->tick();
            }
        });
    }

    void tick() {
        std::lock_guard lock(mutex_);
        if (stopped_ || buffer_.empty()) {
            ticking_ = false;
            return;
        }
        T value = std::move(buffer_.front());
        buffer_.pop_front();
        std::weak_ptr<ConstantRateInner> weak = this->shared_from_this();
        scheduler_.post([weak, value] {
            if (auto inner = weak.lock(); inner && inner->downstream_ && !inner->isCancelled()) {
                inner->downstream_(value);
            }
        });
        schedule(rate_);
    }

    std::function<void(const T&)> downstream_;
    double rate_;
    host::MainLoop& scheduler_;
    std::mutex mutex_;
    std::deque<T> buffer_;
    bool ticking_ = false;
    bool stopped_ = false;
    bool cancelled_ = false;
    host::TimerHandle timer_;
};

} // namespace detail

// Passes on every upstream value in order, but never two within one `rate` (seconds),
// holding back values that come faster in an unbounded first-in-first-out buffer. A value
// that finds the timer idle goes out at once. The upstream's completion stops the timer and
// drops what is still buffered; it is not passed on. Every subscriber has its own buffer.
template <class T>
host::AnyPublisher<T> constantRate(const host::AnyPublisher<T>& upstream, double rate,
                                   host::MainLoop& scheduler) {
    return host::AnyPublisher<T>([upstream, rate, &scheduler](host::Subscriber<T> downstream) {
        auto inner = std::make_shared<detail::ConstantRateInner<T>>(downstream.receive, rate, scheduler);
        std::weak_ptr<detail::ConstantRateInner<T>> weak = inner;
        auto subscription =
            std::make_shared<host::AnyCancellable>(upstream.subscribe({[weak](const T& value) {
                                                                           if (auto held = weak.lock()) {
                                                                               held->receive(value);
                                                                           }
                                                                       },
                                                                       [weak](const host::Completion&) {
                                                                           if (auto held = weak.lock()) {
                                                                               held->complete();
                                                                           }
                                                                       }}));
        return host::AnyCancellable([inner, subscription] {
            subscription->cancel();
            inner->cancel();
        });
    });
}

} // namespace platform
