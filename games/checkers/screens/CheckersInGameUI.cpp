/*
 * Connects checkers' pages, options menu and icon to the shared in-game UI. The page on the
 * navigation stack selects the win screen or the statistics, and the options menu turns its
 * buttons into events for the host. Nothing here changes the match: its state is only read,
 * through serialize, to decide how a forfeit is handled.
 */
#include "games/checkers/screens/CheckersInGameUI.hpp"

#include "games/checkers/screens/CheckersAssets.hpp"
#include "games/checkers/screens/CheckersScreens.hpp"
#include "games/checkers/screens/CheckersStatisticsUI.hpp"
#include "games/checkers/screens/CheckersWinScreen.hpp"
#include "games/checkers/session/Checkers.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "uicomponents/MenuPictureViews.hpp"
#include "uicomponents/menus/ForfeitableOptionsMenu.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"

namespace checkers {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<Checkers>;
using Event = platform::InGameUiEvent<Checkers>;

// Whether the forfeit asks for confirmation: any match but a running one that has a forced ending
// already (a side forfeited, or a draw was agreed). The instance ignores a forfeit of a match its
// moves have ended.
bool matchIsOpen(const Dependencies& dependencies) {
    // With no way to read the match, it counts as open, so the forfeit still asks first.
    if (!dependencies.serialize)
        return true;
    const auto data = dependencies.serialize();
    // get_if gives null when the data holds another alternative than a running game, and that
    // counts as open too. A running game whose endingReason is anything but none is the one case
    // that returns false.
    const auto* running = std::get_if<CheckersCreateSessionMessageData::runningGame>(&data.value);
    return !running || running->state.endingReason == CheckersForcedEndingReason::none;
}

} // namespace

View CheckersIcon(double size) {
    if (CheckersAssets::icon.bitmap())
        return ui::gameIcon(CheckersAssets::menu, size);
    // Drawn when the bundle lacks its picture.
    auto man = [size](host::Rgba fill, host::Rgba rim) {
        // At the default size of 50 each man is 28 across with a rim 2.5 wide, and the two are
        // shifted by (6, 5) and (-5, -5). All measures scale with size, so the picture keeps its
        // proportions.
        const double d = size * 0.56;
        return ZStack(Alignment::center(),
                      {Circle().fill(fill), Circle().stroke(rim, size * 0.05).padding(size * 0.09)})
            .frame(d, d);
    };
    // The red man comes last in the stack, which puts it on top of the white one.
    return ZStack(
               Alignment::center(),
               {man(host::Rgba::hex(0xF2E8D5), host::Rgba::hex(0xB9A98C)).offset(size * 0.12, size * 0.1),
                man(host::Rgba::hex(0xB3261E), host::Rgba::hex(0x6E1510)).offset(-size * 0.1, -size * 0.1)})
        .frame(size, size);
}

View CheckersIngameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    // Copied to a local so that the page closures share ownership of the stack; naming the member
    // inside them would capture this instead.
    auto stack = navigation;
    return showPages(
        "CheckersIngameUI", dependencies,
        [stack, dependencies](const CheckersInGamePage::winscreen& p) -> View {
            return CheckersWinScreen(CheckersWinScreenContent::make(p.winnerPlayers, p.players, p.statistics),
                                     stack, dependencies->sendEvent);
        },
        [stack, dependencies](const CheckersInGamePage::statisticsScreen&) -> View {
            return CheckersStatisticsUI(stack, dependencies->appDatabase);
        });
}

View CheckersInGameOptionsUI::body(std::shared_ptr<Dependencies> dependencies,
                                   std::function<View(View)> menu) {
    auto send = dependencies->sendEvent;
    // The match is read when the menu calls the closure, not when the menu is built, so the answer
    // reflects the state at that moment. Forfeit is checkers' own event and travels wrapped in
    // gameEvent, while restart and dismiss are the platform's.
    return ui::ForfeitableOptionsMenu(
        {CheckersIcon(), std::move(menu), [dependencies] { return matchIsOpen(*dependencies); },
         [send] { send(Event{Event::didPressRestart{}}); },
         [send] { send(Event{Event::gameEvent{CheckersInGameEvent::forfeit}}); },
         [send] { send(Event{Event::dismissMenu{}}); }, "checkers"});
}

} // namespace checkers
