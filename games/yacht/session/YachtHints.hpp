#pragma once

#include "platform/foundation/QFString.hpp"

#include <cstdint>
#include <variant>

namespace yacht {

// What the hint box tells the player on turn: pick up the dice, how many throws are left, open
// the pad, choose a score. Picking the pad up shows the pad's hint and putting it down returns to
// the one before, also when a throw landed meanwhile.
class YachtHints {
public:
    // The seat on turn has thrown: the throws it has left.
    struct RollsLeft {
        std::int64_t count = 0;
        bool operator==(const RollsLeft&) const = default;
    };
    // A turn begins: nothing thrown yet.
    struct FirstRoll {
        bool operator==(const FirstRoll&) const = default;
    };
    // The pad is held open.
    struct OpenedScoresheet {
        bool operator==(const OpenedScoresheet&) const = default;
    };
    using State = std::variant<RollsLeft, FirstRoll, OpenedScoresheet>;

    void turnStarted();
    void setRollsLeft(std::int64_t count);
    void openScoresheet();
    void closeScoresheet();

    platform::QFString message() const;
    const State& state() const { return state_; }

private:
    State state_ = FirstRoll{};
    State beforeOpening_ = FirstRoll{};
};

} // namespace yacht
