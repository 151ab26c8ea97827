#pragma once

#include "games/wordgamecore/Action.hpp"
#include "games/wordgamecore/Animation.hpp"
#include "games/wordgamecore/State.hpp"

#include "host/async/Task.hpp"

#include <functional>
#include <optional>

namespace wordgame {

// What a running puzzle shows on the 3D table: the typewriter with its keys, paper, meter and
// panels. The instance decides and the table shows; presses on the table come back as actions
// through the sink and change nothing by themselves. The typewriter implements it; headless
// matches use a silent one.
template <wordgamecore::Letter L> class WordGameTable {
public:
    using Action = wordgamecore::Action<L>;
    using Animation = wordgamecore::Animation<L>;
    using State = wordgamecore::State<L>;

    virtual ~WordGameTable() = default;

    // Where presses on the keys and buttons go; held until tearDown.
    virtual void setActionSink(std::function<void(Action)> sink) = 0;
    // Plays one animation of an applied action; `state` is the state after the action.
    virtual host::Task<void> animate(const Animation& animation, const State& state) = 0;
    // A key of the physical keyboard: the key or button it stands for goes down and up.
    virtual void showKeyPress(const Action& action) = 0;
    // The end-of-day countdown on the hint box, in whole seconds left; nothing hides it.
    virtual void setCountdown(std::optional<int> secondsLeft) = 0;
    // Advances what moves by itself by one frame.
    virtual void tick(double deltaTime) = 0;
    // Stops listening for presses; the scene stays until the runner removes it.
    virtual void tearDown() = 0;
};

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
    void setCountdown(std::optional<int> secondsLeft) override { countdown = secondsLeft; }
    void tick(double) override {}
    void tearDown() override { sink_ = nullptr; }

    // A press on the table, as the typewriter would report it.
    void press(Action action) {
        if (sink_)
            sink_(std::move(action));
    }

    int animations = 0;
    std::optional<Animation> last;
    std::optional<int> countdown;

private:
    std::function<void(Action)> sink_;
};

} // namespace wordgame
