/*
 * Maps the pages of hearts' in-game stack to views. The win page gets its data from the page value
 * and reports quitting as an event through the dependencies; the statistics page gets the stack
 * itself, so it can take itself off again.
 */
#include "games/hearts/screens/HeartsInGameUI.hpp"

#include "games/hearts/screens/HeartsAssets.hpp"
#include "games/hearts/screens/HeartsStatisticsUI.hpp"
#include "games/hearts/screens/HeartsWinScreen.hpp"
#include "games/hearts/session/Hearts.hpp"

#include "host/ui/Component.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "uicomponents/MenuPictureViews.hpp"
#include "host/ui/Views.hpp"

namespace hearts {

using namespace host::ui;

View HeartsIcon() {
    // Hearts' own icon from its bundle; a drawn heart card when the bundle lacks it.
    if (HeartsAssets::menu.icon().bitmap())
        return ui::gameIcon(HeartsAssets::menu, 50);
    // The later child lies on top, so the heart is drawn over the white card. The outer 50 by 50
    // frame matches the size asked of the bundled icon, so the fallback does not shift the layout
    // around it.
    return ZStack({RoundedRectangle(6).fill(host::Rgba::white()).frame(34, 46),
                   View(Text("\u2665")
                            .font(host::Font::system(30, host::FontWeight::bold))
                            .foregroundColor(host::Rgba::hex(0xC5435B)))})
        .frame(50, 50);
}

View HeartsInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    // Copied to a local so that the page builder captures the stack handle and not this view
    // object.
    auto stack = navigation;
    return showPages(
        "HeartsInGameUI", dependencies,
        [dependencies](const HeartsInGamePage::winScreen& p) -> View {
            // The quit action captures a copy of the sender alone, so it does not hold on to the
            // whole dependencies object.
            auto send = dependencies->sendEvent;
            return HeartsWinScreen({p.scoreLedgerRoundup, p.winnerSlots, p.players, [send] {
                                        send(Event{Event::didPressQuit{}});
                                    }});
        },
        [stack, dependencies](const HeartsInGamePage::stats&) -> View {
            return HeartsStatisticsUI(dependencies, stack);
        });
}

} // namespace hearts
