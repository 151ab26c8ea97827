#pragma once

#include "app/GameView.hpp"
#include "app/MainMenuNavigation.hpp"
#include "app/RouteController.hpp"
#include "platform/ingame/GameKitViewManager.hpp"

#include <memory>

namespace app {

// What the main menu and its cards work with.
struct MainMenuContext {
    std::shared_ptr<MainMenuNavigation> navigation;
    std::shared_ptr<RouteController> routes;
    platform::AppDatabase appDatabase;
    GameViewServices services;
    SessionStarter startSession;
    // The game service's screens (leaderboards, the player's page) and its access point; none
    // where no game service runs.
    std::shared_ptr<platform::GameKitViewManager> gameServiceViews;

    // Closes the card, then starts a single-player match of the game (nothing for a game
    // without a table yet).
    void startSingleplayer(GameId game) const;
    // Closes the menu and shows a table's route at once, without the fade between routes: the
    // table's loading screen is the answer to the click, not the game list left unchanged until
    // the card's spring has settled.
    void openTable(Path path) const;
    // Closes the card, then offers the session to the connection listener.
    void enterSession(SessionOffer offer) const;
};

// The root route's main menu: the game list, with at most one card over it (a game's menu,
// the daily challenges, the options...).
host::ui::View MainMenuView(MainMenuContext context);

// The card of one node.
host::ui::View mainMenuDestination(AppPath node, const MainMenuContext& context);

} // namespace app
