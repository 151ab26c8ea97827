/*
 * Makes solitaire's table from the shared template, then replaces two entries, the main menu and
 * the daily start; the rest stay as the template set them. Both replacements build their menu
 * dependencies over the game's stores and the caller's context.
 */
#include "app/GameMainMenu.hpp"
#include "app/TableGameOf.hpp"
#include "games/klondike/game/KlondikeSessionFactory.hpp"
#include "games/klondike/screens/KlondikeDailyStart.hpp"
#include "games/klondike/screens/KlondikeMainMenu.hpp"

#include "host/ui/Component.hpp"
#include "uicomponents/CardNavigation.hpp"

namespace app {

namespace {

using klondike::Klondike;

// Solitaire's own menu: the daily challenge, a custom game and its options.
host::ui::View klondikeMainMenu(const MainMenuContext& context) {
    using namespace host::ui;
    // The body holds its own copy of the context, so it does not rely on the caller's reference.
    return Component("KlondikeMenuHost", [context](Context& ui) {
        auto stores = ui.stateObject<GameMenuStores<Klondike>>(
            [] { return std::make_shared<GameMenuStores<Klondike>>(); });
        klondike::KlondikeMainMenu::Services services;
        services.dependencies = gameMenuDependencies<Klondike>(stores, context);
        services.appDatabase = context.appDatabase;
        return ui::cardNavigationFrame(klondike::KlondikeMainMenu::body(std::move(services)));
    });
}

} // namespace

TableGame klondikeTableGame() {
    TableGame table = tableGameOf<Klondike>(GameId::klondike);
    table.mainMenu = klondikeMainMenu;
    table.startDaily = [](MainMenuContext context) -> host::Task<void> {
        // Nothing is awaited: co_return only makes the lambda a coroutine, and the task is done
        // once playDaily returns.
        klondike::playDaily(dailyChallengeDependencies(
            gameMenuDependencies<Klondike>(std::make_shared<GameMenuStores<Klondike>>(), context)));
        co_return;
    };
    return table;
}

} // namespace app
