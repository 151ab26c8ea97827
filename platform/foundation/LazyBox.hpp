#pragma once

#include <functional>
#include <memory>
#include <variant>

namespace platform {

// A value computed on first read and cached. Copies share the box and with it the cached
// value, so records holding a LazyBox compute their derived values once between them.
template <class T> class LazyBox {
public:
    explicit LazyBox(std::function<T()> compute) : state_(std::make_shared<State>(std::move(compute))) {}

    // Calls the computing function at most once per box; it is released once the value is cached.
    T value() const {
        if (auto* pending = std::get_if<std::function<T()>>(&state_->value)) {
            T computed = (*pending)();
            state_->value = computed;
            return computed;
        }
        return std::get<T>(state_->value);
    }

    bool isComputed() const { return std::holds_alternative<T>(state_->value); }

private:
    struct State {
        explicit State(std::function<T()> compute) : value(std::move(compute)) {}
        // notYetComputed (the function) or computed (the value).
        std::variant<std::function<T()>, T> value;
    };
    std::shared_ptr<State> state_;
};

} // namespace platform
