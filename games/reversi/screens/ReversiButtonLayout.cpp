#include "games/reversi/screens/ReversiButtonLayout.hpp"

#include "games/reversi/session/Reversi.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/Theme.hpp"

namespace reversi {

std::vector<host::ui::View> ReversiButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Reversi>>,
                                                         std::shared_ptr<platform::InGameUIDependencies<Reversi>> dependencies) {
    using Event = platform::InGameUiEvent<Reversi>;
    auto send = dependencies->sendEvent;
    auto statistics = host::ui::Button(ui::QFText(platform::QFString::localized("Menu.Stats")), [send] {
        send(Event{Event::gameEvent{ReversiInGameEvent::showStatistics}});
    });
    return {host::ui::buttonStyle(statistics, ui::EmberwickRoundButtonStyle{ui::RoundButtonIcon::stats, true, ui::inGameBarLabelSize})
                .accessibilityIdentifier("reversi.statisticsButton")};
}

} // namespace reversi
