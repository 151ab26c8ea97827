#pragma once

#include "games/klondike/screens/KlondikeConfigScreens.hpp"
#include "games/klondike/screens/KlondikeInGameUI.hpp"
#include "games/klondike/screens/KlondikeMainMenu.hpp"

#include "host/ui/View.hpp"

#include <memory>

namespace platform {
template <typename Game> class InGameUIDependencies;
}

namespace klondike {

struct Klondike;

// The view records the game type binds for its 2D screens.

// The in-game options menu: restart the same deal and, outside the daily challenge, a new deck
// of the same kind; the how-to-play articles.
struct KlondikeInGameOptionsUI {
    using Game = Klondike;
    static constexpr const char* rulesBundle = "klondike";
    static host::ui::View buttons(std::shared_ptr<platform::InGameUIDependencies<Klondike>> dependencies);
    // The daily deal's title over its options; the game's own otherwise.
    static platform::QFString title(const KlondikeGameConfiguration& configuration);
    // The game's icon by the title.
    static host::ui::View titleImage();
};

// Klondike's wide tile of the game list: the shared game box over Klondike's own box picture.
host::ui::View KlondikeGameBox();

} // namespace klondike
