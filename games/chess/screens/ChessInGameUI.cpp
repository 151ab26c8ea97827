/*
 * Builds chess's in-match overlay pages and its options menu. The page host turns the entry on the
 * page stack into a view, and the pages report back through callbacks that leave or pop that
 * stack. The options menu keeps a small navigation state of its own, which decides whether the
 * menu or the forfeit panel is drawn. Both sides talk to the match by sending events through the
 * shared dependencies.
 */
#include "games/chess/screens/ChessInGameUI.hpp"

#include "games/chess/screens/ChessButtonLayout.hpp"
#include "games/chess/screens/ChessScreens.hpp"
#include "games/chess/screens/ChessStatisticsUI.hpp"
#include "games/chess/session/Chess.hpp"

#include "host/ui/Component.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"
#include "uicomponents/menus/StatisticsPanel.hpp"

namespace chess {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<Chess>;
using Event = platform::InGameUiEvent<Chess>;

} // namespace

View ChessIngameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    // The page builders capture this local and not `this`, so they don't depend on the host object
    // outliving the call.
    auto stack = navigation;
    // One builder per alternative of the page variant; a new kind of page needs its own here.
    return showPages(
        "ChessIngameUI", dependencies,
        [stack, dependencies](const ChessInGamePage::winscreen& p) -> View {
            auto send = dependencies->sendEvent;
            return ChessWinScreen(p.result, p.statistics,
                                  platform::leavingPage<Chess>(stack, send, Event{Event::didPressRestart{}}),
                                  platform::leavingPage<Chess>(stack, send, Event{Event::didPressQuit{}}));
        },
        [](const ChessInGamePage::pawnPromotion& p) -> View { return ChessPawnPromotionUI(p.send); },
        [stack, dependencies](const ChessInGamePage::statistics&) -> View {
            // Closing this page only pops it and sends the match no event, unlike the win page's
            // two buttons.
            return ChessStatisticsUI(dependencies->appDatabase, ui::poppingPage(stack));
        });
}

namespace {

// A menu button in the secondary colour, regular weight, with the table's icon beside its title.
View optionsButton(const platform::QFString& title, const ui::ImageAsset& icon, std::function<void()> action,
                   const std::string& identifier) {
    return buttonStyle(Button(ui::QFText(title), std::move(action)),
                       ui::EmberwickButtonStyle(ui::EmberwickButtonStyle::Style::secondary,
                                                View(icon.image()), std::nullopt,
                                                ui::EmberwickButtonStyle::Weight::regular))
        .accessibilityIdentifier(identifier);
}

} // namespace

View ChessInGameOptionsUI::body(std::shared_ptr<Dependencies> dependencies, std::function<View(View)> menu) {
    return Component("ChessInGameOptionsUI", [dependencies, menu](Context& ctx) {
        // The state object is kept between builds of the component; a navigation made afresh in
        // each build would forget that forfeit was asked.
        auto navigation = ctx.stateObject<ui::TreeNavigation<Path>>(
            [] { return std::make_shared<ui::TreeNavigation<Path>>(); });
        // Observing it makes navigate() and reset() rebuild this component, which swaps menu and
        // panel.
        ctx.observe(navigation);
        auto send = dependencies->sendEvent;
        if (navigation->current() == Path::forfeit) {
            auto confirm = [send, navigation] {
                // The forfeit goes out first, then the path is cleared and the menu dismissed.
                // Without the reset the kept navigation would still point at forfeit, and the next
                // build would draw the panel again.
                send(Event{Event::gameEvent{ChessInGameEvent::forfeit}});
                navigation->reset();
                send(Event{Event::dismissMenu{}});
            };
            auto cancel = [navigation] {
                // Only the path is cleared, so the player is back at the options menu and the
                // match hears nothing.
                navigation->reset();
            };
            // The panel takes the whole height and lies over the in-game controls.
            return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(ui::ForfeitPanel(
                                                  ChessMainMenu::titleImage(), confirm, cancel)))
                .accessibilityIdentifier("forfeitPanel");
        }
        // A match that is over has nothing left to give up: the button then only closes the menu.
        auto askToForfeit = [send, navigation, serialize = dependencies->serialize] {
            // The state is read when the button is pressed, not when the menu is built, since the
            // match may end while the menu is open. With no serialize function the press just
            // dismisses the menu.
            if (serialize && serialize().state.state.type == "inProgress")
                navigation->navigate(Path::forfeit);
            else
                send(Event{Event::dismissMenu{}});
        };
        // The caller's wrapper adds the rest of the menu around these two buttons; the forfeit
        // panel above is returned without it.
        return menu(
            VStack(HorizontalAlignment::center,
                   {optionsButton(
                        loc::QFString::Menu::Pause::RestartButtonLabel(), ui::UIAssets::RoundButtons::reset,
                        [send] { send(Event{Event::didPressRestart{}}); }, "ingame.restart"),
                    optionsButton(loc::QFString::Menu::Pause::ForfeitButtonLabel(),
                                  ui::UIAssets::RoundButtons::forfeit, askToForfeit, "chess.forfeit.ask")}));
    });
}

} // namespace chess
