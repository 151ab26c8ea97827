#include "games/seabattle/screens/SeaBattleScreens.hpp"

#include "games/seabattle/session/SeaBattle.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/Theme.hpp"

namespace seabattle {

using namespace host::ui;

std::vector<View> SeaBattleButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<SeaBattle>>,
                                                 std::shared_ptr<platform::InGameUIDependencies<SeaBattle>> dependencies) {
    using Event = platform::InGameUiEvent<SeaBattle>;
    auto send = dependencies ? dependencies->sendEvent : nullptr;
    auto press = [send] {
        if (send)
            send(Event{Event::gameEvent{SeaBattleInGameEvent::showStatistics}});
    };
    return {buttonStyle(Button(ui::QFText(platform::QFString::localized("Menu.Stats")), press),
                        ui::EmberwickRoundButtonStyle{ui::RoundButtonIcon::stats, true, ui::inGameBarLabelSize})
                .frame(unboundedFrame())
                .accessibilityIdentifier("seabattle.stats")};
}

} // namespace seabattle
