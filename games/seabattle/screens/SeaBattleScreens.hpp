#pragma once

#include "games/seabattle/screens/SeaBattleAssets.hpp"
#include "games/seabattle/screens/SeaBattleButtonLayout.hpp"
#include "games/seabattle/screens/SeaBattleInGameUI.hpp"

#include "host/ui/View.hpp"
#include "host/ui/Views.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <memory>
#include <vector>

namespace seabattle {

struct SeaBattle;

// The view records the game type binds for its 2D screens: the main menu, the in-game page
// host (SeaBattleInGameUI: win and statistics pages), the in-game options, and the short and
// full configuration (the sea battle has no settings of its own).
// The game's main menu: the standard menu with the sea battle's pictures: its icon by the title,
// the cover, the play and play-together pages' heads.
struct SeaBattleMainMenu : ui::MainMenuPictures<SeaBattleAssets::menu> {
    using Game = SeaBattle;
    // The sea battle has no configuration to show before a match.
    static constexpr bool showShortConfig = false;
    static constexpr bool showConfig = false;
};
struct SeaBattleInGameOptionsUI {
    using Game = SeaBattle;
    static constexpr const char* rulesBundle = "seabattle"; // its how-to-play articles
};
// The configuration view, short and full alike: empty, the sea battle has no settings.
struct SeaBattleConfigUI {
    using Game = SeaBattle;
    template <typename Configuration, typename Update, typename Seats, typename SetSeats>
    static host::ui::View body(const Configuration&, Update, const Seats&, SetSeats) {
        return host::ui::EmptyView();
    }
    // Whether the lobby embeds the view: never (nothing sets it).
    static inline bool isShownInLobby = false;
};

} // namespace seabattle
