/*
 * Assembles the in-game bar as a plain list of views, in the order they are pushed. Presses leave
 * as events, either as a game event of Klondike or as an event of the surrounding UI, so nothing
 * here changes the match directly. The controller supplies the disabled state of the ranking and
 * undo; the statistics button gets none.
 */
#include "games/klondike/screens/KlondikeButtonLayout.hpp"

#include "games/klondike/session/Klondike.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"

namespace klondike {

using host::ui::View;
using platform::QFString;

std::vector<View>
KlondikeButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Klondike>> controller,
                              std::shared_ptr<platform::InGameUIDependencies<Klondike>> dependencies) {
    using Button = CustomButtonType;
    using Event = platform::InGameUiEvent<Klondike>;
    // Copied so that the ranking's closure keeps the sender alone and not the whole
    // `dependencies`.
    auto send = dependencies->sendEvent;
    std::vector<View> bar;
    bar.push_back(ui::statisticsBarButton(
        ui::sendingGameEvent(dependencies, KlondikeInGameEvent::showStatistics), "klondike.bar.statistics"));
    // `dayNumber()` yields a pointer, null for a difficulty without a day, so the test asks
    // whether there is a day and would hold for day 0 too.
    if (dependencies->gameConfiguration.initialDifficulty.dayNumber()) {
        bar.push_back(ui::inGameBarButton(
            loc::QFString::Menu::Rank(), ui::RoundButtonIcon::leaderboard,
            [send] {
                send(Event{Event::didPressOpenLeaderboard{KlondikeLeaderboards::daily(),
                                                          platform::LeaderboardPlayerScope::global,
                                                          platform::LeaderboardTimeScope::today}});
            },
            "klondike.bar.rank", controller->isDisabled(Button::newDeal)));
    }
    bar.push_back(ui::inGameBarButton(loc::QFString::Menu::Undo(), ui::RoundButtonIcon::undo,
                                      ui::sendingGameEvent(dependencies, KlondikeInGameEvent::undo),
                                      "klondike.bar.undo", controller->isDisabled(Button::undo)));
    return bar;
}

} // namespace klondike
