#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/PlayerSlotState.hpp"

#include <functional>
#include <vector>

namespace klondike {

struct Klondike;

// The settings of the next match, as the game menus and the lobby show them. A screen changes
// nothing itself: every choice sends one update to its owner (also a choice of what is already
// chosen), and the screen shows the configuration it was built with until the owner builds it
// again. Neither screen offers the scoring: only the daily challenge counts points. A difficulty
// the pickers do not offer (any, random, a daily challenge's) shows nothing chosen. Klondike has
// one seat: the seats are not shown.
struct KlondikeShortConfigUI {
    using Game = Klondike;
    // Whether the lobby embeds the view: it does.
    static inline bool isShownInLobby = true;
    // Cards per draw and the difficulty.
    static host::ui::View
    body(const KlondikeGameConfiguration& config,
         std::function<void(const KlondikeGameConfigurationUpdate&)> update,
         const std::vector<platform::PlayerSlotState<Klondike>>& seats,
         std::function<void(std::vector<platform::PlayerSlotState<Klondike>>)> setSeats);
};

// The full screen: the game settings (cards per draw, difficulty), the deck's theme and the
// preference of what a click on a card does.
struct KlondikeConfigUI {
    using Game = Klondike;
    // Whether the lobby embeds the view: it does.
    static inline bool isShownInLobby = true;
    static host::ui::View
    body(const KlondikeGameConfiguration& config,
         std::function<void(const KlondikeGameConfigurationUpdate&)> update,
         const std::vector<platform::PlayerSlotState<Klondike>>& seats,
         std::function<void(std::vector<platform::PlayerSlotState<Klondike>>)> setSeats);
};

// A deck theme's tile in the theme picker: the theme's preview picture over its name.
host::ui::View KlondikeThemePreview(cards::CardAssetDatabase::Theme theme);

} // namespace klondike
