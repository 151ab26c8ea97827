#include "games/klondike/screens/KlondikeButtonLayout.hpp"

#include "games/klondike/session/Klondike.hpp"

#include "host/ui/Views.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/Theme.hpp"

namespace klondike {

using namespace host::ui;

namespace {

using Event = platform::InGameUiEvent<Klondike>;

View barButton(const char* key, ui::RoundButtonIcon icon, std::function<void()> action, bool disabled, const char* id) {
    return buttonStyle(Button(ui::QFText(platform::QFString::localized(key)), std::move(action)),
                       ui::EmberwickRoundButtonStyle{icon, true, ui::inGameBarLabelSize})
        .disabled(disabled)
        .accessibilityIdentifier(id);
}

} // namespace

std::vector<View> KlondikeButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Klondike>> controller,
                                                std::shared_ptr<platform::InGameUIDependencies<Klondike>> dependencies) {
    using Button = CustomButtonType;
    auto send = dependencies->sendEvent;
    std::vector<View> bar;
    bar.push_back(barButton("Menu.Stats", ui::RoundButtonIcon::stats,
                            [send] { send(Event{Event::gameEvent{KlondikeInGameEvent::showStatistics}}); }, false,
                            "klondike.bar.statistics"));
    if (dependencies->gameConfiguration.initialDifficulty.dayNumber()) {
        bar.push_back(barButton("Menu.Rank", ui::RoundButtonIcon::leaderboard,
                                [send] {
                                    send(Event{Event::didPressOpenLeaderboard{KlondikeLeaderboards::daily(),
                                                                              platform::LeaderboardPlayerScope::global,
                                                                              platform::LeaderboardTimeScope::today}});
                                },
                                controller->isDisabled(Button::newDeal), "klondike.bar.rank"));
    }
    bar.push_back(barButton("Menu.Undo", ui::RoundButtonIcon::undo,
                            [send] { send(Event{Event::gameEvent{KlondikeInGameEvent::undo}}); },
                            controller->isDisabled(Button::undo), "klondike.bar.undo"));
    return bar;
}

} // namespace klondike
