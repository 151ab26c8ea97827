#pragma once

#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"
#include "platform/contract/PlayerSlotState.hpp"

#include <functional>
#include <vector>

namespace ui {

// A game's configuration screen is a type with
//   static host::ui::View body(const Game::ConfigurationType& config,
//                              std::function<void(const Game::ConfigurationUpdateType&)> update,
//                              const std::vector<platform::PlayerSlotState<Game>>& seats,
//                              std::function<void(std::vector<platform::PlayerSlotState<Game>>)> setSeats);
// (Game::ShortConfigUIType and Game::ConfigUIType). A game whose type has no body offers none.
template <typename Game, typename ConfigView>
concept GameSpecificConfigurationUI =
    requires(const typename Game::ConfigurationType& config,
             std::function<void(const typename Game::ConfigurationUpdateType&)> update,
             const std::vector<platform::PlayerSlotState<Game>>& seats,
             std::function<void(std::vector<platform::PlayerSlotState<Game>>)> setSeats) {
    { ConfigView::body(config, update, seats, setSeats) } -> std::convertible_to<host::ui::View>;
};

// The game's configuration view over the menu's configuration and seating: an update is applied
// to the configuration as it is at the time of the call and written back (also when nothing
// changes); a new seating is written unchanged, whatever its length.
template <typename Game, typename ConfigView>
requires GameSpecificConfigurationUI<Game, ConfigView> host::ui::View
GameConfigView(host::ui::Binding<typename Game::ConfigurationType> config,
               host::ui::Binding<std::vector<platform::PlayerSlotState<Game>>> playerSlots) {
    auto update = [config](const typename Game::ConfigurationUpdateType& change) {
        config.set(change.apply(config.get()));
    };
    auto setSeats = [playerSlots](std::vector<platform::PlayerSlotState<Game>> seats) {
        playerSlots.set(std::move(seats));
    };
    return ConfigView::body(config.get(), update, playerSlots.get(), setSeats);
}

// The full configuration on a scrolling page (the menu's options page).
template <typename Game>
requires GameSpecificConfigurationUI<Game, typename Game::ConfigUIType> host::ui::View
SingleplayerGameConfigView(host::ui::Binding<typename Game::ConfigurationType> config,
                           host::ui::Binding<std::vector<platform::PlayerSlotState<Game>>> playerSlots) {
    return host::ui::ScrollView(GameConfigView<Game, typename Game::ConfigUIType>(config, playerSlots),
                                host::ui::Axis::vertical, true);
}

} // namespace ui
