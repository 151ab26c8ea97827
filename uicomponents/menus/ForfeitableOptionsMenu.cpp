/*
 * Shows either the caller's menu or the forfeit panel, chosen by one boolean state that starts as
 * false. The forfeit button sets it and so swaps the menu for the panel; both answers on the panel
 * clear it again. The actions themselves come from the content, which the component holds by
 * value.
 */
#include "uicomponents/menus/ForfeitableOptionsMenu.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace ui {

using namespace host::ui;

namespace {

// canForfeit is asked when the button is pressed, not when the menu is built, so a match that
// ended while the menu stood open closes it instead of asking.
View restartAndForfeit(const ForfeitableOptionsMenuContent& content, std::function<void()> askToForfeit) {
    using menulook::MenuButton;
    using menulook::tr;
    return VStack(HorizontalAlignment::center, 10,
                  {MenuButton(tr(loc::QFString::Menu::Pause::RestartButtonLabel()), content.restart, true,
                              "ingame.restart"),
                   MenuButton(
                       tr(loc::QFString::Menu::Pause::ForfeitButtonLabel()),
                       [canForfeit = content.canForfeit, dismiss = content.dismissMenu, askToForfeit] {
                           // A match that is over has nothing left to give up.
                           if (canForfeit())
                               askToForfeit();
                           else
                               dismiss();
                       },
                       true, content.game + ".forfeit.ask")});
}

} // namespace

View ForfeitableOptionsMenu(ForfeitableOptionsMenuContent content) {
    return Component("ForfeitableOptionsMenu", [content](Context& ctx) {
        auto asking = ctx.state(false);
        if (!*asking)
            return content.menu(restartAndForfeit(content, [asking] { asking.set(true); }));
        // The forfeit goes out first, then the state is cleared ahead of the dismissal, so that
        // the panel is not left as the current choice.
        auto confirm = [asking, forfeit = content.forfeit, dismiss = content.dismissMenu] {
            forfeit();
            asking.set(false);
            dismiss();
        };
        auto cancel = [asking] {
            asking.set(false);
        };
        // The panel takes the whole height and lies over the in-game controls.
        return raiseOverlayLayerOrder(
                   ignoreCustomBottomSafeArea(ForfeitPanel(content.titleImage, confirm, cancel)))
            .accessibilityIdentifier("forfeitPanel");
    });
}

} // namespace ui
