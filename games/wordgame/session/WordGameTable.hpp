#pragma once

#include "games/wordgamecore/Action.hpp"
#include "games/wordgamecore/Animation.hpp"
#include "games/wordgamecore/State.hpp"

#include "host/async/Task.hpp"
#include "platform/contract/GameTable.hpp"

#include <functional>
#include <optional>
#include <string>

namespace wordgame {

// What a running puzzle shows on the 3D table: the typewriter with its keys, paper, meter and
// panels. The instance decides and the table shows; presses on the table come back as actions
// through the sink and change nothing by themselves. The typewriter implements it; headless
// matches use a silent one.
template <wordgamecore::Letter L> class WordGameTable : public platform::GameTable {
public:
    using Action = wordgamecore::Action<L>;
    using Animation = wordgamecore::Animation<L>;
    using State = wordgamecore::State<L>;

    // Where presses on the keys and buttons go; held until tearDown.
    virtual void setActionSink(std::function<void(Action)> sink) = 0;
    // Plays one animation of an applied action; `state` is the state after the action.
    virtual host::Task<void> animate(const Animation& animation, const State& state) = 0;
    // A key of the physical keyboard: the key or button it stands for goes down and up.
    virtual void showKeyPress(const Action& action) = 0;
    // The end-of-day countdown in a hint box of its own: a text is shown (the box grows in when
    // hidden), nothing shrinks the box away.
    virtual void setCountdown(std::optional<std::string> text) = 0;
    // Stops listening for presses; the scene stays until the runner removes it.
    void tearDown() override = 0;
};

} // namespace wordgame
