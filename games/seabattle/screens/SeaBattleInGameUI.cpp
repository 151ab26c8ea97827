/*
 * Draws the current page of the sea battle's page stack inside one component. The component
 * observes the stack and picks the view by the kind of page it finds. The win page is built from
 * the figures stored in the page itself, while the statistics page reads the app database.
 */
#include "games/seabattle/screens/SeaBattleInGameUI.hpp"

#include "games/seabattle/screens/SeaBattleAssets.hpp"
#include "games/seabattle/screens/SeaBattleStatisticsUI.hpp"
#include "games/seabattle/screens/SeaBattleWinScreen.hpp"
#include "games/seabattle/session/SeaBattle.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "uicomponents/MenuPictureViews.hpp"

namespace seabattle {

using namespace host::ui;

View SeaBattleIcon() {
    return ui::gameIcon(SeaBattleAssets::menu, 50);
}

View SeaBattleInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    auto stack = navigation;
    return Component("SeaBattleInGameUI", [stack, dependencies](Context& ctx) {
        if (!stack || !dependencies)
            return EmptyView();
        // This comes before the return for an empty stack, so a host that draws nothing at first
        // still follows the stack and can show a page pushed later.
        ctx.observe(stack);
        const auto page = stack->current();
        if (!page)
            return EmptyView();
        auto send = dependencies->sendEvent;
        // get_if gives null for every other alternative, so a new page kind would fall through to
        // the statistics screen below.
        if (const auto* win = std::get_if<SeaBattleInGamePage::winscreen>(&page->value)) {
            SeaBattleWinScreenContent content;
            content.players = win->players;
            content.statistics = win->statistics;
            // Each button takes the page off at once, then tells the session.
            content.didPressRestart =
                platform::leavingPage<SeaBattle>(stack, send, Event{Event::didPressRestart{}});
            content.didPressQuit =
                platform::leavingPage<SeaBattle>(stack, send, Event{Event::didPressQuit{}});
            return SeaBattleWinScreen(std::move(content));
        }
        return platform::dismissingWhenEmpty(SeaBattleStatisticsUI{stack, dependencies->appDatabase}.body(),
                                             stack, dependencies);
    });
}

} // namespace seabattle
