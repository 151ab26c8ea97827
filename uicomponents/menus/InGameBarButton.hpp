#pragma once

#include "platform/foundation/QFString.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "platform/ingame/InGameUiEvent.hpp"
#include "uicomponents/RoundButton.hpp"

#include "host/ui/View.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ui {

// A button of the in-game bar: the round picture with its title in small capitals under it.
// `disabled` draws it dimmed and lets no press through.
host::ui::View inGameBarButton(const platform::QFString& title, RoundButtonIcon icon,
                               std::function<void()> action, const std::string& identifier,
                               bool disabled = false);

// The bar's statistics button ("Menu.Stats"), which opens the game's statistics page.
host::ui::View statisticsBarButton(std::function<void()> action, const std::string& identifier,
                                   bool disabled = false);
// The same button in the menus' look (chess, checkers): the chart symbol in a round button, its
// title in cream capitals under it.
host::ui::View menuLookStatisticsBarButton(std::function<void()> action, const std::string& identifier,
                                           bool disabled = false);

// A press that hands the match one of the game's own events. Before the overlay has its
// dependencies (a bar drawn on its own) the press does nothing.
template <typename Game>
std::function<void()>
sendingGameEvent(const std::shared_ptr<platform::InGameUIDependencies<Game>>& dependencies,
                 typename Game::InGameUIEvent event) {
    using Event = platform::InGameUiEvent<Game>;
    return [send = dependencies ? dependencies->sendEvent : nullptr, event] {
        if (send)
            send(Event{typename Event::gameEvent{event}});
    };
}

} // namespace ui
