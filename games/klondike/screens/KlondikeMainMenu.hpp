#pragma once

#include "games/klondike/session/Klondike.hpp"

#include "host/graphics/Rgba.hpp"
#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/ingame/GameMenuModel.hpp"

#include <functional>
#include <optional>

namespace klondike {

// The pages above the menu's root page.
enum class KlondikePath { custom, options };

// Solitaire's own main menu, a card of pages. The root page offers today's daily challenge (with
// a tick once it is won) and a custom game; the custom page the short configuration, a new game,
// the saved game when there is one, and the options page with the full configuration. Every
// change of the configuration is stored at once. The menu never starts a match itself: every
// start goes to the application as a start event.
struct KlondikeMainMenu {
    using Game = Klondike;

    struct Services {
        platform::GameMenuUIDependencies<Klondike> dependencies;
        // Where the won daily challenges are read; none reads as not won.
        std::optional<platform::AppDatabase> appDatabase;
    };

    static host::Rgba color() { return {0.341f, 0.612f, 0.404f, 1.0f}; }
    static host::ui::View body(Services services);
};

// The drawn cover of a menu page: the green of the menu with a fan of cards; `variant` 1 or 2.
host::ui::View KlondikeCoverImage(int variant);

} // namespace klondike
