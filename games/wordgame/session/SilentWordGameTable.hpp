#pragma once

#include "games/wordgame/session/WordGameTable.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace wordgame {

// Shows nothing: for headless matches and tests.
template <wordgamecore::Letter L> class SilentWordGameTable : public WordGameTable<L> {
public:
    using typename WordGameTable<L>::Action;
    using typename WordGameTable<L>::Animation;
    using typename WordGameTable<L>::State;

    void setActionSink(std::function<void(Action)> sink) override { sink_ = std::move(sink); }
    host::Task<void> animate(const Animation& animation, const State&) override {
        ++animations;
        last = animation;
        co_return;
    }
    void showKeyPress(const Action&) override {}
    void setCountdown(std::optional<std::string> text) override {
        if (text)
            ++countdownWrites;
        countdown = std::move(text);
    }
    void tick(double) override {}
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
    void tearDown() override { sink_ = nullptr; }

    // A press on the table, as the typewriter would report it.
    void press(Action action) {
        if (sink_)
            sink_(std::move(action));
    }

    int animations = 0;
    std::optional<Animation> last;
    // The countdown's text while its box shows, and how often a text was written.
    std::optional<std::string> countdown;
    int countdownWrites = 0;

private:
    std::function<void(Action)> sink_;
};

// The table maker for a match whose letters are known only from its start: `table` when they are
// its letters, a silent table otherwise (a puzzle in the other language then shows nothing).
template <wordgamecore::Letter Given, typename Table> auto givenTableOrSilent(std::shared_ptr<Table> table) {
    static_assert(std::is_base_of_v<WordGameTable<Given>, Table>);
    return [table](const auto& state) {
        using L = typename std::decay_t<decltype(state.pendingWord)>::value_type;
        if constexpr (std::is_same_v<L, Given>)
            return std::static_pointer_cast<WordGameTable<L>>(table);
        else
            return std::static_pointer_cast<WordGameTable<L>>(std::make_shared<SilentWordGameTable<L>>());
    };
}

} // namespace wordgame
