#include "app/GameView.hpp"

#include "app/LobbyScreens.hpp"
#include "app/MainMenuView.hpp"
#include "app/ProcessServices.hpp"
#include "app/RouteController.hpp"
#include "app/TableGames.hpp"
#include "host/async/Spawn.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/analytics/Leaderboards.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/ingame/GameKitViewManager.hpp"
#include "uicomponents/menus/GameServiceViews.hpp"

namespace app {
namespace {

using namespace host::ui;

// Route changes fade through black.
const Transition routeTransition = Transition::opacity();

const host::Logger& logger() {
    static const host::Logger instance = platform::makeLogger("app");
    return instance;
}

// Follows a link: a join code opens the session (the listener then decides the route); the
// word game's resume link opens today's saved puzzle in place of the route shown (a running
// single-player game included), or else the word game's menu.
void follow(const DeepLink& link, const MainMenuContext& context) {
    if (const auto* join = std::get_if<DeepLink::JoinSession>(&link.action)) {
        if (context.routes->isInMultiplayerSession()) {
            logger().info("a link to join a session was set aside: a multiplayer session is running");
            return;
        }
        auto offers = context.services.offers;
        const auto game = join->game;
        const auto code = join->code;
        host::spawn([offers, navigation = context.navigation, game, code]() -> host::Task<void> {
            auto opening = co_await joinTogether(game, code);
            if (!opening.offer) {
                // Said as a typed code's failure is, on a card over the game list.
                logger().info("the linked session could not be joined: " + opening.error);
                navigation->showConnectionFailed(opening.error);
                co_return;
            }
            offers->send(*opening.offer);
        });
    } else if (const auto* resume = std::get_if<DeepLink::ResumeWordGame>(&link.action)) {
        // The link replaces whatever runs, but never a session others play in.
        if (context.routes->isInMultiplayerSession()) {
            logger().info("the word game's link was set aside: a multiplayer session is running");
            return;
        }
        if (auto analytics = context.services.analytics ? context.services.analytics() : nullptr)
            analytics->trackDeepLink("resumewordgame/" + resume->language);
        const auto* table = tableGame(GameId::wordGame);
        if (table && table->resumeFromLink) {
            if (auto path = table->resumeFromLink(resume->language, context.appDatabase,
                                                  context.services.sessionServices())) {
                context.routes->setPath(std::move(*path));
                return;
            }
        }
        context.navigation->navigate(AppPath::wordGameMenu);
    }
}

// The options services of a match: its options menu offers the game service's access point.
ui::OptionsServices optionsWith(ui::OptionsServices options,
                                std::shared_ptr<platform::GameKitViewManager> gameServiceViews) {
    options.gameServiceViews = std::move(gameServiceViews);
    return options;
}

} // namespace

View GameView(GameViewServices services, platform::AppDatabase appDatabase, SessionStarter startSession) {
    return Component("GameView", [services, appDatabase, startSession](Context& ui) {
        auto routes = ui.stateObject<RouteController>([] {
            auto controller = std::make_shared<RouteController>();
            controller->animateChange = [](const std::function<void()>& change) {
                withAnimation(Animation::easeInOut(0.4), change);
            };
            return controller;
        });
        ui.observe(routes);
        auto navigation =
            ui.stateObject<MainMenuNavigation>([] { return std::make_shared<MainMenuNavigation>(); });
        auto listener = ui.stateObject<ConnectionListener>([appDatabase] {
            return std::make_shared<ConnectionListener>(
                [appDatabase](GameId game, std::shared_ptr<host::GroupSession> session,
                              std::optional<std::string> code) {
                    return makeLobby(game, std::move(session), appDatabase, std::move(code));
                });
        });
        // The game service's screens are shown over every route, for the life of the root.
        std::shared_ptr<platform::GameKitViewManager> gameServiceViews;
        if (services.gameService) {
            gameServiceViews = ui.stateObject<platform::GameKitViewManager>([&] {
                auto manager = std::make_shared<platform::GameKitViewManager>(services.gameService);
                manager->setLeaderboardIdentifiers(dailyLeaderboardIdentifiers());
                for (const auto& [identifier, title] : dailyLeaderboardTitles())
                    manager->setLeaderboardTitle(identifier, title);
                return manager;
            });
        }
        MainMenuContext context{navigation, routes, appDatabase, services, startSession, gameServiceViews};
        ui.onReceive(*services.offers, [routes, listener](const SessionOffer& offer) {
            if (auto path = listener->receive(offer))
                routes->offerPath(std::move(*path));
        });
        ui.onReceive(services.links->arrived(), [context](const host::Void&) {
            for (const auto& link : context.services.links->take())
                follow(link, context);
        });

        auto toMainMenu = [routes] {
            routes->setPath(Path::mainMenu());
        };
        const auto& route = routes->path().route;
        View screen;
        if (const auto* playing = std::get_if<Path::PlayingRoute>(&route)) {
            screen = playing->playing->body(
                services.analytics(),
                [toMainMenu, gameServiceViews](runner::SimpleRunnerEvent event) {
                    if (const auto* open =
                            std::get_if<runner::SimpleRunnerEvent::didPressOpenLeaderboard>(&event.value)) {
                        if (gameServiceViews) {
                            gameServiceViews->showLeaderboard(open->id,
                                                              platform::toService(open->playerScope),
                                                              platform::toService(open->timeScope));
                        } else {
                            logger().info("a leaderboard was asked for, but no game service runs");
                        }
                        return;
                    }
                    // A lost session is told on the table, whose notice leads home.
                    if (const auto* lost =
                            std::get_if<runner::SimpleRunnerEvent::didDisconnect>(&event.value);
                        lost && lost->toldOnTable)
                        return;
                    toMainMenu();
                },
                optionsWith(services.options, gameServiceViews));
            screen = screen.accessibilityIdentifier("route.playing");
        } else if (const auto* lobby = std::get_if<Path::LobbyRoute>(&route)) {
            LobbyScreenContext lobbyContext{services.gameService,
                                            [routes](Path path) { routes->setPath(std::move(path)); },
                                            services.sessionServices};
            screen = lobby->lobby->body(lobbyContext).accessibilityIdentifier("route.lobby");
        } else if (std::holds_alternative<Path::IncompatibleLobby>(route)) {
            screen = IncompatibleLobbyView(toMainMenu).id("incompatibleLobby");
        } else {
            // A new main menu shows no card; links that came meanwhile are followed now.
            screen = MainMenuView(context)
                         .id("mainMenu")
                         .onAppear([context] {
                             for (const auto& link : context.services.links->take())
                                 follow(link, context);
                         })
                         .onDisappear([navigation] {
                             if (navigation->current())
                                 navigation->reset();
                         });
        }
        // Nothing opaque under the screen: a running game's table is drawn beneath the 2D layer.
        screen = screen.transition(routeTransition);
        if (!gameServiceViews)
            return screen;
        // The access point's badge sits over the top trailing corner while a screen wants it.
        return ui::gameKitOverlay(
            ZStack(Alignment::topTrailing(), {screen, ui::GameServiceAccessPoint(gameServiceViews)}),
            gameServiceViews);
    });
}

} // namespace app
