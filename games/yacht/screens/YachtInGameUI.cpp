/*
 * Chooses the view for a page of yacht's in-game stack: the win alternative hands its match data
 * to the win screen, the statistics one has none to hand over, and both views receive the same
 * stack so that they can leave it.
 */
#include "games/yacht/screens/YachtInGameUI.hpp"

#include "games/yacht/screens/YachtAssets.hpp"
#include "games/yacht/screens/YachtStatisticsUI.hpp"
#include "games/yacht/screens/YachtWinScreen.hpp"
#include "games/yacht/session/Yacht.hpp"

#include "host/ui/Component.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/MenuPictureViews.hpp"

namespace yacht {

using namespace host::ui;

// The statistics panel's title picture: yacht's own icon from its bundle.
View YachtIcon() {
    return ui::gameIcon(YachtAssets::menu, 50);
}

View YachtInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    // The lambdas capture this local copy rather than `this`, so they do not rely on the page host
    // outliving them.
    auto stack = navigation;
    return showPages(
        "YachtInGameUI", dependencies,
        [stack, dependencies](const YachtInGamePage::winScreen& p) -> View {
            return YachtWinScreen(dependencies, p, stack);
        },
        [stack, dependencies](const YachtInGamePage::stats&) -> View {
            return YachtStatisticsUI(dependencies, stack);
        });
}

} // namespace yacht
