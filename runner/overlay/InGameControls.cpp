/*
 * Draws the controls laid over a match: the home button with the bar, the question that replaces
 * them, and the notice shown when a match cannot go on. HomeAndBar owns the one piece of state, a
 * flag saying whether the question is up, and hands it down as a binding. The home button sets it,
 * cancelling clears it, and each change swaps one view for the other. Leaving the match is left to
 * the caller's callback.
 */
#include "runner/overlay/InGameControls.hpp"

#include "host/ui/Animation.hpp"
#include "host/ui/Text.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace runner {

using namespace host::ui;
using platform::QFString;

namespace {

// Pressing home only raises the flag, so the match goes on until the question is answered. The
// flag is set inside withAnimation so that the swap it causes is animated.
View homeButton(Binding<bool> showExitPanel) {
    return buttonStyle(Button(Text(ui::menulook::tr(loc::QFString::Menu::Home())),
                              [showExitPanel] {
                                  withAnimation(exitPanelAnimation(), [&] { showExitPanel.set(true); });
                              }),
                       ui::emberwickReturnHomeButtonStyle)
        .accessibilityIdentifier("ingame.home");
}

View sideLayout(Binding<bool> showExitPanel, std::vector<View> barButtons) {
    using namespace GameButtonLayoutConstants;
    // The Spacer below the button takes the rest of the column's height and so holds the button at
    // the top.
    View homeColumn = VStack(HorizontalAlignment::center, 8, {homeButton(showExitPanel), Spacer(0)})
                          .ignoresSafeArea()
                          .padding(Edges(Edge::top) | Edge::leading, 10);
    // The order of the modifiers matters: the unbounded frame lets the bar stretch along the side,
    // and the last frame then fixes only its width. With a thickness of 90 and a margin of 2 on
    // each side, 86 is left for the buttons.
    View bar = ui::glassBackground(VStack(HorizontalAlignment::center, 15, std::move(barButtons))
                                       .padding(Edges::vertical(), 10)
                                       .padding(Edges::horizontal(), sideBarMargin)
                                       .frame(unboundedFrame())
                                       .ignoresSafeArea()
                                       .frame(barThickness, std::nullopt))
                   .accessibilityIdentifier("ingame.bar");
    return HStack(VerticalAlignment::center, 8, {homeColumn, Spacer(0), bar});
}

// The same pieces as sideLayout with the axes swapped: home sits in a row at the top, and the bar
// has a fixed height and a free width.
View bottomLayout(Binding<bool> showExitPanel, std::vector<View> barButtons) {
    using namespace GameButtonLayoutConstants;
    View homeRow = HStack(VerticalAlignment::center, 8, {homeButton(showExitPanel), Spacer(0)})
                       .ignoresSafeArea()
                       .padding(Edge::top, 1)
                       .padding(Edge::leading, 10);
    View bar = ui::glassBackground(HStack(VerticalAlignment::center, 15, std::move(barButtons))
                                       .padding(Edges(Edge::leading) | Edge::trailing, 10)
                                       .frame(unboundedFrame())
                                       .ignoresSafeArea()
                                       .frame(std::nullopt, barThickness))
                   .accessibilityIdentifier("ingame.bar");
    // The room claimed at the bottom uses the same constant as the bar's height. If the two
    // differed, content above would overlap the bar or leave a gap.
    return VStack(HorizontalAlignment::center, 8,
                  {homeRow, Spacer(0), ui::useCustomBottomSafeArea(bar, barThickness)});
}

} // namespace

// GameOverlay.hpp writes out the same three numbers for its own springs, so a change made here
// alone would let the question and the pages move differently.
Animation exitPanelAnimation() {
    return Animation::spring(0.5, 1.0, 0);
}

View InGameView(Binding<bool> showExitPanel, std::vector<View> barButtons) {
    // The captured buttons are copied on every build, because both layouts take the list by value
    // and move from it. The captured list therefore stays whole for the next build.
    return Component("InGameView", [showExitPanel, barButtons](Context& ctx) {
        const auto& environment = ctx.environment();
        // Both conditions are needed. A window of 1280 by 800 gets the side bar, while one of 580
        // by 400, also wider than tall, gets the bottom bar.
        const bool side = environment.orientation == Orientation::landscape &&
                          environment.horizontalSizeClass == SizeClass::regular;
        return side ? sideLayout(showExitPanel, barButtons) : bottomLayout(showExitPanel, barButtons);
    });
}

