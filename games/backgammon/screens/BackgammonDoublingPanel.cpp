/*
 * Builds the panel that the page host draws for a doubling page. The variant in the path selects
 * one of three contents, which then goes, padded, into the shared bottom panel beside the game's
 * icon. Two of the contents have buttons, and each button joins one closure of the path with the
 * removal of the page from the shared stack. Nothing is remembered here, so the outcome of a
 * dialog reaches the match only through those closures.
 */
#include "games/backgammon/screens/BackgammonDoublingPanel.hpp"

#include "games/backgammon/screens/BackgammonInGameUI.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/Overloaded.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"

namespace backgammon {

using namespace host::ui;

namespace {

namespace Keys = loc::QFString::Backgammon::DoublingCube::UI;

// Centring shows once a text wraps, as each of its lines is then centred too.
View styled(const platform::QFString& text, ui::TextStyle style) {
    return ui::textStyle(ui::QFText(text), style).multilineTextAlignment(host::TextAlignment::center);
}

// Sets an upper bound only: on an overlay 1280 wide the content stops at 700, while a narrower one
// limits it further by itself.
View limitedWidth(View view) {
    FrameBounds bounds;
    bounds.maxWidth = 700;
    return view.frame(bounds);
}

// Cancelling runs a closure as well, so the opener learns of either choice and not only of the
// offer. The tests find the buttons by their identifiers.
View confirmation(const BackgammonDoublingPanelPath::confirmDoublingRequest& path,
                  const std::shared_ptr<BackgammonPageStack>& navigation) {
    // As many lines as the label needs (a button would keep it to one), shrunk to 0.7 at most.
    const auto label = [](const platform::QFString& key) {
        return View(ui::QFText(key)).lineLimit(0).minimumScaleFactor(0.7);
    };
    return VStack(HorizontalAlignment::center, 20,
                  {styled(Keys::Request::Title(), ui::TextStyle::title),
                   styled(Keys::Request::Body(), ui::TextStyle::bodyLight),
                   HStack(VerticalAlignment::center,
                          {buttonStyle(Button(label(Keys::Request::Cancel()),
                                              platform::thenLeavingPage(path.cancel, navigation)),
                                       ui::EmberwickButtonStyle::secondary())
                               .accessibilityIdentifier("backgammon.double.cancel"),
                           buttonStyle(Button(label(Keys::Request::Confirm()),
                                              platform::thenLeavingPage(path.confirm, navigation)),
                                       ui::EmberwickButtonStyle::primary())
                               .accessibilityIdentifier("backgammon.double.confirm")})});
}

// Giving up has the destructive style because it costs the round. The labels are turned into text
// by description() while the panel is built.
View answer(const BackgammonDoublingPanelPath::respondToDoublingRequest& path,
            const std::shared_ptr<BackgammonPageStack>& navigation) {
    return limitedWidth(
        VStack(HorizontalAlignment::center, 20,
               {styled(Keys::Response::Title(), ui::TextStyle::title),
                styled(Keys::Response::Body(), ui::TextStyle::bodyLight),
                HStack(VerticalAlignment::center,
                       {buttonStyle(Button(Keys::Response::Forfeit().description(),
                                           platform::thenLeavingPage(path.forfeit, navigation)),
                                    ui::EmberwickButtonStyle::destructive())
                            .accessibilityIdentifier("backgammon.double.forfeit"),
                        buttonStyle(Button(Keys::Response::Accept().description(),
                                           platform::thenLeavingPage(path.accept, navigation)),
                                    ui::EmberwickButtonStyle::primary())
                            .accessibilityIdentifier("backgammon.double.accept")})}));
}

// Takes neither path nor stack, since nothing in this dialog may remove the page.
View waiting() {
    return limitedWidth(
        VStack(HorizontalAlignment::center, {styled(Keys::WaitForResponse::Title(), ui::TextStyle::bodyLight)
                                                 .accessibilityIdentifier("backgammon.double.waiting")}));
}

} // namespace

View BackgammonDoublingPanel(BackgammonDoublingPanelPath path,
                             std::shared_ptr<BackgammonPageStack> navigation) {
    using Path = BackgammonDoublingPanelPath;
    // There is one lambda per alternative: a fourth dialog added to the variant fails to compile
    // until it is handled here. The explicit View gives them the one return type that std::visit
    // demands.
    View content = std::visit(
        platform::overloaded{
            [&](const Path::confirmDoublingRequest& p) -> View { return confirmation(p, navigation); },
            [&](const Path::respondToDoublingRequest& p) -> View { return answer(p, navigation); },
            [](const Path::waitForOpposingPlayerResponse&) -> View { return waiting(); },
        },
        path.value);
    // The padding lies inside the panel, around the content; the two outer calls act on the
    // finished panel.
    return ui::raiseOverlayLayerOrder(
        ui::ignoreCustomBottomSafeArea(ui::BottomPanel(BackgammonIcon(), content.padding(10))));
}

} // namespace backgammon
