#include "games/backgammon/screens/BackgammonInGameUI.hpp"

#include "games/backgammon/screens/BackgammonAssets.hpp"
#include "games/backgammon/screens/BackgammonDoublingPanel.hpp"
#include "games/backgammon/screens/BackgammonStatisticsUI.hpp"
#include "games/backgammon/screens/BackgammonWinScreen.hpp"
#include "games/backgammon/session/Backgammon.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "uicomponents/MenuPictureViews.hpp"

namespace backgammon {

using namespace host::ui;

View BackgammonIcon() {
    return ui::gameIcon(BackgammonAssets::menu, 50);
}

View BackgammonInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    auto stack = navigation;
    return showPages(
        "BackgammonInGameUI", dependencies,
        [stack](const BackgammonInGamePath::doublingPanel& p) -> View {
            return BackgammonDoublingPanel(p._0, stack);
        },
        [stack, dependencies](const BackgammonInGamePath::winScreen& p) -> View {
            auto send = dependencies->sendEvent;
            BackgammonWinScreenContent content;
            content.backgammonGameResults = p.rounds;
            content.players = p.players;
            content.navigation = stack;
            content.didPressRestart = [send] {
                send(Event{Event::didPressRestart{}});
            };
            content.didPressQuit = [send] {
                send(Event{Event::didPressQuit{}});
            };
            return BackgammonWinScreen(std::move(content));
        },
        // The cube's use does not change what the page shows.
        [stack, dependencies](const BackgammonInGamePath::statistics&) -> View {
            return BackgammonStatisticsUI(dependencies->appDatabase, stack);
        });
}

} // namespace backgammon
