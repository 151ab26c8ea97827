#include "app/TableGameOf.hpp"
#include "games/wordgame/game/WordGameSessionFactory.hpp"
#include "games/wordgame/screens/WordGameMainMenu.hpp"

#include "host/ui/Component.hpp"
#include "platform/analytics/AchievementManager.hpp"

#include <stdexcept>

namespace app {

namespace {

using wordgame::WordGame;

// The menus' services over the application's stores; a menu event starts the match it names
// (the card closes first) or closes the card.
wordgame::WordGameMenuContext menuContext(const GameMenuStores<WordGame>& stores, const MainMenuContext& context) {
    wordgame::WordGameMenuContext menu;
    menu.dependencies = platform::GameMenuUIDependencies<WordGame>::over(stores.saves, stores.configurations);
    menu.dependencies.sendEvent = [context](platform::GameMenuUiEvent<WordGame> event) {
        using Event = platform::GameMenuUiEvent<WordGame>;
        auto navigation = context.navigation;
        if (auto* start = std::get_if<Event::startGame>(&event.value)) {
            auto routes = context.routes;
            auto path = Path::playing(makeSingleplayerPlaying<WordGame>(start->config, start->state, start->initialPlayerSlots,
                                                                         context.appDatabase, context.services.sessionServices()));
            navigation->reset([routes, path] { routes->setPath(path); });
        } else {
            navigation->reset();
        }
    };
    menu.appDatabase = context.appDatabase;
    if (context.services.gameService)
        menu.achievements = std::make_shared<platform::AchievementManager>(
            std::make_shared<platform::GameKitAchievementHandler>(context.services.gameService));
    menu.playTogether = [context] { return playTogetherControls(GameId::wordGame, context); };
    return menu;
}

} // namespace

TableGame wordGameTableGame() {
    TableGame table = tableGameOf<WordGame>(GameId::wordGame);
    // Playing alone resumes today's puzzle of the chosen language when it is saved.
    table.startSingleplayer = [](const platform::AppDatabase& appDatabase, const runner::SessionServices& services) {
        GameMenuStores<WordGame> stores;
        wordgame::WordGameMenuContext menu;
        menu.dependencies = platform::GameMenuUIDependencies<WordGame>::over(stores.saves, stores.configurations);
        menu.appDatabase = appDatabase;
        auto event = wordgame::WordGameMenu::dailyStart(menu);
        const auto* start = event ? std::get_if<platform::GameMenuUiEvent<WordGame>::startGame>(&event->value) : nullptr;
        if (!start)
            throw std::runtime_error("today's word puzzle cannot be read");
        return Path::playing(makeSingleplayerPlaying<WordGame>(start->config, start->state, start->initialPlayerSlots,
                                                               appDatabase, services));
    };
    table.mainMenu = [](const MainMenuContext& context) {
        using namespace host::ui;
        return Component("WordGameMenuHost", [context](Context& ui) {
            auto stores = ui.stateObject<GameMenuStores<WordGame>>([] { return std::make_shared<GameMenuStores<WordGame>>(); });
            // A card of the size the other games' menus take, not the whole window.
            FrameBounds bounds;
            bounds.maxWidth = 600;
            bounds.maxHeight = 720;
            return wordgame::WordGameMainMenuView(menuContext(*stores, context)).frame(bounds).padding();
        });
    };
    return table;
}

} // namespace app
