#pragma once

#include "host/reactive/Publisher.hpp"
#include "host/reactive/SubjectCore.hpp"

#include <memory>
#include <optional>

namespace host {

// A published property. Every assignment, also of an equal value, first hands the new value
// to the subscribers of publisher() and then stores it, so a subscriber that reads the
// property from its callback still sees the old value. A new subscriber receives the current
// value at once. Confined to the main loop like the objects that hold it.
//     host::Published<bool> isSpatial{false};
//     isSpatial.publisher().sink([](bool spatial) { ... }).store(subscriptions);
//     isSpatial = true;
template <class T> class Published {
public:
    explicit Published(T initial = T{}) : state_(std::make_shared<State>(std::move(initial))) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    const T& get() const { return state_->value; }
    operator const T&() const { return state_->value; }
    const T* operator->() const { return &state_->value; }

    void set(T value) {
        state_->core->send(value);
        state_->value = std::move(value);
    }
    Published& operator=(T value) {
        set(std::move(value));
        return *this;
    }

    // Changes the value in place (for containers); subscribers receive the changed copy first.
    template <class F> void modify(F change) {
        T copy = state_->value;
        change(copy);
        set(std::move(copy));
    }

    AnyPublisher<T> publisher() const {
        std::weak_ptr<State> weakState = state_;
        auto core = state_->core;
        return AnyPublisher<T>([weakState, core](Subscriber<T> subscriber) {
            std::optional<T> current;
            if (auto state = weakState.lock()) {
                current = state->value;
            }
            return core->add(std::move(subscriber), current);
        });
    }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        std::shared_ptr<detail::SubjectCore<T>> core = std::make_shared<detail::SubjectCore<T>>();
    };

    std::shared_ptr<State> state_;
};

} // namespace host