// Confirming does not clear `showExitPanel`: the question stays up until the caller takes the
// match off the screen.
View ConfirmToHomeView(Binding<bool> showExitPanel, std::function<void()> goToHomeScreen, bool kept,
                       const std::optional<QFString>& notSaved) {
    auto cancel = [showExitPanel] {
        withAnimation(exitPanelAnimation(), [&] { showExitPanel.set(false); });
    };
    View buttons = HStack(VerticalAlignment::center, 10,
                          {buttonStyle(Button(Text(ui::menulook::tr(loc::QFString::Menu::Cancel())), cancel),
                                       ui::EmberwickButtonStyle::secondary())
                               .accessibilityIdentifier("ingame.home.cancel"),
                           buttonStyle(Button(Text(ui::menulook::tr(loc::QFString::Menu::Home())),
                                              [goToHomeScreen] {
                                                  // Calling an empty std::function throws, so a caller
                                                  // that passes none gets a button that does nothing.
                                                  if (goToHomeScreen)
                                                      goToHomeScreen();
                                              }),
                                       ui::EmberwickButtonStyle::destructive())
                               .accessibilityIdentifier("ingame.home.confirm")})
                       .padding(10);
    std::vector<View> rows{
        ui::textStyle(ui::QFText(loc::QFString::Menu::Pause::BackToHome()), ui::TextStyle::title)};
    // A failed save takes precedence over `kept`, so the panel cannot claim that the game is saved
    // next to the reason why it is not. With neither, the title is followed directly by the
    // buttons.
    if (notSaved)
        rows.push_back(ui::QFText(*notSaved)
                           .multilineTextAlignment(host::TextAlignment::center)
                           .padding(Edges::horizontal(), 20)
                           .accessibilityIdentifier("ingame.home.notSaved"));
    else if (kept)
        rows.push_back(ui::QFText(loc::QFString::Menu::Pause::BackToHomeSubtitle())
                           .accessibilityIdentifier("ingame.home.kept"));
    rows.push_back(buttons);
    View content = VStack(HorizontalAlignment::center, 8, std::move(rows));
    return ui::BottomPanel(ui::UIAssets::Icons::home.image(), content, cancel)
        .ignoresSafeArea()
        .accessibilityIdentifier("ingame.confirmHome");
}

View HomeAndBar(std::vector<View> barButtons, std::function<void()> goToHomeScreen,
                std::function<bool()> isKept, std::function<std::optional<QFString>()> notSaved) {
    return Component("HomeAndBar", [barButtons, goToHomeScreen, isKept, notSaved](Context& ctx) {
        auto showExitPanel = ctx.state(false);
        // `isKept` and `notSaved` are called only in this branch, and again on every rebuild while
        // the question is up, so the text follows their current answers. The checks for an empty
        // function come first because calling one would throw.
        if (*showExitPanel)
            return ui::hideViewPort(ConfirmToHomeView(showExitPanel.binding(), goToHomeScreen,
                                                      !isKept || isKept(),
                                                      notSaved ? notSaved() : std::nullopt));
        return InGameView(showExitPanel.binding(), barButtons);
    });
}

QFString lostSessionText(host::SessionLoss cause) {
    namespace Multiplayer = loc::QFString::Menu::Multiplayer;
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a cause is added. Whatever is not a record failure, `none` included, leaves the switch
    // and reads as a lost connection.
    switch (cause) {
    case host::SessionLoss::recordLost:
        return Multiplayer::MatchRecordLost();
    case host::SessionLoss::recordDamaged:
        return Multiplayer::MatchRecordDamaged();
    case host::SessionLoss::recordFull:
        return Multiplayer::MatchRecordFull();
    case host::SessionLoss::none:
    case host::SessionLoss::connection:
        break;
    }
    return Multiplayer::ConnectionLost();
}

// GameOverlayContent also uses this notice while reconnecting, so the text alone tells the cases
// apart.
View MatchEndedNotice(const QFString& text, std::function<void()> backToHome) {
    View content =
        VStack(HorizontalAlignment::center, 16,
               {ui::QFText(text),
                buttonStyle(Button(Text(ui::menulook::tr(loc::QFString::Menu::Pause::BackToHome())),
                                   [backToHome] {
                                       if (backToHome)
                                           backToHome();
                                   }),
                            ui::EmberwickButtonStyle::primary())
                    .accessibilityIdentifier("ingame.notice.home")});
    return ui::Panel(content).accessibilityIdentifier("ingame.notice");
}

} // namespace runner
