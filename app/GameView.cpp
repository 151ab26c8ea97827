#include "app/GameView.hpp"

#include "app/GameListView.hpp"
#include "platform/foundation/Logging.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

namespace app {
namespace {

using namespace host::ui;

// Route changes fade through black.
const Transition routeTransition = Transition::opacity();

} // namespace

View GameView(GameViewServices services, platform::AppDatabase appDatabase, SessionStarter startSession) {
    return Component("GameView", [services, appDatabase, startSession](Context& context) {
        auto path = context.state(Path::mainMenu());
        auto toMainMenu = [path] { withAnimation(Animation::easeInOut(0.4), [&] { path.set(Path::mainMenu()); }); };

        View screen;
        if (const auto* playing = std::get_if<Path::PlayingRoute>(&path->route)) {
            screen = playing->playing->body(services.analytics, [toMainMenu](runner::SimpleRunnerEvent event) {
                if (std::holds_alternative<runner::SimpleRunnerEvent::didPressOpenLeaderboard>(event.value)) {
                    platform::makeLogger("app").info("a leaderboard was asked for; the game service screens show leaderboards");
                    return;
                }
                toMainMenu();
            });
        } else {
            GameListActions actions;
            actions.openGameMenu = [path, services, appDatabase, startSession](GameId game) {
                auto route = startSession(game, appDatabase, services.sessionServices());
                if (!route) return;
                withAnimation(Animation::easeInOut(0.4), [&] { path.set(*route); });
            };
            actions.onAppear = services.playMenuMusic;
            screen = GameListView(actions).id("mainMenu");
        }
        // Nothing opaque under the screen: a running game's table is drawn beneath the 2D layer.
        return screen.transition(routeTransition);
    });
}

} // namespace app
