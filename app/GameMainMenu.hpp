#pragma once

// A game's own main menu, generic over its type, and the parts of the game menus that are not.

#include "app/AnyPlaying.hpp"
#include "app/GameList.hpp"
#include "app/Lobby.hpp"
#include "app/MainMenuView.hpp"
#include "host/ui/Component.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/ingame/GameMenuServices.hpp"
#include "uicomponents/menus/GameMenu.hpp"

#include <memory>
#include <optional>

namespace app {

const GameListEntry* entryOf(GameId game);

// Hosting a session for friends ("Play together", which shows the code they type) and joining
// one by its code. Opening a session takes a moment (it reaches the server on a worker): the
// buttons wait meanwhile, and a failure is said under them.
host::ui::View playTogetherControls(GameId game, const MainMenuContext& context);

// The short menu of a game without bots (the word game): play alone, host or join a session.
host::ui::View quickGameMenu(GameId game, const MainMenuContext& context);

// The one-line description and colour of each game that shows the standard main menu (the
// list's tile has a subtitle of its own).
struct StandardMenuLook {
    platform::QFString subtitle;
    host::Rgba color;
};
std::optional<StandardMenuLook> standardMenuLook(GameId game);

// The stores a game's menu reads and writes, opened once per showing of the menu.
template <typename Game> struct GameMenuStores {
    std::shared_ptr<platform::SQLConfigurationService<Game>> configurations =
        std::make_shared<platform::SQLConfigurationService<Game>>();
    std::shared_ptr<platform::CoreDataMenuSaveService<Game>> saves =
        std::make_shared<platform::CoreDataMenuSaveService<Game>>(
            std::make_shared<platform::CoreDataSaveService>());
    std::shared_ptr<platform::GameDataStore<Game>> gameDataStore =
        std::make_shared<platform::GameDataStore<Game>>(platform::GamePersistance::cloudKeyValueStore());
};

// The services of a game's menu over the stores, its record in the cloud store and the menu
// analytics: a start event starts a single-player match (the card closes as its table shows); a
// session of nearby devices closes the card and then shows its lobby (each a lobby of its own);
// quitting closes the card.
template <typename Game>
platform::GameMenuUIDependencies<Game>
gameMenuDependencies(const std::shared_ptr<GameMenuStores<Game>>& stores, const MainMenuContext& context) {
    std::shared_ptr<platform::GameMenuAnalytics<Game>> analytics;
    if (auto session = context.services.analytics ? context.services.analytics() : nullptr)
        analytics = std::make_shared<platform::GameMenuAnalytics<Game>>(std::move(session));
    auto sendEvent = [context](platform::GameMenuUiEvent<Game> event) {
        using Event = platform::GameMenuUiEvent<Game>;
        auto navigation = context.navigation;
        if (auto* start = std::get_if<typename Event::startGame>(&event.value)) {
            context.openTable(Path::playing(
                makeSingleplayerPlaying<Game>(start->config, start->state, start->initialPlayerSlots,
                                              context.appDatabase, context.services.sessionServices())));
        } else if (auto* lobby = std::get_if<typename Event::startMultipeerLobby>(&event.value)) {
            navigation->reset(
                [routes = context.routes, network = lobby->network, appDatabase = context.appDatabase] {
                    if (routes && network)
                        routes->setPath(Path::lobby(std::make_shared<Lobby<Game>>(
                            network, appDatabase, std::nullopt, host::UUID::random())));
                });
        } else {
            navigation->reset();
        }
    };
    auto dependencies = platform::GameMenuUIDependencies<Game>::make(
        stores->saves, stores->configurations, stores->gameDataStore, std::move(analytics),
        context.appDatabase, std::move(sendEvent));
    dependencies.tellUnreadableSave = [navigation = context.navigation] {
        navigation->showUnreadableSave();
    };
    return dependencies;
}

// A daily challenge's dependencies: its start opens the table as the game's menu would; the
// menu's other events (play together, quit) have nobody to answer them there and are dropped.
template <typename Game>
platform::GameMenuUIDependencies<Game>
dailyChallengeDependencies(platform::GameMenuUIDependencies<Game> dependencies) {
    dependencies.sendEvent = [send = dependencies.sendEvent](platform::GameMenuUiEvent<Game> event) {
        using Event = platform::GameMenuUiEvent<Game>;
        if (send && std::holds_alternative<typename Event::startGame>(event.value))
            send(std::move(event));
    };
    return dependencies;
}

// A game's own main menu: play against the bots (difficulty, new game, resume), play together.
// Its events start a match (the card closes as its table shows) or close the card.
template <typename Game> host::ui::View gameMainMenu(GameId game, const MainMenuContext& context) {
    using namespace host::ui;
    return Component("GameMainMenu", [game, context](Context& ui) {
        auto stores =
            ui.stateObject<GameMenuStores<Game>>([] { return std::make_shared<GameMenuStores<Game>>(); });
        auto dependencies = gameMenuDependencies<Game>(stores, context);
        ui::GameMenuLook<Game> look;
        if (const auto* entry = entryOf(game)) {
            look.title = entry->title;
            look.subtitle = entry->subtitle;
            look.color = entry->dark;
        }
        if (auto own = standardMenuLook(game)) {
            look.subtitle = own->subtitle;
            look.color = own->color;
        }
        using MainMenu = typename Game::GameMainMenuUIType;
        if constexpr (requires { MainMenu::coverImage(); }) {
            look.titleImage = MainMenu::titleImage();
            look.coverImage = MainMenu::coverImage();
            look.singleplayerCoverImage = MainMenu::singleplayerCoverImage();
            look.multiplayerCoverImage = MainMenu::multiplayerCoverImage();
        }
        look.gameService = context.services.gameService;
        look.shortConfig = ui::configBuilder<Game, typename Game::ShortConfigUIType>(false);
        look.config = ui::configBuilder<Game, typename Game::ConfigUIType>(true);
        // A menu that shows no configuration says so.
        if constexpr (requires { MainMenu::showShortConfig; }) {
            if (!MainMenu::showShortConfig)
                look.shortConfig = nullptr;
        }
        if constexpr (requires { MainMenu::showConfig; }) {
            if (!MainMenu::showConfig)
                look.config = nullptr;
        }
        look.playTogether = [game, context] {
            return playTogetherControls(game, context);
        };
        return ui::DefaultGameMenu<Game>(std::move(dependencies), std::move(look));
    });
}

} // namespace app
