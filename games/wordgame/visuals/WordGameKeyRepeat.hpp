#pragma once

#include "host/scene/FrameDue.hpp"

#include <algorithm>
#include <variant>

namespace wordgame {

// The erase key's repeat while it is held: nothing for `initialDelay`, then one erase every
// `interval`. Time left over when a period ends is dropped, so each period lasts at least its
// length, to the next whole frame.
class WordGameKeyRepeat {
public:
    static constexpr double initialDelay = 0.4;
    static constexpr double interval = 0.2;

    struct Delay {
        double untilNext = 0;
    };
    struct Repeating {
        double untilNext = 0;
    };
    struct Idle {};
    using State = std::variant<Delay, Repeating, Idle>;

    // The key went down (again): the delay starts over.
    void press() { state_ = Delay{initialDelay}; }
    void release() { state_ = Idle{}; }

    // Advances by a frame; true when the frame repeats the key.
    bool update(double deltaTime) {
        if (auto* delay = std::get_if<Delay>(&state_)) {
            delay->untilNext -= deltaTime;
            if (delay->untilNext < 0)
                state_ = Repeating{interval};
        } else if (auto* repeating = std::get_if<Repeating>(&state_)) {
            repeating->untilNext -= deltaTime;
            if (repeating->untilNext < 0) {
                repeating->untilNext = interval;
                return true;
            }
        }
        return false;
    }

    const State& state() const { return state_; }
    // When update next repeats or ends the delay; never while the key is up.
    host::FrameDue secondsUntilDue() const {
        if (const auto* delay = std::get_if<Delay>(&state_))
            return std::max(delay->untilNext, 0.0);
        if (const auto* repeating = std::get_if<Repeating>(&state_))
            return std::max(repeating->untilNext, 0.0);
        return host::notDue;
    }

private:
    State state_ = Idle{};
};

} // namespace wordgame
