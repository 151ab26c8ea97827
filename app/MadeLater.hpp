#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace app {

// A value made when it is first asked for, or by `make()` once its time has come, whichever is
// first; copies share it. For what the start-up can leave until its first screen is up without
// anyone noticing: a use before then just makes it at once. Main loop only.
template <class T> class MadeLater {
public:
    // Made from nothing: a default value.
    MadeLater() : MadeLater([] { return T{}; }) {}
    explicit MadeLater(std::function<T()> maker)
        : state_(std::make_shared<State>(State{std::move(maker), {}})) {}

    // A maker that throws leaves the value unmade and the maker in place, so that the next ask
    // tries again; the error reaches the caller.
    void make() const {
        if (state_->value)
            return;
        state_->value.emplace(state_->maker());
        state_->maker = nullptr;
    }
    const T& get() const {
        make();
        return *state_->value;
    }
    bool isMade() const { return state_->value.has_value(); }

private:
    struct State {
        std::function<T()> maker;
        std::optional<T> value;
    };
    std::shared_ptr<State> state_;
};

} // namespace app
