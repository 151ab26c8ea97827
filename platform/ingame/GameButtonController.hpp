#pragma once

#include "host/reactive/Published.hpp"

#include <functional>
#include <map>

namespace platform {

// The buttons a game's match switches: the game type's own `CustomButtonType` where it names
// one, so that the match, below the screens, needs nothing of the bar; else its bar layout's.
template <typename Game> struct CustomButtonOf {
    using type = typename Game::GameButtonLayout::CustomButtonType;
};
template <typename Game>
requires requires {
    typename Game::CustomButtonType;
}
struct CustomButtonOf<Game> {
    using type = typename Game::CustomButtonType;
};

// Which of the game's own in-game buttons are usable in this match. A button without an
// entry is usable. The game switches its buttons; its button bar observes the map and draws
// a button disabled while its flag is false. Main loop only.
template <typename Game> class GameButtonController {
public:
    using Button = typename CustomButtonOf<Game>::type;
    using Flags = std::map<Button, bool>;

    // Stores the flag; observers hear of it even when it is unchanged.
    void setEnabled(Button button, bool enabled) {
        enabledButtons_.modify([&](Flags& flags) { flags[button] = enabled; });
    }
    // True only when the button was switched off.
    bool isDisabled(Button button) const {
        const auto& flags = enabledButtons_.get();
        auto found = flags.find(button);
        return found != flags.end() && !found->second;
    }

    const Flags& enabledButtons() const { return enabledButtons_.get(); }
    host::AnyPublisher<Flags> enabledButtonsPublisher() const { return enabledButtons_.publisher(); }

private:
    host::Published<Flags> enabledButtons_{Flags{}};
};

} // namespace platform
