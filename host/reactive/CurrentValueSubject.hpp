/*
 * Keeps the latest value in a shared State beside a SubjectCore, which holds the subscriber list
 * and does the delivery. send() writes the value under State's mutex and then lets the core hand
 * it on, while subscribe() copies it under the same mutex and passes the copy to the core as the
 * first delivery. The core locks a mutex of its own, and the two are not held together.
 */
#pragma once

#include "host/reactive/Publisher.hpp"
#include "host/reactive/SubjectCore.hpp"

#include <memory>
#include <mutex>
#include <optional>

namespace host {

// Holds a current value: a new subscriber receives it at once, then every value sent.
// send() stores the value before handing it on. Copies share one subject.
template <class T> class CurrentValueSubject : public PublisherSinks<CurrentValueSubject<T>, T> {
public:
    using Output = T;

    explicit CurrentValueSubject(T initial) : state_(std::make_shared<State>(std::move(initial))) {}

    T value() const {
        std::lock_guard lock(state_->mutex);
        return state_->value;
    }
    // The same as send().
    void setValue(const T& value) const { send(value); }

    void send(const T& value) const {
        // A completed subject leaves its stored value alone, so value() goes on answering what was
        // stored before the completion.
        if (state_->core->isCompleted()) {
            return;
        }
        {
            // The lock ends with this block because a callback may call value(), which takes the
            // same non-recursive mutex.
            std::lock_guard lock(state_->mutex);
            state_->value = value;
        }
        state_->core->send(value);
    }
    void send(const Completion& completion) const { state_->core->complete(completion); }

    AnyCancellable subscribe(Subscriber<T> subscriber) const {
        return state_->subscribe(std::move(subscriber));
    }

    AnyPublisher<T> eraseToAnyPublisher() const {
        auto state = state_;
        return AnyPublisher<T>(
            [state](Subscriber<T> subscriber) { return state->subscribe(std::move(subscriber)); });
    }

    std::size_t subscriberCount() const { return state_->core->subscriberCount(); }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        AnyCancellable subscribe(Subscriber<T> subscriber) {
            std::optional<T> current;
            {
                std::lock_guard lock(mutex);
                current = value;
            }
            // Once the core has completed it ignores this copy, and the subscriber receives the
            // completion alone.
            return core->add(std::move(subscriber), current);
        }

        std::mutex mutex;
        T value;
        std::shared_ptr<detail::SubjectCore<T>> core = std::make_shared<detail::SubjectCore<T>>();
    };

    std::shared_ptr<State> state_;
};

} // namespace host
