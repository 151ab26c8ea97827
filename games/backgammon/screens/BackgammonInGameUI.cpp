#include "games/backgammon/screens/BackgammonInGameUI.hpp"

#include "games/backgammon/screens/BackgammonAssets.hpp"
#include "games/backgammon/screens/BackgammonDoublingPanel.hpp"
#include "games/backgammon/screens/BackgammonStatisticsUI.hpp"
#include "games/backgammon/screens/BackgammonWinScreen.hpp"
#include "games/backgammon/session/Backgammon.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/foundation/Overloaded.hpp"
#include "uicomponents/MenuPictureViews.hpp"

namespace backgammon {

using namespace host::ui;

namespace {

template <typename... Draw>
View pageHost(std::shared_ptr<ui::StackNavigation<BackgammonInGamePath>> stack,
              std::shared_ptr<BackgammonInGameUI::Dependencies> dependencies, Draw... draw) {
    return Component(
        "BackgammonInGameUI",
        [stack, dependencies, drawPage = platform::overloaded{std::move(draw)...}](Context& ctx) {
            if (!stack || !dependencies) {
                return EmptyView();
            }
            ctx.observe(stack);
            const auto page = stack->current();
            if (!page) {
                return EmptyView();
            }
            return std::visit(drawPage, page->value);
        });
}

} // namespace

View BackgammonIcon() {
    return ui::gameIcon(BackgammonAssets::menu, 50);
}

// The top page of the match's page stack, drawn again whenever the stack changes; nothing while
// it is empty. The overlay adds nothing of its own: no frame, no transition, and no closing of
// the overlay when the last page goes (the pages close themselves).
View BackgammonInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    auto stack = navigation;
    return pageHost(
        stack, dependencies,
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
