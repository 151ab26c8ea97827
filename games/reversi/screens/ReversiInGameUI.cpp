/*
 * Draws the pages of reversi's in-game stack, choosing the view by the type of the page. The pass
 * and win pages carry their data and callbacks in the page itself, while the statistics page takes
 * its database from the dependencies. Each page gets the shared stack so that its buttons can
 * leave the page.
 */
#include "games/reversi/screens/ReversiInGameUI.hpp"

#include "games/reversi/screens/ReversiAssets.hpp"
#include "games/reversi/screens/ReversiStatisticsUI.hpp"
#include "games/reversi/screens/ReversiWinScreen.hpp"
#include "games/reversi/session/Reversi.hpp"

#include "host/ui/Component.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/MenuPictureViews.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"

namespace reversi {

using namespace host::ui;

View ReversiIcon() {
    return ui::gameIcon(ReversiAssets::menu, 50);
}

View ReversiPassUI(std::function<void()> passTurn, std::shared_ptr<ReversiPageStack> navigation) {
    // The button holds the stack weakly, so it does not keep it alive; a press after the stack is
    // gone still passes the turn and merely skips the pop.
    std::weak_ptr<ReversiPageStack> weak = navigation;
    auto press = [passTurn, weak] {
        // Calling an empty std::function throws, so a page without a callback only pops.
        if (passTurn)
            passTurn();
        if (auto stack = weak.lock())
            stack->pop();
    };
    const auto buttonKey = loc::QFString::Reversi::PassTurn::Button();
    View content =
        VStack(HorizontalAlignment::center,
               {ui::textStyle(ui::QFText(buttonKey), ui::TextStyle::title).padding(Edge::bottom, 10),
                ui::textStyle(ui::QFText(loc::QFString::Reversi::PassTurn::Label()), ui::TextStyle::bodyLight)
                    .multilineTextAlignment(host::TextAlignment::center),
                buttonStyle(Button(ui::QFText(buttonKey), press), ui::EmberwickButtonStyle::primary())
                    .defaultAction() // Enter passes too
                    .accessibilityIdentifier("reversi.pass")})
            .padding(10);
    return ui::raiseOverlayLayerOrder(
        ui::ignoreCustomBottomSafeArea(ui::BottomPanel(ReversiIcon(), content)));
}

View ReversiInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    // The lambdas capture this local copy rather than the member, which would capture `this`; the
    // page host may be a temporary that is gone when a page is drawn.
    auto stack = navigation;
    return showPages(
        "ReversiInGameUI", dependencies,
        [stack](const ReversiInGamePage::pass& p) -> View { return ReversiPassUI(p.passTurnCall, stack); },
        [stack, dependencies](const ReversiInGamePage::win& p) -> View {
            auto send = dependencies->sendEvent;
            ReversiWinScreenContent content;
            // Players and statistics are copied, so the win screen keeps no reference to `p` once
            // this lambda returns.
            content.players = p.players;
            content.stats = p.stats;
            content.didPressRestart =
                platform::leavingPage<Reversi>(stack, send, Event{Event::didPressRestart{}});
            content.didPressQuit = platform::leavingPage<Reversi>(stack, send, Event{Event::didPressQuit{}});
            return ReversiWinScreen(std::move(content));
        },
        [stack, dependencies](const ReversiInGamePage::statistics&) -> View {
            return ReversiStatisticsUI(stack, dependencies->appDatabase);
        });
}

} // namespace reversi
